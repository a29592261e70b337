/*
 * Passes the detective's thoughts and texts on to two views, and adds closing by click or Interact
 * press to the text box. ShowDialog drops old listeners, gives the view a snapshot of the end
 * handlers and starts a wait that subscribes Dismiss.
 */
#include "game/dialogue/detective_dialog_system.h"

#include "engine/scene/scene_template.h"
#include "game/controls/input_manager.h"
#include "game/dialogue/dialog_box_view.h"
#include "game/dialogue/thought_bubble_view.h"

REGISTER_COMPONENT(DetectiveDialogSystem);

void DetectiveDialogSystem::Read(const Data& data) {
    data.Read("dialogBoxView", dialogBoxView);
    data.Read("thoughtBubbleView", thoughtBubbleView);
}

void DetectiveDialogSystem::ShowThoughtBubble(Sprite picture, ThoughtState state, Vec3 worldPosition,
                                              std::function<void()> onResolved) {
    thoughtBubbleView->OnThoughtBubbleResolved = std::move(onResolved);
    thoughtBubbleView->Show(std::move(picture), state, worldPosition);
}

void DetectiveDialogSystem::CancelThought() {
    if (thoughtBubbleView) thoughtBubbleView->Hide();
}

void DetectiveDialogSystem::ShowDialog(std::string text, float duration) {
    // Without this, the wait or listeners of an earlier box could close the new one before its own
    // 0.2 seconds are up.
    StopListening();
    dialogBoxView->OnDialogueEnded = OnDialogueEnded.Snapshot();
    dialogBoxView->ShowDialog(std::move(text), duration);
    dismissalRoutine = ListenForDismissal();
}

Task<> DetectiveDialogSystem::ListenForDismissal() {
    // The press that brought the box up must not close it.
    co_await Seconds(0.2f);
    InputManager::Instance()->General().Click().Performed.Add(this, &DetectiveDialogSystem::Dismiss);
    InputManager::Instance()->Gameplay().Interact().Performed.Add(this, &DetectiveDialogSystem::Dismiss);
}

void DetectiveDialogSystem::StopListening() {
    // The wait is stopped first, so that it cannot subscribe after the removals below.
    dismissalRoutine.Stop();
    InputManager::Instance()->General().Click().Performed.Remove(this, &DetectiveDialogSystem::Dismiss);
    InputManager::Instance()->Gameplay().Interact().Performed.Remove(this, &DetectiveDialogSystem::Dismiss);
}

void DetectiveDialogSystem::Dismiss() {
    // Must precede HideDialog: a handler run from there may show the next box, whose fresh wait
    // would be stopped here.
    StopListening();
    dialogBoxView->HideDialog();
}
