#pragma once

#include <optional>

#include "engine/scene/canvas/layout_rect.h"
#include "engine/tween/tween.h"

enum class ComicPanelIdleMotionType { None, ZoomIn, ZoomOut, SlideRight, SlideLeft };
DATA_ENUM(ComicPanelIdleMotionType, None, ZoomIn, ZoomOut, SlideRight, SlideLeft)

/// Keeps a panel's background alive with a slow zoom or slide, there and back.
class ComicPanelIdleMotion : public Component {
public:
    void PlayIdle();
    /// The background stays where it is.
    void StopIdle();

    /// The background is a little too large for the mask, so that the motion never shows its edge.
    bool UsesBleedScale() const;
    float MaskOverscaleMultiplier() const;
    Vec3 ResolveMaskSafeHigh(Vec3 restScale) const { return restScale * MaskOverscaleMultiplier(); }
    void ApplyBleedScaleToBackground();

    void Read(const Data& data) override;

private:
    void Awake() override;
    void OnDisable() override { StopIdle(); }

    /// The first filled image below the panel.
    Ref<LayoutRect> Target() const;
    void ApplyBaseTransform(LayoutRect& target);
    Tween BuildTween(Ref<LayoutRect> target) const;

    ComicPanelIdleMotionType motionType = ComicPanelIdleMotionType::None;
    float zoomIntensity = 0.06f;
    float slideOffsetPixels = 24;
    float safetyOverscale = 0.06f;
    float duration = 5;
    Ease ease = Ease::InOutSine;

    Tween running;
    std::optional<Vec2> basePosition;
};
