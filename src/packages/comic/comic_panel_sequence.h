#pragma once

#include <optional>

#include "packages/comic/comic_character_reveal.h"
#include "packages/comic/comic_cutscene_advance_settings.h"
#include "packages/comic/comic_dialog_beat.h"
#include "packages/comic/comic_panel_idle_motion.h"
#include "packages/comic/comic_panel_motion.h"

/// One panel of a page. It reveals its background, characters, bubbles and end image in that order.
/// Playing without advance settings is the same as playing with fresh ones.
class ComicPanelSequence : public Component {
public:
    bool IsEndPanel() const { return isEndPanel; }
    bool IsNewPage() const { return isNewPage; }
    bool HasEndOverlay() const { return isEndPanel && endImage; }
    /// It is there only to cover the screen with its end image.
    bool IsBlackTransitionOnly();

    void EnsureElements();
    void SetPanelIndex(int index) { panelIndex = index; }
    void CachePanelLayoutIfActive();

    /// Shows it above all other panels, with its contents hidden.
    void ActivateForStack();
    void ForceHide(bool resetContent);
    void AppendToMaster(const Sequence& master, const ComicCutsceneTiming& timing, const SceneObject* link,
                        std::function<void()> onEndRevealComplete, const ComicCutsceneAdvanceSettings& settings = {});

    /// The finished look.
    void SettleComposition(bool includeEndReveal);
    void StopIdleMotion();
    void CompleteActiveTweens(const SceneObject* link);
    void SnapToRestLayout();

    // The end image, as the black between pages and at the end (comic_panel_end_overlay.cpp).
    void ShowEndOverlayOnly();
    void PrepareEndRevealOverContent();
    /// Both are inactive without an end overlay.
    Tween BuildEndRevealSequence(const SceneObject* link, bool instantStart);
    Tween BuildEndRevealCloseSequence(const SceneObject* link);
    void ResetBlackTransition();
    void RestoreChildrenForContent();
    void IsolateEndChildren();

    void Read(const Data& data) override;

private:
    using Characters = std::vector<Ref<ComicCharacterReveal>>;

    /// Where the panel was before an end overlay stretched it.
    struct Placement {
        Vec2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
        int siblingIndex;
    };

    Characters CollectCharacters() const;
    void PrepareAllHidden();
    void ApplyBleedScale();
    void AppendCharacters(const Sequence& master, ComicCharacterPlayOrder order, const ComicCutsceneTiming& timing,
                          const SceneObject* link);
    float ResolveBeatHold(std::size_t beat, const ComicCutsceneTiming& timing) const;
    void FreezeSettled(bool includeEndReveal);

    /// The background, if this is a new page that zooms.
    Ref<LayoutRect> ZoomingBackground() const;
    float ResolveSlideFromX() const;
    void PrepareNewPageSlide();
    void AppendNewPageSlide(const Sequence& master, float startDelay, const SceneObject* link);

    void BringToFront();
    void EmptyEndImage();
    void StretchForEndOverlay();
    void DisableRootOverlayBlockers();

    bool isEndPanel = false;
    Ref<CanvasImage> endImage;
    float endRevealDuration = 2;
    float endStartDelay = 0.5f;
    int endFillOrigin = 1;
    Ease endRevealEase = Ease::OutCubic;
    bool isNewPage = false;
    float newPageSlideDuration = 1;
    float newPageSlideFromX = -1;
    Ease newPageSlideEase = Ease::OutCubic;
    float newPageZoomFromScale = 1;

    Ref<LayoutRect> rect;
    Ref<ComicPanelMotion> motion;
    Ref<ComicPanelIdleMotion> idle;
    std::optional<Characters> characters;
    std::vector<Ref<ComicDialogBeat>> beats;
    int panelIndex = 0;
    std::optional<float> restX;

    std::optional<Placement> placement;
    std::vector<Ref<Component>> disabledBlockers;
};
