#pragma once

#include "engine/scene/canvas/canvas_tweens.h"

/// The fade and the scale that characters, bubbles and text lines share.
struct ComicTweenUi {
    static Tween Fade(Ref<CanvasGroup> target, float endValue, float duration, Ease ease) {
        return FadeTo(target, endValue, duration, ease);
    }
    /// To the same scale on all axes.
    static Tween Scale(Ref<LayoutRect> target, float endValue, float duration, Ease ease) {
        return ScaleTo(target, Vec3(endValue), duration, ease);
    }
};
