/*
 * Finds the element under a point by going down the tree, taking the point into each element's own
 * space on the way. Later children are tried before earlier ones, and children before their
 * parent. A clip hides an element's children from the point, not the element itself.
 */
#include "engine/ui/ui_document.h"

namespace {
Element* PickIn(Element& element, Vec2 parentPoint) {
    if (!element.IsDisplayed() || !element.HasLayout()) return nullptr;
    const std::optional<Affine> toLocal = element.LocalToParent().Inverse();
    if (!toLocal) return nullptr;
    const Vec2 point = *toLocal * parentPoint;

    if (const std::optional<Rect> clip = element.ClipRect(); !clip || clip->Contains(point)) {
        const std::vector<Element*>& children = element.Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (Element* hit = PickIn(**child, point)) return hit;
        }
    }
    const bool isInside = Rect::FromCorners({0, 0}, element.Layout().Size()).Contains(point);
    return isInside && element.IsPickable() && element.IsShown() ? &element : nullptr;
}
} // namespace

Ref<Element> Panel::Pick(Vec2 panelPoint) {
    Element* hit = PickIn(*this, panelPoint);
    // The panel itself counts as no hit.
    return hit == this ? nullptr : hit;
}
