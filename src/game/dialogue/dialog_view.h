#pragma once

#include <functional>

#include "engine/tween/tween.h"
#include "engine/ui/ui_document.h"
#include "game/dialogue/dialogue_model.h"

/// The picture bubble: shows each sentence's picture for its duration, then hides and calls back.
class DialogView : public Component {
public:
    /// The dialogue must have a sentence.
    void ShowDialog(Asset<CharacterData> speaker, Asset<DialogueModel> shown, Vec3 worldPosition,
                    std::function<void()> onEnded);
    /// Hides, and drops the callback.
    void StopDialog();
    void HideDialog();

    void Read(const Data& data) override;

private:
    void Awake() override;
    void Update() override;
    void UpdateDialogContent();
    void RunIdleAnimation();

    Ref<UiDocument> document;
    Ref<Element> dialogContainer;
    Ref<Element> dialogContent;
    int currentIndex = 0;
    float currentTime = 0;
    bool isRunning = false;
    Asset<DialogueModel> dialogue;
    std::function<void()> onDialogueEnded;
    Ref<Panel> panel;
    Tween idleTween;
    Tween dialogSequence;
    Tween updateTween;
};
