/*
 * Sends a dialogue to one of two views, judged by its first sentence alone. The end handlers are
 * captured before the view starts and travel inside its callback.
 */
#include "game/dialogue/dialog_system.h"

#include "engine/scene/scene_template.h"
#include "game/dialogue/dialog_view.h"
#include "game/dialogue/interaction_bubble_view.h"

REGISTER_COMPONENT(DialogSystem);

void DialogSystem::Read(const Data& data) {
    data.Read("dialogView", dialogView);
    data.Read("interactionBubbleView", interactionBubbleView);
}

void DialogSystem::ShowDialog(Asset<CharacterData> speaker, Asset<DialogueModel> dialogue, Vec3 worldPosition) {
    PlaySound(AudioBindings::Gameplay::dialogueEvent());
    const std::function<void()> handlers = OnDialogueEnded.Snapshot();
    // The handlers run here before ShowDialog returns.
    if (!dialogue || dialogue->Sentences().empty()) return handlers();

    if (!dialogue->Sentences().front().text.IsEmpty()) {
        // The text bubble stays up after calling back, so it is hidden here, before a handler can
        // show the next one.
        interactionBubbleView->Show(speaker, dialogue, Vec2(worldPosition), [view = interactionBubbleView, handlers] {
            view->Hide();
            handlers();
        });
    } else {
        isDialogRunning = true;
        dialogView->ShowDialog(speaker, dialogue, worldPosition, [self = Ref<DialogSystem>(this), handlers] {
            // Cleared first, because a handler may start another picture dialogue and set it
            // again.
            self->isDialogRunning = false;
            handlers();
        });
    }
}

void DialogSystem::HideDialog() {
    // The scene may be going, and the views with it.
    if (interactionBubbleView) interactionBubbleView->Hide();
    if (std::exchange(isDialogRunning, false) && dialogView) dialogView->StopDialog();
}
