#pragma once

#include "engine/scene/canvas/canvas_image.h"
#include "engine/scene/canvas/layout_rect.h"
#include "engine/tween/tween.h"
#include "packages/comic/comic_cutscene_timing.h"

enum class ComicPanelRevealAnimation { None, WipeFromRight, WipeFromLeft, ScaleIn };
DATA_ENUM(ComicPanelRevealAnimation, None, WipeFromRight, WipeFromLeft, ScaleIn)

/// Reveals a panel's background: by a wipe of its fill and of the panel's mask, or by scaling the panel in.
class ComicPanelMotion : public Component {
public:
    bool HasContentReveal() const { return revealAnimation != ComicPanelRevealAnimation::None; }
    Ref<LayoutRect> BackgroundRect() const { return background ? background->Get<LayoutRect>() : nullptr; }
    Vec3 BackgroundRestScale() const { return Vec3(1); }
    /// Large enough for the idle motion never to show the background's edge.
    Vec3 BackgroundMaskSafeHighScale() const;

    /// Only the first time.
    void CacheLayout();
    void ApplyRevealProgress(float t);
    void PrepareHidden(bool keepBackgroundFillVisible);
    void FreezeSettled() { ApplyRevealProgress(1); }
    void RestoreLayout() { ApplyRevealProgress(1); }
    void ApplyBackgroundBleedScale();
    void RestoreBackgroundScale();
    void AppendReveal(const Sequence& master, const ComicCutsceneTiming& timing, const SceneObject* link);

    void Read(const Data& data) override;

private:
    void Awake() override { CacheLayout(); }

    void ApplyWipeVisual(float t);
    void ShowWholeBackground();
    float ResolveWidth() const;

    ComicPanelRevealAnimation revealAnimation = ComicPanelRevealAnimation::WipeFromRight;
    float customRevealDuration = -1;

    Ref<RectMask> mask;
    Ref<CanvasImage> background;
    Insets restPadding;
    Vec3 restScale{1};
    bool layoutCached = false;
};
