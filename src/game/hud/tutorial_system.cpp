/*
 * Decides which first-steps tutorial is active and when its hand may be seen, while TutorialView
 * does the drawing. Showing one ends the last and records its type; hiding it clears the type
 * again. Pausing hides the view but keeps the type, so that resuming can bring the hand back if it
 * suits the table's state. A delayed show waits in pendingShow, and whatever could make it
 * untimely kills it first.
 */
#include "game/hud/tutorial_system.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/scene_template.h"
#include "game/hud/gameplay_view.h"
#include "game/hud/tutorial_view.h"
#include "game/menus/pause_view.h"
#include "game/puzzle/flag_system.h"
#include "game/saving/lasting_flags.h"

REGISTER_COMPONENT(TutorialSystem);

using enum TutorialType;

namespace {

/// Such a hand would point at a cell while the table covers the scene.
bool PointsIntoTheScene(TutorialType type) {
    return type == Interaction || type == HiddenObject || type == Sticker;
}

} // namespace

void TutorialSystem::Read(const Data& data) {
    data.Read("tutorialView", tutorialView);
    data.Read("pauseView", pauseView);
    data.Read("gameplayView", gameplayView);
}

void TutorialSystem::Start() {
    pauseView->OnResume.Add(this, &TutorialSystem::OnResume);
    pauseView->OnMainMenu.Add(this, [this] { HideTutorial(); });
    pauseView->OnLevelSelect.Add(this, [this] { HideTutorial(); });
    gameplayView->OnPause.Add(this, &TutorialSystem::OnPause);
    gameplayView->OnShowTable.Add(this, &TutorialSystem::OnShowTable);
    gameplayView->OnCloseTable.Add(this, &TutorialSystem::OnCloseTable);
}

void TutorialSystem::ShowTutorial(TutorialType tutorialType, Vec3 worldPosition) {
    HideTutorial();
    activeTutorialType = tutorialType;
    switch (tutorialType) {
        case Interaction: return tutorialView->ShowInteractionTutorial(worldPosition);
        case Confirmation: return tutorialView->ShowConfirmationTutorial();
        case Table: return tutorialView->ShowTableTutorial();
        case HiddenObject: return tutorialView->ShowHiddenObjectTutorial(worldPosition);
        case Sticker: return tutorialView->ShowStickerTutorial(worldPosition);
        default: return;
    }
}

void TutorialSystem::ShowCluePagingTutorial(Ref<Element> nextButton) {
    // ShowTutorial has no case for CluePaging: it ends the former tutorial and records the type,
    // and the call after it hands over the button.
    ShowTutorial(CluePaging);
    tutorialView->ShowCluePagingTutorial(nextButton);
}

void TutorialSystem::HideTutorial() {
    pendingShow.Kill();
    // The type is None before the view is called, so a second HideTutorial finds nothing to hide.
    switch (std::exchange(activeTutorialType, None)) {
        case Interaction: return tutorialView->HideInteractionTutorial();
        case Confirmation: return tutorialView->HideConfirmationTutorial();
        case Table: return tutorialView->HideTableTutorial();
        case HiddenObject: return tutorialView->HideHiddenObjectTutorial();
        case Sticker: return tutorialView->HideStickerTutorial();
        case CluePaging: return tutorialView->HideCluePagingTutorial();
        default: return;
    }
}

void TutorialSystem::HideTutorial(TutorialType tutorialType) {
    if (tutorialType == activeTutorialType) HideTutorial();
}

void TutorialSystem::OnTutorialInteractionReport(Vec3 worldPosition) {
    if (SetFlagForGood(FlagKeys::INTERACTION_TUTORIAL_SHOWN)) ShowTutorial(Interaction, worldPosition);
}

void TutorialSystem::OnPause() {
    pendingShow.Kill();
    tutorialView->Hide();
}

void TutorialSystem::OnResume() {
    if (activeTutorialType == None) return;
    // With the table open, hands that point into the scene stay hidden; with it closed, only
    // Confirmation does. An Interaction hand comes back in the scene, but not under an open table.
    const bool isOutOfPlace =
        gameplayView->IsTableOpen() ? PointsIntoTheScene(activeTutorialType) : activeTutorialType == Confirmation;
    if (!isOutOfPlace) tutorialView->Show();
}

void TutorialSystem::OnShowTable() {
    pendingShow.Kill();
    if (PointsIntoTheScene(activeTutorialType)) tutorialView->Hide();
    if (activeTutorialType == Confirmation) ShowOnceTheTableRests();
}

void TutorialSystem::OnCloseTable() {
    pendingShow.Kill();
    // OnShowTable hid the Interaction hand without ending it, so it returns. Clue paging ends
    // here, and the rest are hidden but stay active.
    switch (activeTutorialType) {
        case None: return;
        case Interaction: return ShowOnceTheTableRests();
        case CluePaging: return HideTutorial();
        default: return tutorialView->Hide();
    }
}

void TutorialSystem::ShowOnceTheTableRests() {
    pendingShow = Tween::DelayedCall(this, 0.3f, [this] { tutorialView->Show(); });
}
