/*
 * Builds tweens that take one inline style value of an element from where it stands to a given
 * end. Each function pairs a getter with a setter and hands both, directly or through a sibling,
 * to the shared `To`, which binds them to the element for `Tween::To`. Lengths are written back
 * through `Px`, while colours and the other values go in as they are.
 */
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/element.h"

// Tweens of an element's inline style, from its resolved value. The element is their target; an empty one gives an
// inactive tween.

namespace element_tween_detail {

// `Get` and `Set` may be member function pointers or lambdas that take the element first, since
// std::invoke accepts both.
template <class T, class Get, class Set>
Tween To(Ref<Element> element, Get get, Set set, T end, float duration, Ease ease) {
    if (!element) return {};
    // The closures keep their own copies of the element reference, getter and setter, because they
    // are still called after this function has returned.
    return Tween::To<T>(
        element, [=] { return std::invoke(get, *element); }, [=](T value) { std::invoke(set, *element, value); }, end,
        duration, ease);
}

} // namespace element_tween_detail

inline Tween ScaleTo(Ref<Element> element, Vec2 scale, float duration, Ease ease = DEFAULT_EASE) {
    return element_tween_detail::To(element, &Element::Scale, &Element::SetScale, scale, duration, ease);
}

inline Tween ScaleTo(Ref<Element> element, float scale, float duration, Ease ease = DEFAULT_EASE) {
    // The one factor goes to both axes, so 2 becomes (2, 2).
    return ScaleTo(element, Vec2(scale), duration, ease);
}

inline Tween FadeTo(Ref<Element> element, float opacity, float duration, Ease ease = DEFAULT_EASE) {
    return element_tween_detail::To(element, &Element::Opacity, &Element::SetOpacity, opacity, duration, ease);
}

inline Tween TranslateTo(Ref<Element> element, Vec2 offset, float duration, Ease ease = DEFAULT_EASE) {
    return element_tween_detail::To(element, &Element::Translate, &Element::SetTranslate, offset, duration, ease);
}

/// Clockwise degrees.
inline Tween RotateTo(Ref<Element> element, float degrees, float duration, Ease ease = DEFAULT_EASE) {
    return element_tween_detail::To(element, &Element::Rotation, &Element::SetRotation, degrees, duration, ease);
}

/// Any length, in panel units: `StyleTo(card, Style::Left, 40.0f, 0.3f)`.
inline Tween StyleTo(Ref<Element> element, Style property, float pixels, float duration, Ease ease = DEFAULT_EASE) {
    // Each step writes a plain pixel length, so a property that was relative or automatic stays
    // fixed once the tween has written to it.
    return element_tween_detail::To(
        element, [property](Element& target) { return target.ResolvedLength(property); },
        [property](Element& target, float value) { target.SetStyle(property, Px(value)); }, pixels, duration, ease);
}

/// Any colour.
inline Tween StyleTo(Ref<Element> element, Style property, Color color, float duration, Ease ease = DEFAULT_EASE) {
    return element_tween_detail::To(
        element, [property](Element& target) { return target.ResolvedColor(property); },
        [property](Element& target, Color value) { target.SetStyle(property, value); }, color, duration, ease);
}

/// The colour of its text.
inline Tween ColorTo(Ref<Element> element, Color color, float duration, Ease ease = DEFAULT_EASE) {
    return StyleTo(element, Style::Color, color, duration, ease);
}

/// The tint of its background picture.
inline Tween TintTo(Ref<Element> element, Color tint, float duration, Ease ease = DEFAULT_EASE) {
    return StyleTo(element, Style::BackgroundTint, tint, duration, ease);
}
