/*
 * Picks the sprite for a thought and passes it to the dialog system with its place, and cancels
 * the thought when the component is destroyed.
 */
#include "game/dialogue/thought_bubble.h"

#include "engine/scene/scene_template.h"
#include "game/dialogue/detective_dialog_system.h"

REGISTER_COMPONENT(ThoughtBubble);

void ThoughtBubble::Read(const Data& data) {
    data.Read("thoughtSprites", thoughtSprites);
    data.Read("thoughtBubblePosition", thoughtBubblePosition);
}

void ThoughtBubble::Show(ThoughtState state, std::function<void()> onResolved) {
    thoughtState = state;
    // None has no picture: Clue (1) takes sprite 0, while None gives -1 and goes to the immediate
    // callback, as does a state beyond the list.
    const int index = static_cast<int>(state) - 1;
    if (index >= 0 && index < std::ssize(thoughtSprites)) {
        DetectiveDialogSystem::Instance()->ShowThoughtBubble(thoughtSprites[index], state,
                                                             thoughtBubblePosition->Position(), std::move(onResolved));
    } else if (onResolved) {
        onResolved();
    }
}

void ThoughtBubble::OnDestroy() {
    const Ref<DetectiveDialogSystem> system = DetectiveDialogSystem::Instance();
    if (system && thoughtState != ThoughtState::None) system->CancelThought();
}
