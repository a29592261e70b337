#include "engine/ui/focus_navigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/focus_controller.h"
#include "engine/ui/ui_document.h"

namespace {
/// Two elements are in line when they overlap sideways by more than this, which a focused one's growth does not.
constexpr float LEAST_OVERLAP = 8;
/// How much further a stop seems when it is out of line, and for each unit of its gap and of its middle's offset.
constexpr float OUT_OF_LINE_COST = 400;
constexpr float GAP_COST = 2;
constexpr float OFF_CENTRE_COST = 0.1f;

void CollectStops(Element& element, std::vector<Element*>& stops) {
    if (!element.IsDisplayed() || element.Opacity() <= 0) return;
    if (element.TabIndex >= 0 && FocusController::CanFocus(element) && !element.WorldBound().IsEmpty()) {
        stops.push_back(&element);
    }
    for (Element* child : element.Children()) CollectStops(*child, stops);
}

/// The element's bounds, turned so that `direction` points to the right.
Rect BoundsFacing(const Element& element, NavigationDirection direction) {
    using enum NavigationDirection;
    Rect bounds = element.WorldBound();
    if (direction == Up || direction == Down) bounds = {bounds.Y, bounds.X, bounds.Height, bounds.Width};
    if (direction == Up || direction == Left) bounds.X = -bounds.XMax();
    return bounds;
}

std::optional<float> CostOfGoingRight(const Rect& from, const Rect& to) {
    // Neighbours may overlap a little, but one that is merely wider or out of line is not "to the right".
    if (to.X <= from.Center().x) return std::nullopt;

    const float ahead = std::max(0.0f, to.X - from.XMax());
    const float gap = std::max(to.Y - from.YMax(), from.Y - to.YMax());
    const float aside = gap < -LEAST_OVERLAP ? 0 : OUT_OF_LINE_COST + gap * GAP_COST;
    return ahead + aside + std::abs(to.Center().y - from.Center().y) * OFF_CENTRE_COST;
}
} // namespace

std::vector<Element*> FocusNavigation::Stops(Element& scope) {
    std::vector<Element*> stops;
    CollectStops(scope, stops);
    std::ranges::stable_sort(stops, {}, &Element::TabIndex);
    return stops;
}

Ref<Element> FocusNavigation::Neighbour(Element& from, NavigationDirection direction) {
    const Ref<Panel> panel = from.GetPanel();
    std::vector<Element*> stops = panel ? Stops(*panel) : std::vector<Element*>();
    if (stops.empty()) return nullptr;

    if (direction == NavigationDirection::Next || direction == NavigationDirection::Previous) {
        if (direction == NavigationDirection::Previous) std::ranges::reverse(stops);
        auto next = std::ranges::find(stops, &from);
        if (next != stops.end()) ++next;
        return next == stops.end() ? stops.front() : *next;
    }

    const Rect origin = BoundsFacing(from, direction);
    Element* nearest = nullptr;
    float leastCost = std::numeric_limits<float>::infinity();
    for (Element* stop : stops) {
        const std::optional<float> cost = CostOfGoingRight(origin, BoundsFacing(*stop, direction));
        if (cost && *cost < leastCost) {
            nearest = stop;
            leastCost = *cost;
        }
    }
    return nearest;
}
