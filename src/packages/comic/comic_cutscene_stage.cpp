/*
 * Drives the panels of a comic cutscene and the fade of the image behind them. Preparation shows
 * the content root, fills the panel list if needed and gives each panel its slot index. From
 * there, playback goes one of two ways: a caller steps through panels itself, between an entrance
 * fade and a final cleanup, or BuildSequence puts the whole run into one tween sequence. Both use
 * the same panel activation and end on the same choice of closing panels.
 */
#include "packages/comic/comic_cutscene_stage.h"

#include "engine/scene/canvas/canvas_tweens.h"
#include "engine/scene/scene_template.h"
#include "packages/comic/sibling_order.h"

REGISTER_COMPONENT(ComicCutsceneStage);

void ComicCutsceneStage::Read(const Data& data) {
    data.Read("contentRoot", contentRoot);
    data.Read("contentRootImage", contentRootImage);
    data.Read("panels", panels);
    data.Read("retainAllPanelsAtEnd", retainAllPanelsAtEnd);
}

void ComicCutsceneStage::PrepareForPlayback() {
    EnsureContentVisible();
    // An authored image wins; the content root's own image is only a fallback.
    if (!contentRootImage && contentRoot) contentRootImage = contentRoot->Get<CanvasImage>();
    CacheAllLayouts();
}

void ComicCutsceneStage::EnsureContentVisible() {
    if (contentRoot) contentRoot->SetActive(true);
}

void ComicCutsceneStage::EnsurePanels() {
    // One filled slot is enough to keep the authored list. A list of nothing but empty slots
    // counts as having no panels.
    if (ResolveLastPanel()) return;
    SceneObject& root = contentRoot ? *contentRoot : Object();
    PanelSlots found = InSiblingOrderBelow<ComicPanelSequence>(root);
    // A sequence on the root itself plays before those below it.
    if (const auto own = root.Get<ComicPanelSequence>()) found.insert(found.begin(), own);
    if (!found.empty()) panels = std::move(found);
}

void ComicCutsceneStage::CacheAllLayouts() {
    EnsurePanels();
    for (int i = 0; i < std::ssize(panels); ++i) {
        if (!panels[i]) continue;
        // The index is that of the slot, so empty slots leave gaps in the numbering.
        panels[i]->SetPanelIndex(i);
        panels[i]->EnsureElements();
        panels[i]->CachePanelLayoutIfActive();
    }
}

// Gives each slot a page number by counting new-page marks. Slots marked no, no, yes, empty, yes
// give 0, 0, 1, 1, 2. A mark on the first slot changes nothing, as page 0 starts there anyway.
std::vector<int> ComicCutsceneStage::BuildPageIndices(const PanelSlots& panels) {
    std::vector<int> pages(panels.size());
    for (std::size_t i = 1; i < panels.size(); ++i) pages[i] = pages[i - 1] + (panels[i] && panels[i]->IsNewPage());
    return pages;
}

// Walks back from the panel to the nearest new-page mark. With marks on slots 2 and 4, index 3
// gives 2 and index 1 gives 0. An index past the end starts from the last slot; an empty list or a
// negative index gives 0.
int ComicCutsceneStage::GetPageStartIndex(const PanelSlots& panels, int panelIndex) {
    for (int i = std::min(panelIndex, int(panels.size()) - 1); i > 0; --i) {
        if (panels[i] && panels[i]->IsNewPage()) return i;
    }
    return 0;
}

Ref<ComicPanelSequence> ComicCutsceneStage::ResolveEndPanel() const {
    const auto found = std::ranges::find_if(panels, [](const auto& panel) { return panel && panel->IsEndPanel(); });
    return found == panels.end() ? nullptr : *found;
}

Ref<ComicPanelSequence> ComicCutsceneStage::ResolveLastPanel() const {
    const auto found = std::find_if(panels.rbegin(), panels.rend(), [](const auto& panel) { return panel.Get(); });
    return found == panels.rend() ? nullptr : *found;
}

void ComicCutsceneStage::ActivatePanel(int panelIndex, Ref<ComicPanelSequence> previousPanel) {
    if (panelIndex < 0 || panelIndex >= std::ssize(panels) || !panels[panelIndex]) return;
    // A new page clears the earlier panels before its first one shows; other panels stack on top
    // of what is already there.
    if (panels[panelIndex]->IsNewPage()) HidePanelsBeforeIndex(panelIndex);
    if (previousPanel) previousPanel->StopIdleMotion();
    panels[panelIndex]->ActivateForStack();
}

void ComicCutsceneStage::HidePanelsBeforeIndex(int index) {
    for (int i = 0; i < index && i < std::ssize(panels); ++i) {
        if (panels[i]) panels[i]->ForceHide(false);
    }
}

void ComicCutsceneStage::HideAllPanels(bool resetContent) {
    // Fills the list first, so that hiding also works before playback was prepared.
    EnsurePanels();
    for (const auto& panel : panels) {
        if (panel) panel->ForceHide(resetContent);
    }
}

void ComicCutsceneStage::HideAllPanelsExcept(const ComicPanelSequence* kept) {
    // A null kept panel hides them all.
    for (const auto& panel : panels) {
        if (panel && panel != kept) panel->ForceHide(false);
    }
}

void ComicCutsceneStage::SettlePagePanels(int pageStart, int pageEnd, const ComicCutsceneAdvanceSettings& settings) {
    // Both ends are included and held to the list: with 5 slots, -1 to 9 settles 0 to 4.
    for (int i = std::max(pageStart, 0); i <= pageEnd && i < std::ssize(panels); ++i) {
        if (!panels[i] || panels[i]->IsBlackTransitionOnly()) continue;
        panels[i]->StopIdleMotion();
        panels[i]->SettleComposition(settings.IncludesEndRevealInSettle(panels[i]->IsEndPanel()));
    }
}

void ComicCutsceneStage::SettleAllPanels() {
    for (const auto& panel : panels) {
        if (!panel) continue;
        panel->StopIdleMotion();
        panel->SettleComposition(true);
    }
}

void ComicCutsceneStage::RunEndPanelIsolation(Ref<ComicPanelSequence> endPanel) {
    if (!endPanel) return;
    HideAllPanelsExcept(endPanel);
    endPanel->IsolateEndChildren();
}

void ComicCutsceneStage::ShowClosingPanels() {
    // Retaining comes first; otherwise the end panel stays, and without one, the last filled slot.
    if (retainAllPanelsAtEnd) return SettleAllPanels();
    const auto endPanel = ResolveEndPanel();
    HideAllPanelsExcept(endPanel ? endPanel : ResolveLastPanel());
}

Task<> ComicCutsceneStage::PlayEntranceAnimation(ComicCutsceneTiming timing) {
    return FadeContent(0, 1, timing.contentFadeInDuration, timing.contentFadeInEase);
}

Task<> ComicCutsceneStage::RunFinalCleanup(ComicCutsceneTiming timing) {
    // Done before the fade, so that only the closing panels are still up while the content fades
    // out.
    ShowClosingPanels();
    return FadeContent(1, 0, timing.contentFadeOutDuration, timing.contentFadeOutEase);
}

Task<> ComicCutsceneStage::FadeContent(float from, float to, float duration, Ease ease) {
    if (!contentRootImage) co_return;
    contentRootImage->Tint.A = from;
    // On real time, so the fade does not depend on the game's time scale. The loop below holds the
    // caller until the tween is no longer active.
    const Tween fade = FadeTo(contentRootImage, to, duration, ease).SetRealTime();
    while (fade.IsActive()) co_await NextFrame();
}

Sequence ComicCutsceneStage::BuildSequence(const ComicCutsceneTiming& timing) {
    EnsureContentVisible();
    CacheAllLayouts();

    const Ref<ComicCutsceneStage> self = this;
    const Sequence master;
    master.AppendInterval(timing.contentFadeInDuration)
        .Join(FadeTo(contentRootImage, 1, timing.contentFadeInDuration, timing.contentFadeInEase));

    const Ref<ComicPanelSequence> endPanel = ResolveEndPanel();
    Ref<ComicPanelSequence> previous;
    for (int i = 0; i < std::ssize(panels); ++i) {
        const Ref<ComicPanelSequence> panel = panels[i];
        // An empty slot leaves previous as it was, so the next panel still stops the idle motion
        // of the last real one.
        if (!panel) continue;
        std::function<void()> isolate;
        // Only the first panel marked as end gets this callback; the others pass an empty
        // function.
        if (panel == endPanel) isolate = [self, panel] { self->RunEndPanelIsolation(panel); };

        // Copies i and previous, because the callback runs long after the loop has moved on.
        master.AppendCallback([self, i, previous] { self->ActivatePanel(i, previous); });
        panel->AppendToMaster(master, timing, &panel->Object(), isolate);
        master.AppendInterval(timing.panelSettleDuration);
        previous = panel;
    }
    // The sequence ends with the closing panels in view and adds no fade-out of its own.
    return master.AppendCallback([self] { self->ShowClosingPanels(); });
}
