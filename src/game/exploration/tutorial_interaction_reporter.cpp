#include "game/exploration/tutorial_interaction_reporter.h"

#include "engine/scene/scene_template.h"
#include "game/exploration/interaction_controller.h"
#include "game/exploration/level_events.h"
#include "game/puzzle/flag_system.h"
#include "game/saving/lasting_flags.h"

REGISTER_COMPONENT(TutorialInteractionReporter);

void TutorialInteractionReporter::Read(const Data& data) {
    data.Read("interactionController", interactionController);
}

void TutorialInteractionReporter::Awake() {
    LevelEvents::OnLevelLoaded.Add(this, &TutorialInteractionReporter::Report);
}

Task<> TutorialInteractionReporter::Report() {
    co_await NextFrame(); // by then the controller has heard of the load too
    if (interactionController->IsAvailable()) {
        OnReport(Object().Position());
    } else {
        // The player has used this object before, and needs no showing.
        SetFlagForGood(FlagKeys::INTERACTION_TUTORIAL_SHOWN);
    }
}
