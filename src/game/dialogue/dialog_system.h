#pragma once

#include "engine/scene/component.h"
#include "game/dialogue/dialogue_model.h"
#include "game/dialogue/snapshot_event.h"

class DialogView;
class InteractionBubbleView;

/// The one way to show a speech bubble. It chooses between the text bubble and the picture bubble.
class DialogSystem : public Singleton<DialogSystem> {
public:
    /// A dialogue calls the handlers that were here when it was shown, even those removed since.
    SnapshotEvent OnDialogueEnded;

    /// The bubble goes by itself when the dialogue is over. An empty dialogue is over at once.
    void ShowDialog(Asset<CharacterData> speaker, Asset<DialogueModel> dialogue, Vec3 worldPosition);
    /// Cuts short whatever is shown, without calling the handlers.
    void HideDialog();

    void Read(const Data& data) override;

private:
    Ref<DialogView> dialogView;
    Ref<InteractionBubbleView> interactionBubbleView;
    /// Whether pictures are being shown.
    bool isDialogRunning = false;
};
