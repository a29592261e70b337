/*
 * Checks the hand and text that guide the player: where they point, and when they hide, return or
 * end. The tests raise the events of the gameplay and pause views by hand and watch how the
 * tutorial system answers, so no level is loaded. Positions are compared in panel units, which
 * stay 1920 by 1080 when the window is smaller.
 */
#include "cards_fixture.h"
#include "engine/scene/camera.h"
#include "game/hud/gameplay_view.h"
#include "game/hud/tutorial_system.h"
#include "game/menus/pause_view.h"

namespace {

using enum TutorialType;

class TutorialTest : public CardsTest {
protected:
    TutorialTest()
        : CardsTest(R"({"template": "scenes/main/gameplay.json"},
            {"name": "PauseView", "components": {
                "UiDocument": {"source": "ui/pause.xml", "panelSettings": "ui/panels.json#default"}, "PauseView": {}}},
            {"components": {"TutorialSystem":
                {"tutorialView": "TutorialView", "pauseView": "PauseView", "gameplayView": "GameplayView"}}},)") {}

    /// Where the hand points, in its panel.
    Vec2 Spot() {
        // Two frames let the hand follow its target and the layout settle before it is measured.
        Step(2);
        return Find(".spot")->WorldBound().Center();
    }

    TutorialSystem& tutorials = View<TutorialSystem>();
    GameplayView& gameplay = View<GameplayView>();
    PauseView& pause = View<PauseView>();
    const Ref<Element> hand = Find("DragHand");
    const Ref<Label> text = Find<Label>("TutorialLabel");
};

TEST_F(TutorialTest, PointsAtTheWorldOnAnyScreenAndLeavesNothingOfTheTutorialBefore) {
    host.Size = {960, 540};
    Step(2);
    tutorials.ShowTutorial(HiddenObject, {5, 2.5f, 0});
    // At camera size 5 a world unit is 1080 / 10 = 108 panel units. The point (5, 2.5) thus lies
    // 540 right of the centre and 270 above it, and the hand sits 20 lower.
    EXPECT_EQ(Spot(), Vec2(960 + 540, 270 + 20));
    EXPECT_TRUE(text->HasClass("tutorial-text-right"));
    // Twice the size halves the scale to 54, so the offsets become 270 and 135, and 540 - 135 =
    // 405. The hand has to follow a camera that changes while it is shown.
    Camera::Main()->OrthographicSize = 10;
    EXPECT_EQ(Spot(), Vec2(960 + 270, 405 + 20));
    StepSeconds(0.6);
    EXPECT_THAT(hand->Classes(), testing::ElementsAre("hidden-object", "clicking"));

    tutorials.ShowTutorial(Sticker, {0, 0, 0});
    // Hiding a tutorial that is not the current one must leave the current one alone.
    tutorials.HideTutorial(HiddenObject);
    EXPECT_TRUE(hand->IsShown());
    EXPECT_FALSE(text->HasClass("tutorial-text-right"));
    EXPECT_THAT(hand->Classes(), testing::ElementsAre("sticker"));

    pause.OnLevelSelect();
    // Leaving for the level select fades the hand out. Its classes must go too, or they would
    // style the next tutorial.
    StepSeconds(0.7);
    EXPECT_FALSE(hand->IsShown());
    EXPECT_THAT(hand->Classes(), testing::IsEmpty());
}

TEST_F(TutorialTest, TheFirstHandComesOnceEverAndKeepsOffTheTable) {
    tutorials.OnTutorialInteractionReport({0, 0, 0});
    gameplay.OnShowTable();
    EXPECT_FALSE(hand->IsShown());
    gameplay.OnCloseTable();
    // The hand waits after the table closes: it is still hidden at 0.2 s and back by 0.4 s.
    StepSeconds(0.2);
    EXPECT_FALSE(hand->IsShown());
    StepSeconds(0.2);
    EXPECT_TRUE(hand->IsShown());

    // Ended while it was waiting to come back.
    gameplay.OnShowTable();
    gameplay.OnCloseTable();
    // An interaction ends the tutorial even during that wait. Neither the pending return nor a new
    // report may bring the hand back.
    tutorials.OnAnyInteractionStart();
    tutorials.OnTutorialInteractionReport({0, 0, 0});
    StepSeconds(1);
    EXPECT_FALSE(hand->IsShown());
}

TEST_F(TutorialTest, NoHandPointsThroughTheTableAtTheScene) {
    // Both kinds point at something in the scene, which the open table would cover.
    for (const TutorialType type : {HiddenObject, Sticker}) {
        tutorials.ShowTutorial(type);
        gameplay.OnShowTable();
        EXPECT_FALSE(hand->IsShown());
    }
}

TEST_F(TutorialTest, ComesBackAfterAPauseUnlessItsTableHasClosed) {
    // Confirmation and paging belong to the table, so once it has closed there is nothing left to
    // point at. The sticker hand is in the scene and returns on resuming.
    for (const auto& [type, comesBack] : {std::pair{Sticker, true}, {Confirmation, false}, {CluePaging, false}}) {
        tutorials.ShowTutorial(type);
        gameplay.OnCloseTable();
        gameplay.OnPause();
        EXPECT_FALSE(hand->IsShown());
        pause.OnResume();
        EXPECT_EQ(hand->IsShown(), comesBack);
    }
}

TEST_F(TutorialTest, ThePagingHandFollowsItsButton) {
    const Ref<Element> button =
        Show(R"(<Element name="Pager" style="width: 100px; height: 60px; left: 600px; top: 900px"/>)")->Find("Pager");
    tutorials.ShowCluePagingTutorial(button);
    // The button's centre is at 650, 930, and the hand sits 30 to the right of it. Moving the
    // button by 100 moves the hand by 100.
    EXPECT_EQ(Spot(), Vec2(680, 930));
    button->SetStyle(Style::Left, Px(700));
    EXPECT_EQ(Spot(), Vec2(780, 930));
    // The text stays left of the button, whose left edge is now at 700.
    EXPECT_LT(text->WorldBound().XMax(), 700);
    button->Remove();
    // With the button gone the hand keeps its last place, with no jump and no failure.
    EXPECT_EQ(Spot(), Vec2(780, 930));
}

} // namespace
