/*
 * Plays the first level through simulated presses and checks what is recorded, shown and raised.
 * Each test calls LoadLevel, which resumes from Record(), then uses things by name and waits for
 * them to finish. Tests that load again keep the fixture's clue and hint totals, while the record
 * decides which interactions are done. Assigning Record() before a load therefore chooses the
 * starting point.
 */
#include "engine/scene/animator.h"
#include "exploration/exploration_test.h"
#include "game/dialogue/interaction_bubble_view.h"
#include "game/exploration/camera_system.h"
#include "game/exploration/pathing.h"
#include "game/exploration/tutorial_interaction_reporter.h"
#include "game/puzzle/flag_system.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

using LevelTest = ExplorationTest;

// The order matters: "Cat/Revealed" is inactive until "Cat" has been used. A name listed twice has
// two interactions to play, one for each use.
constexpr const char* EVERYTHING[] = {"Drummer",    "Napkin",     "Cat",          "Cat/Revealed", "Musician",
                                      "PawPrint2",  "Setlist",    "Musician",     "Sticker",      "Sticker/Revealed",
                                      "Technician", "Technician", "OutlineRemark"};

TEST_F(LevelTest, ResumingAfterEveryStepLosesAndRepeatsNothing) {
    for (const char* name : EVERYTHING) {
        LoadLevel();
        // Press goes through the camera as it stands, so each step starts from the full view.
        CameraSystem::Instance()->ZoomOut(CameraSystem::DEFAULT_SPEED, true, true);
        Step();
        const std::size_t before = Record().completedInteractions.size();
        Use(name);
        ASSERT_EQ(Record().completedInteractions.size(), before + 1) << name;
    }
    LoadLevel();
    for (const auto& config : level->InteractionRequirements().Get()) {
        EXPECT_TRUE(Progress().IsInteractionCompleted(config->Id())) << config->Id();
    }
    // With everything completed, no press may start an interaction again.
    for (const char* name : EVERYTHING) {
        Press(name);
        EXPECT_FALSE(Player().IsInteracting()) << name;
        StepSeconds(0.2);
    }
    // One entry for each clue: a clue repeated by any of the reloads would make the list longer
    // and fail.
    EXPECT_THAT(clues, UnorderedElementsAre(0, 1, 2, 3));
    EXPECT_EQ(hints, level->HintsInLevel());
}

TEST_F(LevelTest, TheDetectiveWalksThereTurnsAndIsDeafToPressesMeanwhile) {
    LoadLevel();
    const SceneObject& detective = Player().Object();
    Press("Technician");
    StepSeconds(0.3);
    EXPECT_EQ(detective.Get<Animator>()->CurrentState(), "Walk");
    EXPECT_TRUE(Find("Player/Back")->Get<SpriteRenderer>()->IsEnabled());

    // He is still on his way to the technician, so this press is ignored and Use merely waits for
    // that first interaction to end. Hence the single clue and his place at the technician's
    // stand.
    Use("Drummer");
    EXPECT_THAT(clues, ElementsAre(1));
    EXPECT_LT(Distance(detective.Position(), Find("Technician/Stand")->Position()), 0.01);
    EXPECT_EQ(detective.Get<Animator>()->CurrentState(), "Idle");
    EXPECT_FALSE(Find("Technician/Indicator")->Get<SpriteRenderer>()->IsEnabled());
    EXPECT_TRUE(Find("Drummer/Indicator")->Get<SpriteRenderer>()->IsEnabled());
}

TEST_F(LevelTest, WithoutAPathHeWalksStraightThere) {
    LoadLevel();
    scene->Get<PathingSystem>()->ClearPaths();
    Use("OutlineRemark");
    // The missing path is logged once, and the interaction still completes.
    EXPECT_EQ(TestLog::Take("not found"), 1);
    EXPECT_TRUE(Progress().IsInteractionCompleted("remark_outline"));
    EXPECT_FALSE(Scene::FindFirst<InteractionBubbleView>()->IsVisible());
}

TEST_F(LevelTest, AStickerIsFoundOnceZoomsInAndShowsItsTutorialOnce) {
    int tutorials = 0;
    LevelEvents::OnShowStickerTutorial.Add(this, [&] { ++tutorials; });
    LoadLevel();
    EXPECT_FALSE(Find("Cat/Revealed")->IsActive());

    Use("Cat");
    EXPECT_FALSE(Find("Cat")->Get<Collider>()->IsEnabled());
    EXPECT_TRUE(CameraSystem::Instance()->isZoomedIn());
    Use("Cat/Revealed");
    EXPECT_FALSE(CameraSystem::Instance()->isZoomedIn());
    EXPECT_TRUE(Find("Sticker/Marker")->IsActive());

    Use("Sticker");
    EXPECT_FALSE(Find("Sticker/Marker")->IsActive());
    EXPECT_EQ(tutorials, 1);
}

TEST_F(LevelTest, TutorialsPointOnlyAtWhatIsStillToDo) {
    int firstSteps = 0;
    int searches = 0;
    TutorialInteractionReporter::OnReport.Add(this, [&] { ++firstSteps; });
    LevelEvents::OnShowHiddenObjectTutorial.Add(this, [&] { ++searches; });
    LoadLevel();
    Use("Setlist");
    EXPECT_EQ(firstSteps, 1);
    EXPECT_EQ(searches, 1);

    FlagSystem::Initialize();
    // Completed interactions come first, unlocked ones second. With the drummer and the sticker
    // already done, the same use of the setlist must leave both counts at 1.
    Record() = {{"talk_drummer_1", "find_sticker"}, {}};
    LoadLevel();
    Use("Setlist");
    EXPECT_EQ(firstSteps, 1);
    EXPECT_EQ(searches, 1);
    EXPECT_TRUE(FlagSystem::HasFlag(FlagKeys::INTERACTION_TUTORIAL_SHOWN));
}

TEST_F(LevelTest, LeavingAtAnyMomentLeavesNothingBehind) {
    const std::pair<const char*, double> moments[] = {
        {"Technician", 0.5}, {"Drummer", 1.5}, {"Sticker", 0.3}, {"Napkin", 2}};
    // Each moment breaks off an interaction at a different stage by loading over it.
    for (const auto& [name, seconds] : moments) {
        Record() = {};
        LoadLevel();
        Press(name);
        StepSeconds(seconds);

        // Cleared again, since the interrupted run may have recorded something. The five seconds
        // below give any leftover callback time to show itself.
        Record() = {};
        LoadLevel();
        StepSeconds(5);
        EXPECT_THAT(Record().completedInteractions, ElementsAre()) << name;
        EXPECT_FALSE(Player().IsInteracting() || CameraSystem::Instance()->isZoomedIn()) << name;
    }
}

} // namespace
