/*
 * Plays through a level's things as a player would, using one after the other until none is left
 * or the requested number is reached. Explore alternates between waiting for control and using the
 * next thing, and both waits call Answer, which presses on through conversations and the dialog
 * about collected clues. The wait conditions therefore act on the game as well as test it.
 * Progress is measured by the level state's count of completed interactions.
 */
#include <limits>

#include "engine/core/application.h"
#include "engine/scene/scene.h"
#include "game/controls/input_manager.h"
#include "game/dialogue/conversation_view.h"
#include "game/exploration/hidden_objects.h"
#include "game/exploration/interaction_state_manager.h"
#include "game/exploration/player_controlled.h"
#include "playtest/command.h"
#include "playtest/driver.h"

namespace Playtest {
namespace {

/// Longer than the game ignores presses for, and than a found sticker takes to offer its item.
constexpr double PAUSE_SECONDS = 0.8;

std::size_t CompletedCount() {
    return InteractionStateManager::Instance()->CurrentLevelState().completedInteractions.size();
}

/// Gets one step further through whatever waits for the player. Answers whether there was anything.
bool Answer(Driver& driver) {
    // An open conversation is answered before the dialog. Each call gives at most one press, and
    // the callers' polling repeats it.
    const Ref<ConversationView> conversation = Scene::FindFirst<ConversationView>();
    const Target keepLooking("CluesCollected/NoBtn");
    if (conversation && conversation->IsOpen()) {
        driver.Hands->Tap(Screen::Size() / 2.0f);
    } else if (keepLooking.IsVisible()) {
        driver.Hands->IsGamepad() ? driver.Hands->PressButton("buttonEast") : driver.Hands->Click(keepLooking);
    } else {
        return false;
    }
    return true;
}

void WaitForControl(Driver& driver) {
    driver.WaitWhile([&]() -> Obstacle {
        // Answering comes first, so the checks below are reached only in a poll that had nothing
        // to answer. The player is tested for null before its state is asked.
        if (Answer(driver)) return "a conversation or dialog does not end";
        const Ref<PlayerControlled> player = Scene::FindFirst<PlayerControlled>();
        if (!player) return "no level is being played";
        if (!player->CanMove() || player->IsInteracting()) return "the detective is not free to move";
        if (InputManager::Instance()->CurrentMap() != CurrentActionMap::Gameplay) return "the scene is not heard";
        return std::nullopt;
    });
    driver.StepSeconds(PAUSE_SECONDS);
}

/// What needs no walk comes first: the camera may be zoomed in on it, and show nothing else.
Ref<SceneObject> NextThing() {
    // Two passes over all things: false takes those that need no walk, true the others. Hidden
    // objects come after both.
    for (const bool walked : {false, true}) {
        for (const Ref<Interactable>& thing : Scene::FindAll<Interactable>()) {
            const bool isOffered = thing->IsActiveAndEnabled() && thing->CanInteract();
            if (isOffered && thing->ShouldPathToInteractionPoint() == walked) return &thing->Object();
        }
    }
    for (const Ref<HiddenObject>& hidden : Scene::FindAll<HiddenObject>()) {
        if (hidden->Get<Collider>()->IsActiveAndEnabled()) return &hidden->Object();
    }
    return nullptr;
}

void Use(Driver& driver, SceneObject& thing) {
    // Copied before the click, after which the thing itself is not touched again.
    const std::string name = thing.Name;
    if (const auto controller = thing.Get<InteractionController>()) {
        driver.WaitUntil([&] { return controller->IsEnabled(); }, name + " is never ready");
    }
    // Taken before the click, so that what the click completes is counted as new.
    const std::size_t before = CompletedCount();
    driver.Hands->Click(Target(thing));
    // Answer runs first in each poll, so the wait goes on while there is still something to press
    // through. With 4 completed before, it ends when nothing is waiting and the count is at least
    // 5.
    driver.WaitUntil([&] { return !Answer(driver) && CompletedCount() > before; },
                     "using " + name + " completed nothing");
    driver.StepSeconds(PAUSE_SECONDS); // for a dialog that this has brought up
}

void Explore(Driver& driver, const Arguments& arguments) {
    WaitForControl(driver);
    // Without COUNT the limit is the largest int, so in practice the loop ends when nothing is
    // left. Running out before COUNT is no failure.
    for (int left = arguments.Has(0) ? arguments.Integer(0) : std::numeric_limits<int>::max(); left > 0; --left) {
        // Searched for anew each time, because using one thing may change what is on offer.
        const Ref<SceneObject> thing = NextThing();
        if (!thing) return;
        Use(driver, *thing);
        WaitForControl(driver);
    }
}

const Commands COMMANDS{
    {"explore [COUNT]", "uses everything in the scene that is on offer or hidden, or only that many things", Explore},
};

} // namespace
} // namespace Playtest
