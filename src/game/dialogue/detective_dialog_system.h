#pragma once

#include <functional>
#include <string>

#include "engine/core/task.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "game/dialogue/snapshot_event.h"
#include "game/dialogue/thought_state.h"

class DialogBoxView;
class ThoughtBubbleView;

/// The one way to show the detective's thoughts and text box.
class DetectiveDialogSystem : public Singleton<DetectiveDialogSystem> {
public:
    /// The text box has closed.
    SnapshotEvent OnDialogueEnded;

    void ShowThoughtBubble(Sprite picture, ThoughtState state, Vec3 worldPosition, std::function<void()> onResolved);
    /// For leaving a level: ends a thought without calling back.
    void CancelThought();
    /// Any click or Interact press closes the box, after a moment.
    void ShowDialog(std::string text, float duration);

    void Read(const Data& data) override;

private:
    Task<> ListenForDismissal();
    void StopListening();
    void Dismiss();

    Ref<DialogBoxView> dialogBoxView;
    Ref<ThoughtBubbleView> thoughtBubbleView;
    Task<> dismissalRoutine;
};
