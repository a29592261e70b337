#pragma once

#include "packages/comic/comic_panel_sequence.h"

/// The comic page: its backdrop, and the panels in play order. A slot may be empty, and keeps its index.
class ComicCutsceneStage : public Component {
public:
    using PanelSlots = std::vector<Ref<ComicPanelSequence>>;

    const PanelSlots& Panels() const { return panels; }
    bool RetainAllPanelsAtEnd() const { return retainAllPanelsAtEnd; }
    Ref<LayoutRect> ContentRoot() const { return contentRoot ? contentRoot->Get<LayoutRect>() : nullptr; }

    void PrepareForPlayback();
    void EnsureContentVisible();
    /// Without authored panels, takes those below the content root.
    void EnsurePanels();
    void CacheAllLayouts();

    static std::vector<int> BuildPageIndices(const PanelSlots& panels);
    static int GetPageStartIndex(const PanelSlots& panels, int panelIndex);
    /// The first that is marked so.
    Ref<ComicPanelSequence> ResolveEndPanel() const;

    void ActivatePanel(int panelIndex, Ref<ComicPanelSequence> previousPanel);
    void HidePanelsBeforeIndex(int index);
    void HideAllPanels(bool resetContent);
    void SettlePagePanels(int pageStart, int pageEnd, const ComicCutsceneAdvanceSettings& settings = {});
    /// Leaves nothing but that panel's end image.
    void RunEndPanelIsolation(Ref<ComicPanelSequence> endPanel);

    // The two ends of input-driven playback.
    Task<> PlayEntranceAnimation(ComicCutsceneTiming timing);
    Task<> RunFinalCleanup(ComicCutsceneTiming timing);

    /// The whole cutscene, playing by itself.
    Sequence BuildSequence(const ComicCutsceneTiming& timing);

    void Read(const Data& data) override;

private:
    Ref<ComicPanelSequence> ResolveLastPanel() const;
    void HideAllPanelsExcept(const ComicPanelSequence* kept);
    void SettleAllPanels();
    void ShowClosingPanels();
    Task<> FadeContent(float from, float to, float duration, Ease ease);

    Ref<SceneObject> contentRoot;
    Ref<CanvasGraphic> contentRootImage;
    PanelSlots panels;
    bool retainAllPanelsAtEnd = false;
};
