/*
 * Places a rectangle from its parent's: the anchors pick a region there, SizeDelta adds to its
 * size, and the pivot sits in it with AnchoredPosition added. Results are worked out afresh at
 * each call, climbing to a Canvas or to an object with neither component. LocalRect is measured
 * from the pivot, which LocalToParent then puts in the parent's space.
 */
#include "engine/scene/canvas/layout_rect.h"

#include "engine/scene/canvas/canvas.h"
#include "engine/scene/component_registry.h"

REGISTER_COMPONENT(LayoutRect);

namespace {

Affine ToScreen(const SceneObject* object) {
    // The climb ends at the nearest Canvas, whose own transform leads to the screen, or past the
    // topmost object.
    if (!object) return {};
    if (const auto* canvas = object->FindComponent<Canvas>()) return canvas->LocalToScreen();
    return ToScreen(object->Parent()) * LayoutRect::TransformOf(*object);
}

} // namespace

void LayoutRect::Stretch(Vec2 anchorMin, Vec2 anchorMax) {
    AnchorMin = anchorMin;
    AnchorMax = anchorMax;
    AnchoredPosition = SizeDelta = {0, 0};
}

Rect LayoutRect::LocalRect() const {
    if (const auto* canvas = Object().FindComponent<Canvas>()) return canvas->LocalRect();
    // Between anchors 0.25 and 0.75 of a parent 800 wide, a SizeDelta of 10 gives 800 * 0.5 + 10 =
    // 410.
    const Vec2 size = AnchorMin == AnchorMax ? SizeDelta : ParentRect().Size() * (AnchorMax - AnchorMin) + SizeDelta;
    return {-size.x * Pivot.x, -size.y * Pivot.y, size.x, size.y};
}

Affine LayoutRect::LocalToParent() const {
    const Rect parent = ParentRect();
    Affine transform = Object().LocalToParent();
    // Replaces the object's own position and keeps its scale and turn. With anchors 0 and 1, a
    // pivot of 0.5 lands in the parent's middle.
    transform.Origin = parent.Min() + parent.Size() * (AnchorMin + (AnchorMax - AnchorMin) * Pivot) + AnchoredPosition;
    return transform;
}

Ref<LayoutRect> LayoutRect::Parent() const {
    const SceneObject* parent = Object().Parent();
    return parent ? parent->Get<LayoutRect>() : nullptr;
}

Vec2 LayoutRect::ScreenPosition() const {
    return ToScreen(&Object()).Origin;
}

void LayoutRect::SetScreenPosition(Vec2 position) {
    // Nothing moves if the parent's transform has no inverse, as with a scale of zero.
    if (const auto toParent = ToScreen(Object().Parent()).Inverse()) {
        AnchoredPosition += *toParent * position - LocalToParent().Origin;
    }
}

Rect LayoutRect::RectOf(const SceneObject& object) {
    if (const auto* rect = object.FindComponent<LayoutRect>()) return rect->LocalRect();
    const auto* canvas = object.FindComponent<Canvas>();
    return canvas ? canvas->LocalRect() : Rect();
}

Affine LayoutRect::TransformOf(const SceneObject& object) {
    const auto* rect = object.FindComponent<LayoutRect>();
    return rect ? rect->LocalToParent() : object.LocalToParent();
}

void LayoutRect::Read(const Data& data) {
    // Comes first, so that fields given beside it override what it sets.
    if (data["stretch"].Exists() && data["stretch"].As<bool>()) Stretch();
    data.Read("anchorMin", AnchorMin);
    data.Read("anchorMax", AnchorMax);
    data.Read("pivot", Pivot);
    data.Read("anchoredPosition", AnchoredPosition);
    data.Read("sizeDelta", SizeDelta);
    data.Read("frame", frame);
    // PlacePivot overwrites the anchors and needs the frame, so the shorthands follow the plain
    // fields; a box comes after "at" and wins.
    if (const Data at = data["at"]; at.Exists()) PlacePivot(at.As<Vec2>());
    if (const auto box = data["box"].As<std::optional<Rect>>()) {
        SizeDelta = box->Size();
        // The box runs downwards and the pivot upwards: [10, 20, 100, 40] with pivot (0.5, 0)
        // gives (60, 60), on the lower edge.
        PlacePivot(box->Min() + box->Size() * Vec2(Pivot.x, 1 - Pivot.y));
    }
}

Rect LayoutRect::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    return parent ? RectOf(*parent) : Rect();
}

void LayoutRect::PlacePivot(Vec2 fromTopLeft) {
    AnchorMin = AnchorMax = frame ? Vec2(0.5f, 0.5f) : Vec2(0, 1);
    // In a frame of 800 by 600, (0, 0) becomes (-400, 300) from the middle.
    AnchoredPosition = (fromTopLeft - frame.value_or(Vec2(0)) / 2.0f) * Vec2(1, -1);
}
