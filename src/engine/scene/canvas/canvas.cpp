/*
 * Walks the tree below a canvas in two ways: DrawTree paints it, and IsHit finds whether a point
 * meets a pointer target. Layout has y up and draw lists have y down, so drawing flips each
 * rectangle and transform, while hit testing stays with y up and carries the point into each
 * child's units. Both pass over an inactive object with all below it, and treat a disabled
 * component as absent.
 */
#include "engine/scene/canvas/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/render/draw_list.h"
#include "engine/scene/canvas/layout_rect.h"
#include "engine/scene/component_registry.h"

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasScaler);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(RectMask);

namespace {

const Affine FLIP_Y = Affine::Scaling({1, -1});

template <class T>
T* Enabled(const SceneObject& object) {
    T* component = object.FindComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

void DrawTree(DrawList& list, const SceneObject& object, const Affine& toParent) {
    const CanvasGroup* group = Enabled<CanvasGroup>(object);
    if (!object.IsActive() || (group && group->Alpha <= 0)) return;

    list.Push(toParent, group ? std::min(group->Alpha, 1.0f) : 1);
    const Rect area = FLIP_Y.BoundsOf(LayoutRect::RectOf(object));
    if (auto* graphic = Enabled<CanvasGraphic>(object)) graphic->Draw(list, area);

    // Comes after the object's own graphic, so the mask cuts only the children.
    const RectMask* mask = Enabled<RectMask>(object);
    if (mask) list.PushClip(area.Shrunk(mask->Padding));
    for (const SceneObject* child : object.Children()) {
        // Flipping before and after gives the same transform as seen with y down: a child moved by
        // 10, 20 is drawn moved by 10, -20.
        DrawTree(list, *child, FLIP_Y * LayoutRect::TransformOf(*child) * FLIP_Y);
    }
    // Each push needs its pop, the clip before the transform, or the siblings drawn next would
    // inherit them.
    if (mask) list.Pop();
    list.Pop();
}

/// The point is in the object's own units.
bool IsHit(const SceneObject& object, Vec2 point) {
    const CanvasGroup* group = Enabled<CanvasGroup>(object);
    // Alpha isn't asked, so a group that has faded to 0 can still block the pointer.
    if (!object.IsActive() || (group && !group->BlocksPointer)) return false;

    const bool inside = LayoutRect::RectOf(object).Contains(point);
    const CanvasGraphic* graphic = Enabled<CanvasGraphic>(object);
    if (inside && graphic && graphic->IsPointerTarget) return true;
    // Children may reach beyond their parent, so a point outside rules them out only under a mask.
    if (!inside && Enabled<RectMask>(object)) return false;
    return std::ranges::any_of(object.Children(), [point](const SceneObject* child) {
        // A child scaled to 0 has no inverse, and can't be hit.
        const auto toChild = LayoutRect::TransformOf(*child).Inverse();
        return toChild && IsHit(*child, *toChild * point);
    });
}

} // namespace

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = Enabled<CanvasScaler>(Object());
    return scaler ? scaler->ScaleFactor() : 1;
}

Rect Canvas::LocalRect() const {
    // A screen of 1920 by 1080 at scale 1.5 gives 640 by 360, so the rectangle is 1280 units wide.
    const Vec2 half = Screen::Size() / ScaleFactor() / 2.0f;
    return Rect::FromCorners(-half, half);
}

Rect Canvas::PixelRect() const {
    return Rect::FromCorners({0, 0}, Screen::Size());
}

Affine Canvas::LocalToScreen() const {
    return Affine::Translation(Screen::Size() / 2.0f) * Affine::Scaling(Vec2(ScaleFactor()));
}

void Canvas::Draw(DrawList& list) {
    // The middle of the screen is the same point whichever way y runs.
    if (IsEnabled()) DrawTree(list, Object(), LocalToScreen());
}

bool Canvas::BlocksPointer(Vec2 screenPosition) const {
    const auto toLocal = LocalToScreen().Inverse();
    return IsActiveAndEnabled() && toLocal && IsHit(Object(), *toLocal * screenPosition);
}

float CanvasScaler::ScaleFactor() const {
    const Vec2 ratio = Screen::Size() / ReferenceResolution;
    // On a screen without area, 1 keeps LocalRect finite and LocalToScreen invertible.
    if (ratio.x <= 0 || ratio.y <= 0) return 1;
    // Blends by powers, so that opposite ratios cancel out: 2 and 0.5, matched halfway, give 1,
    // where their average would be 1.25.
    return std::pow(ratio.x, 1 - MatchWidthOrHeight) * std::pow(ratio.y, MatchWidthOrHeight);
}

void CanvasScaler::Read(const Data& data) {
    data.Read("referenceResolution", ReferenceResolution);
    data.Read("matchWidthOrHeight", MatchWidthOrHeight);
    if (ReferenceResolution.x <= 0 || ReferenceResolution.y <= 0) data.Fail("the reference resolution has no area");
}

void CanvasGroup::Read(const Data& data) {
    data.Read("alpha", Alpha);
    data.Read("interactable", Interactable);
    data.Read("blocksPointer", BlocksPointer);
}

void CanvasGraphic::Read(const Data& data) {
    data.Read("color", Tint);
    data.Read("pointerTarget", IsPointerTarget);
}
