/*
 * Keeps a panel's picture moving gently by zooming or sliding it back and forth without end. It
 * works on a filled image below its object, sets that image's base scale and position, and then
 * loops one tween until it is stopped. The base scale can also be applied alone, before any motion
 * starts.
 */
#include "packages/comic/comic_panel_idle_motion.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/canvas/canvas_tweens.h"
#include "engine/scene/component_registry.h"

REGISTER_COMPONENT(ComicPanelIdleMotion);

using enum ComicPanelIdleMotionType;

namespace {
constexpr float SMALLEST_ZOOM = 0.5f;
} // namespace

void ComicPanelIdleMotion::Read(const Data& data) {
    data.Read("motionType", motionType);
    data.Read("zoomIntensity", zoomIntensity);
    data.Read("slideOffsetPixels", slideOffsetPixels);
    data.Read("safetyOverscale", safetyOverscale);
    data.Read("duration", duration);
    data.Read("ease", ease);
}

void ComicPanelIdleMotion::Awake() {
    if (const auto target = Target()) basePosition = target->AnchoredPosition;
}

void ComicPanelIdleMotion::PlayIdle() {
    StopIdle();
    const Ref<LayoutRect> target = Target();
    if (motionType == None || !target) return;
    // Must come before BuildTween, which reads basePosition for the slides without checking it.
    ApplyBaseTransform(*target);
    // Yoyo plays each second pass backwards, so the endless loop has no jump.
    running = BuildTween(target).SetLoops(FOREVER, LoopType::Yoyo).SetLink(&Object());
}

void ComicPanelIdleMotion::StopIdle() {
    running.Kill();
    running = {};
    basePosition.reset();
}

bool ComicPanelIdleMotion::UsesBleedScale() const {
    return motionType != None && safetyOverscale > 0;
}

float ComicPanelIdleMotion::MaskOverscaleMultiplier() const {
    // An overscale of 0.1 gives 1.1; a negative one counts as 0 and gives 1.
    return 1 + std::max(0.0f, safetyOverscale);
}

void ComicPanelIdleMotion::ApplyBleedScaleToBackground() {
    if (const auto target = Target(); target && UsesBleedScale()) ApplyBaseTransform(*target);
}

Ref<LayoutRect> ComicPanelIdleMotion::Target() const {
    for (const auto& image : Object().GetAllInChildren<CanvasImage>()) {
        // The search can return an image on this object itself, which is passed over so that the
        // panel does not move with its picture.
        if (image->IsFilled() && &image->Object() != &Object()) return image->Get<LayoutRect>();
    }
    return nullptr;
}

void ComicPanelIdleMotion::ApplyBaseTransform(LayoutRect& target) {
    if (!basePosition) basePosition = target.AnchoredPosition;
    target.Object().LocalScale = Vec3(MaskOverscaleMultiplier());
    target.AnchoredPosition = *basePosition;
}

Tween ComicPanelIdleMotion::BuildTween(Ref<LayoutRect> target) const {
    if (motionType == ZoomIn || motionType == ZoomOut) {
        // An intensity of 0.2 asks for 1.2 or 0.8. An intensity of 0.8 would zoom out to 0.2, but
        // SMALLEST_ZOOM holds it at 0.5.
        const float zoom = motionType == ZoomIn ? 1 + zoomIntensity : std::max(SMALLEST_ZOOM, 1 - zoomIntensity);
        return ScaleTo(target, ResolveMaskSafeHigh(Vec3(zoom)), duration, ease);
    }
    // Only the size of slideOffsetPixels counts, as the type sets the direction: from x 10, an
    // offset of 20 or -20 goes to 30 for SlideRight and to -10 otherwise.
    const float offset = std::copysign(slideOffsetPixels, motionType == SlideRight ? 1.0f : -1.0f);
    return AnchoredXTo(target, basePosition->x + offset, duration, ease);
}
