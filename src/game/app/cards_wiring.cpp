/*
 * Joins events of the level and the game flow to the views and the tutorial system that react to
 * them, so that neither side has to know the other. Read fetches the references from the scene's
 * data, and Start uses them to subscribe. Most events are passed on at once; only the report of a
 * tutorial interaction is held back, by a coroutine.
 */
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_template.h"
#include "game/dialogue/conversation_system.h"
#include "game/exploration/interaction_controller.h"
#include "game/exploration/interaction_results.h"
#include "game/exploration/level_events.h"
#include "game/exploration/tutorial_interaction_reporter.h"
#include "game/flow/game_manager.h"
#include "game/hud/mission_view.h"
#include "game/hud/tallowmere_view.h"
#include "game/hud/tutorial_system.h"
#include "game/level/case_system.h"

/// Beside the tutorial system: tells it, the missions panel and the newspaper what happens in a level.
class CardsWiring : public Component {
public:
    void Read(const Data& data) override {
        data.Read("gameManager", gameManager);
        data.Read("tallowmereView", tallowmereView);
        data.Read("missionView", missionView);
    }

protected:
    void Start() override {
        gameManager->OnCaseCompleted.Add(this, [this](int index) {
            // The event carries just an index, so the case itself is looked up in the library for
            // the view.
            tallowmereView->ShowView(*CaseSystem::Instance()->CaseLibrary()->GetCase(index));
        });
        MissionStageResult::OnMissionStageResult.Add(
            this, [this](const MissionData& mission, int) { missionView->OnMissionStageResult(mission); });

        // A plain pointer, since the handlers below are registered with the tutorial system as
        // their owner instead of this component.
        TutorialSystem* tutorials = Get<TutorialSystem>();
        TutorialInteractionReporter::OnReport.Add(this, &CardsWiring::ReportAfterTheOpening);
        InteractionController::OnAnyInteractionStart.Add(tutorials, &TutorialSystem::OnAnyInteractionStart);
        Connect(tutorials, TutorialType::HiddenObject, LevelEvents::OnShowHiddenObjectTutorial,
                LevelEvents::OnHideHiddenObjectTutorial);
        Connect(tutorials, TutorialType::Sticker, LevelEvents::OnShowStickerTutorial,
                LevelEvents::OnHideStickerTutorial);
    }

private:
    // The hand must not ask for a press that the level's opening conversation would take.
    Task<> ReportAfterTheOpening(Vec3 position) {
        // Waits one frame before the first look, so a conversation that begins in the same frame
        // as the report is noticed too. After that it looks once a frame until the conversation is
        // over. The position is taken by value because the coroutine outlives the call that
        // started it.
        do {
            co_await NextFrame();
        } while (ConversationSystem::Instance()->IsConversationOn());
        Get<TutorialSystem>()->OnTutorialInteractionReport(position);
    }

    static void Connect(TutorialSystem* tutorials, TutorialType type, Event<Vec3>& show, Event<>& hide) {
        // Copies the pointer and the type: both are parameters that end with Connect, while the
        // handlers run later.
        show.Add(tutorials, [=](Vec3 position) { tutorials->ShowTutorial(type, position); });
        hide.Add(tutorials, [=] { tutorials->HideTutorial(type); });
    }

    Ref<GameManager> gameManager;
    Ref<TallowmereView> tallowmereView;
    Ref<MissionView> missionView;
};

REGISTER_COMPONENT(CardsWiring);
