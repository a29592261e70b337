/*
 * Lets objects speak through the shared dialog system. Interact subscribes to the end of the
 * dialogue and shows the bubble; that event leads to Finish, which withdraws the bubble and ends
 * the interaction. An Npc speaks its current interaction's dialogue as itself, while an
 * InteractionDialog has its one dialogue spoken by the visitor.
 */
#include "game/exploration/speakers.h"

#include "engine/scene/scene_template.h"
#include "game/dialogue/dialog_system.h"

REGISTER_COMPONENT(Npc);
REGISTER_METHOD(Npc, Interact);
REGISTER_METHOD(Npc, OnFocusLost);
REGISTER_COMPONENT(InteractionDialog);
REGISTER_METHOD(InteractionDialog, Interact);
REGISTER_METHOD(InteractionDialog, OnFocusLost);

namespace {
void WithdrawBubble(const Component& speaker) {
    // Unsubscribed before hiding, so that Finish can't be called again if hiding the bubble counts
    // as the end of the dialogue.
    DialogSystem::Instance()->OnDialogueEnded.RemoveAll(&speaker);
    DialogSystem::Instance()->HideDialog();
}
} // namespace

void Npc::Read(const Data& data) {
    data.Read("dialogPosition", dialogPosition);
    data.Read("visualContainer", visualContainer);
}

void Npc::Awake() {
    character = Get<Character>();
    interactionController = Get<InteractionController>();
    interactable = Get<Interactable>();
    hoverLook.Attach(visualContainer);
}

void Npc::OnEnable() {
    interactable->OnHoverEnter.Add(this, &Npc::OnHoverEnter);
    interactable->OnHoverExit.Add(this, &Npc::OnHoverExit);
}

void Npc::OnDisable() {
    interactable->OnHoverEnter.RemoveAll(this);
    interactable->OnHoverExit.RemoveAll(this);
}

void Npc::OnHoverEnter() {
    // A character without a picture has nothing to highlight.
    if (character->SpriteRenderer()) hoverLook.Enter(character->SpriteRenderer());
}

void Npc::OnHoverExit() {
    if (character->SpriteRenderer()) hoverLook.Exit();
}

void Npc::Interact(Ref<Character> /*visitor*/) {
    character->StartSpeaking();
    const Asset<DialogueModel>& dialogue = interactionController->CurrentInteraction()->Dialogue();
    // With nothing to say, the interaction still has to end, or the player would stay held in it.
    if (!dialogue) return Finish();

    // Subscribed before the bubble is shown, so that even an immediate end is heard.
    DialogSystem::Instance()->OnDialogueEnded.Add(this, &Npc::Finish);
    DialogSystem::Instance()->ShowDialog(character->Data(), dialogue, dialogPosition->Position());
}

// Also runs when no bubble is up, as focus is lost before the player walks over. It doesn't end
// the interaction; only Finish does.
void Npc::OnFocusLost() {
    character->StopSpeaking();
    WithdrawBubble(*this);
}

void Npc::Finish() {
    OnFocusLost();
    interactionController->EndInteraction();
}

void InteractionDialog::Read(const Data& data) {
    data.Read("dialogue", dialogue);
    data.Read("dialogPosition", dialogPosition);
}

void InteractionDialog::Interact(Ref<Character> character) {
    if (!dialogue) return Finish();
    DialogSystem::Instance()->OnDialogueEnded.Add(this, &InteractionDialog::Finish);
    // The name and look come from the visitor's data, but the bubble stands at this object's own
    // position.
    DialogSystem::Instance()->ShowDialog(character->Data(), dialogue, dialogPosition->Position());
}

void InteractionDialog::OnFocusLost() {
    WithdrawBubble(*this);
}

void InteractionDialog::Finish() {
    // The bubble and its subscription go first, so nothing is left of this dialogue when listeners
    // hear that the interaction has ended.
    WithdrawBubble(*this);
    Get<InteractionController>()->EndInteraction();
}
