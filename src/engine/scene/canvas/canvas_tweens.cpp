/*
 * Builds tweens that read and write a component's values in place, through a getter and a setter.
 * An empty reference gives a default Tween.
 */
#include "engine/scene/canvas/canvas_tweens.h"

namespace {

/// The value lives as long as `target`, and the tween no longer.
template <class T>
Tween ValueTo(const Component& target, T& value, T end, float duration, Ease ease) {
    // Both functions hold a reference to the value, so it must be the field itself and not a local
    // copy.
    return Tween::To<T>(
        &target, [&value] { return value; }, [&value](T now) { value = now; }, end, duration, ease);
}

} // namespace

Tween FadeTo(Ref<CanvasGroup> group, float alpha, float duration, Ease ease) {
    return group ? ValueTo(*group, group->Alpha, alpha, duration, ease) : Tween();
}

Tween FadeTo(Ref<CanvasGraphic> graphic, float alpha, float duration, Ease ease) {
    // Only the tint's alpha changes, so unlike a group's fade it leaves the children alone.
    return graphic ? ValueTo(*graphic, graphic->Tint.A, alpha, duration, ease) : Tween();
}

Tween FillTo(Ref<CanvasImage> image, float amount, float duration, Ease ease) {
    return image ? ValueTo(*image, image->FillAmount, amount, duration, ease) : Tween();
}

Tween AnchoredXTo(Ref<LayoutRect> rect, float x, float duration, Ease ease) {
    return rect ? ValueTo(*rect, rect->AnchoredPosition.x, x, duration, ease) : Tween();
}

Tween ScaleTo(Ref<LayoutRect> rect, Vec3 scale, float duration, Ease ease) {
    // The scale belongs to the object, though the tween is bound to its rect.
    return rect ? ValueTo(*rect, rect->Object().LocalScale, scale, duration, ease) : Tween();
}
