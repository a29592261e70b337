#pragma once

#include "game/dialogue/character.h"
#include "game/exploration/hover_look.h"
#include "game/exploration/interactable.h"

/// Someone to talk to: says the dialogue of the current interaction in a bubble.
class Npc : public Component {
public:
    void Interact(Ref<Character> visitor);
    void OnFocusLost();

    void Read(const Data& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHoverEnter();
    void OnHoverExit();
    void Finish();

    Ref<SceneObject> dialogPosition;
    Ref<SceneObject> visualContainer;
    Ref<Character> character;
    Ref<InteractionController> interactionController;
    Ref<Interactable> interactable;
    HoverLook hoverLook;
};

/// A fixed dialogue, said by whoever interacts with the object.
class InteractionDialog : public Component {
public:
    void Interact(Ref<Character> character);
    void OnFocusLost();
    const Asset<DialogueModel>& Dialogue() const { return dialogue; }

    void Read(const Data& data) override;

private:
    void Finish();

    Asset<DialogueModel> dialogue;
    Ref<SceneObject> dialogPosition;
};
