#pragma once

#include "engine/scene/canvas/canvas_image.h"
#include "engine/scene/canvas/layout_rect.h"
#include "engine/tween/tween.h"

// Tweens of what is on a canvas. The component is their target; an empty one gives an inactive tween.

Tween FadeTo(Ref<CanvasGroup> group, float alpha, float duration, Ease ease = DEFAULT_EASE);
Tween FadeTo(Ref<CanvasGraphic> graphic, float alpha, float duration, Ease ease = DEFAULT_EASE);
Tween FillTo(Ref<CanvasImage> image, float amount, float duration, Ease ease = DEFAULT_EASE);
Tween AnchoredXTo(Ref<LayoutRect> rect, float x, float duration, Ease ease = DEFAULT_EASE);
/// Of the rectangle's object.
Tween ScaleTo(Ref<LayoutRect> rect, Vec3 scale, float duration, Ease ease = DEFAULT_EASE);
