/*
 * Checks how the input manager switches action maps and where it believes the pointer to be. A
 * request turns the old map off at once, turns the new one on a frame later and tells its
 * listeners a frame after that, which is why the fixture's Request runs two frames. Positions are
 * in pixels from the lower left corner of a 1920 by 1080 picture.
 */
#include "controls/controls_test.h"
#include "engine/scene/canvas/canvas.h"
#include "engine/scene/canvas/layout_rect.h"

namespace {

using enum CurrentActionMap;
using InputManagerTest = ControlsTest;

TEST_F(InputManagerTest, ARequestLeavesAGapAndThenTellsOfTheDevice) {
    Request(UI);
    int notifications = 0;
    input->OnInputChanged.Add(this, [&] { ++notifications; });
    // Asking for the map that is already on completes at once and tells nobody, as the counts
    // below confirm.
    EXPECT_TRUE(input->RequestInput(UI).HasSucceeded());

    const Task<> request = input->RequestInput(Gameplay);
    // Between the maps only General is on, so a press in this gap reaches neither of the others.
    EXPECT_TRUE(input->General().IsEnabled());
    EXPECT_FALSE(input->UI().IsEnabled() || input->Gameplay().IsEnabled());
    Step();
    EXPECT_TRUE(input->Gameplay().IsEnabled());
    EXPECT_EQ(notifications, 0);
    Step();
    EXPECT_EQ(notifications, 1);
    EXPECT_TRUE(request.HasSucceeded());
}

TEST_F(InputManagerTest, OfOverlappingRequestsTheLastWinsAndAllComplete) {
    for (const CurrentActionMap last : {UI, None, Gameplay}) {
        // Each round starts with neither map on, so nothing is left from the last.
        input->DisableInput();
        // The list is evaluated from left to right with no frame between, so the third request is
        // the last. The two it overtakes still have to complete, or whoever awaits them would
        // hang.
        const Task<> requests[] = {input->RequestInput(UI), input->RequestInput(Gameplay), input->RequestInput(last)};
        Step(2);
        EXPECT_EQ(input->UI().IsEnabled(), last == UI);
        EXPECT_EQ(input->Gameplay().IsEnabled(), last == Gameplay);
        for (const Task<>& request : requests) EXPECT_TRUE(request.HasSucceeded());
    }
}

TEST_F(InputManagerTest, APressIsHeardAtItsOwnPosition) {
    Instantiate(R"({"position": [1, 0, -10], "components": {"Camera": {}}})");
    Request(Gameplay);
    Vec2 heardAt{0, 0};
    input->Gameplay().Interact().Performed.Add(this, [&] { heardAt = input->CurrentPosition(); });

    // Pointers take turns, and two presses return to a position used before, so a position left
    // over from the other pointer would show.
    const std::pair<int, Vec2> presses[] = {
        {1, {10, 20}}, {2, {900, 900}}, {0, {960, 1080}}, {1, {10, 20}}, {0, {960, 1080}}};
    for (const auto& [pointerId, position] : presses) {
        TapPointer(pointerId, position);
        Step();
        EXPECT_EQ(heardAt, position);
    }
    // The last press was at the middle of the top edge: x is that of the camera, 1, and y lies 5
    // above it.
    EXPECT_LT(Distance(input->CurrentWorldPosition(), {1, 5, 0}), 0.001f);
}

TEST_F(InputManagerTest, TheGamepadCursorMovesOnlyWhileExploringAndNeverJumps) {
    const auto canvas = Scene::Find("CursorCanvas")->Get<Canvas>();
    Request(Gameplay);
    EXPECT_FALSE(canvas->IsEnabled());

    HoldStick({1, 0});
    Step(61);
    EXPECT_TRUE(canvas->IsEnabled());
    // The cursor starts in the middle, at 960, and covers 500 pixels in about 60 frames.
    EXPECT_LT(Distance(input->CurrentPosition(), {1460, 540}), 0.1f);

    Request(UI);
    // The stick stays pushed all this time, but the cursor may not move in the interface.
    StepSeconds(2);
    EXPECT_FALSE(canvas->IsEnabled());
    Request(Gameplay);
    Step();
    // The tolerance allows for the few frames since the switch, at about 8 pixels each.
    EXPECT_NEAR(input->CurrentPosition().x, 1460, 20);

    StepSeconds(2);
    // Stops at the right edge instead of running out of the picture.
    EXPECT_EQ(input->CurrentPosition(), Vec2(1920, 540));
    EXPECT_LT(Distance(Scene::Find("Cursor")->Get<LayoutRect>()->ScreenPosition(), {1920, 540}), 0.1f);

    input->Object().Destroy();
    Step(2); // nothing reaches the destroyed strategy
}

TEST_F(InputManagerTest, WithoutAPlayerInputOnlyTheMapsSwitch) {
    input->Object().Destroy();
    // Lets the destruction take effect before a second manager appears.
    Step();
    input = Instantiate(R"({"components": {"InputManager": {}}})")->Get<InputManager>();
    // Without a PlayerInput there is no device to tell of, so any call is a failure.
    input->OnInputChanged.Add(this, [] { ADD_FAILURE(); });
    Request(UI);
    TapPointer(0, {5, 5});
    Step();
    EXPECT_TRUE(input->UI().IsEnabled());
    EXPECT_EQ(input->CurrentPosition(), Vec2(0));
}

} // namespace
