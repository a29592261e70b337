/*
 * Computes how a panel's background looks at a reveal progress from 0 to 1. CacheLayout records
 * the resting mask padding and panel scale once, and each progress is worked out from these, so it
 * can be set repeatedly and in either direction. AppendReveal drives the progress with a tween;
 * hiding and settling are its two ends. The background's own scale is handled apart from it, for
 * the idle motion.
 */
#include "packages/comic/comic_panel_motion.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/component_registry.h"
#include "packages/comic/comic_cutscene_audio.h"
#include "packages/comic/comic_panel_idle_motion.h"

REGISTER_COMPONENT(ComicPanelMotion);

using enum ComicPanelRevealAnimation;

namespace {
constexpr float LEAST_SQUARED_REST_SCALE = 0.001f;
} // namespace

void ComicPanelMotion::Read(const Data& data) {
    data.Read("revealAnimation", revealAnimation);
    data.Read("customRevealDuration", customRevealDuration);
}

Vec3 ComicPanelMotion::BackgroundMaskSafeHighScale() const {
    const auto idle = Get<ComicPanelIdleMotion>();
    return idle && idle->UsesBleedScale() ? idle->ResolveMaskSafeHigh(BackgroundRestScale()) : BackgroundRestScale();
}

void ComicPanelMotion::CacheLayout() {
    // Measured again in mid-reveal, a shrunken panel or a widened mask padding would pass for the
    // rest state.
    if (std::exchange(layoutCached, true)) return;

    const auto images = Object().GetAllInChildren<CanvasImage>();
    const auto filled = std::ranges::find_if(images, [](const auto& image) { return image->IsFilled(); });
    background = filled == images.end() ? Get<CanvasImage>() : *filled;

    mask = Get<RectMask>();
    if (mask) restPadding = mask->Padding;
    const Vec3 scale = Object().LocalScale;
    // A panel found at almost no scale rests at 1, or scaling it in would never show it. At 0.01
    // on each axis the squared length is 0.0003, below the limit.
    restScale = glm::dot(scale, scale) < LEAST_SQUARED_REST_SCALE ? Vec3(1) : scale;
}

void ComicPanelMotion::ApplyRevealProgress(float t) {
    CacheLayout();
    t = std::clamp(t, 0.0f, 1.0f);
    if (revealAnimation == ScaleIn) {
        Object().LocalScale = restScale * t;
        ShowWholeBackground();
    } else if (HasContentReveal()) {
        ApplyWipeVisual(t);
    }
}

void ComicPanelMotion::PrepareHidden(bool keepBackgroundFillVisible) {
    ApplyRevealProgress(0);
    // Takes back what zero progress did to fill and mask. A panel that scales in still has scale
    // 0.
    if (keepBackgroundFillVisible) ShowWholeBackground();
}

void ComicPanelMotion::ApplyBackgroundBleedScale() {
    CacheLayout();
    if (const auto rect = BackgroundRect()) rect->Object().LocalScale = BackgroundMaskSafeHighScale();
}

void ComicPanelMotion::RestoreBackgroundScale() {
    if (const auto rect = BackgroundRect()) rect->Object().LocalScale = BackgroundRestScale();
}

void ComicPanelMotion::AppendReveal(const Sequence& master, const ComicCutsceneTiming& timing,
                                    const SceneObject* link) {
    CacheLayout();
    if (!HasContentReveal()) return;

    const Ref<ComicPanelMotion> self = this;
    const float duration = customRevealDuration > 0 ? customRevealDuration : timing.panelInDuration;
    const auto begin = [self] {
        self->ApplyBackgroundBleedScale();
        self->ApplyRevealProgress(0);
    };
    const auto reveal = [self](float t) { self->ApplyRevealProgress(t); };
    master.Append(Sequence()
                      .AppendCallback(begin)
                      .Append(Tween::Progress(this, nullptr, reveal, duration, timing.panelInEase))
                      .JoinCallback(ComicCutsceneAudio::PlayPanelEvent)
                      .AppendCallback([self] { self->FreezeSettled(); })
                      .SetLink(link));
}

void ComicPanelMotion::ApplyWipeVisual(float t) {
    const bool fromRight = revealAnimation == WipeFromRight;
    if (background) {
        background->FillOrigin = fromRight ? 1 : 0;
        background->FillAmount = t;
    }
    if (!mask) return;
    // Starts from the rest padding each time, or the steps of a tween would add up. With width
    // 400, rest padding 10 on both sides and t at 0.25, a wipe from the right adds 380 * 0.75 =
    // 285 on the left.
    mask->Padding = restPadding;
    if (const float width = ResolveWidth(); width > 0) {
        const float innerWidth = std::max(0.0f, width - restPadding.Left - restPadding.Right);
        (fromRight ? mask->Padding.Left : mask->Padding.Right) += innerWidth * (1 - t);
    }
}

void ComicPanelMotion::ShowWholeBackground() {
    if (background) background->FillAmount = 1;
    if (mask) mask->Padding = restPadding;
}

// Falls back step by step while the layout has no width yet. A parent 800 wide with anchors at
// 0.25 and 0.75 gives 400. At 0 the width is unknown, and only the fill is wiped.
float ComicPanelMotion::ResolveWidth() const {
    const auto rect = Get<LayoutRect>();
    if (!rect) return 0;
    if (rect->Width() > 0) return rect->Width();
    if (rect->SizeDelta.x != 0) return std::abs(rect->SizeDelta.x);

    const auto parent = rect->Parent();
    if (!parent) return 0;
    const float parentWidth = parent->Width() > 0 ? parent->Width() : std::abs(parent->SizeDelta.x);
    return parentWidth * std::abs(rect->AnchorMax.x - rect->AnchorMin.x);
}
