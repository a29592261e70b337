/*
 * Drives the shipped controls with made-up device reports and checks which actions they perform. A
 * test first requests an action map, then reports keys, buttons, sticks or pointers, and reads the
 * result with Performed, which runs a frame and empties the record. Device state outlives a frame:
 * a key or stick that is not released stays held for the steps that follow. The last two tests
 * look at the generated action collection itself: its callbacks and its lookups.
 */
#include "controls/controls_test.h"
#include "engine/input/interface_input.h"

namespace {

using ActionsTest = ControlsTest;

TEST_F(ActionsTest, APressWithinOneFrameSwitchesTheSchemeAndActsOnce) {
    // The order of the rows matters, since the scheme carries over from one to the next: the keys
    // "e" and "escape" are expected to leave it at Touch only because a touch came before. Click
    // appears twice for a pointer, once for the press and once for the release. Pointer 0 is the
    // mouse, pointer 2 a finger.
    const struct {
        std::function<void()> Press;
        std::string Scheme;
        Names InUi, InGameplay;
    } cases[] = {
        {[] { TapButton("buttonSouth"); }, "Gamepad", {"Submit", "Yes", "Skip"}, {"Interact"}},
        {[] { TapButton("buttonEast"); }, "Gamepad", {"Cancel", "Restart", "No"}, {}},
        {[] { TapButton("buttonNorth"); }, "Gamepad", {"CloseTable"}, {"OpenTable"}},
        {[] { TapKey("q"); }, "Keyboard&Mouse", {"Tab", "Previous"}, {"Previous"}},
        {[] { TapKey("escape"); }, "Keyboard&Mouse", {"Cancel"}, {"Pause"}},
        {[] {
             TapPointer(0, {5, 5});
         },
         "Keyboard&Mouse",
         {"Click", "Skip", "Click"},
         {"Click", "Interact", "Click"}},
        {[] {
             TapPointer(2, {5, 5});
         },
         "Touch",
         {"Click", "Skip", "Click"},
         {"Click", "Interact", "Click"}},
        // The touch scheme keeps the keyboard, but only for its own bindings and for those of no scheme.
        {[] { TapKey("e"); }, "Touch", {"Tab"}, {}},
        {[] { TapKey("escape"); }, "Touch", {"Cancel"}, {"Pause"}},
        {[] { TapButton("trigger", {DeviceKind::Joystick}); }, "Joystick", {"Submit"}, {}},
    };
    // The second round starts from the joystick that ended the first. Some rows perform nothing in
    // Gameplay, yet the scheme must still switch, as with the joystick's trigger after Touch.
    for (const auto map : {CurrentActionMap::UI, CurrentActionMap::Gameplay}) {
        Request(map);
        for (const auto& each : cases) {
            SCOPED_TRACE(&each - cases);
            each.Press();
            EXPECT_EQ(Performed(), map == CurrentActionMap::UI ? each.InUi : each.InGameplay);
            EXPECT_EQ(playerInput->CurrentControlScheme(), each.Scheme);
            EXPECT_EQ(input->IsGamepad(), each.Scheme == "Gamepad");
        }
    }
}

TEST_F(ActionsTest, AButtonHeldThroughAMapSwitchDoesNotActAgain) {
    Request(CurrentActionMap::UI);
    Devices::ReportKey("escape", true);
    EXPECT_EQ(Performed(), Names{"Cancel"});
    Request(CurrentActionMap::Gameplay);
    // Escape is bound to Cancel in one map and to Pause in the other, so counting this as a new
    // press would pause the game straight after the interface is left.
    Devices::ReportKey("escape", true); // the key repeats
    EXPECT_EQ(Performed(), Names{});
}

TEST_F(ActionsTest, ATremblingTriggerPressesOnceAndADriftingStickNotAtAll) {
    Request(CurrentActionMap::UI);
    // Too small a push to perform anything or to make the gamepad the current scheme.
    HoldStick({0.2f, 0});
    EXPECT_EQ(Performed(), Names{});
    EXPECT_FALSE(input->IsGamepad());

    HoldStick({0, 0});
    // 0.6 is the press. 0.45 is not yet a release, so 0.55 is no second press, and Hint is
    // performed once.
    for (const float value : {0.3f, 0.6f, 0.45f, 0.55f}) Devices::ReportButton(FIRST_GAMEPAD, "rightTrigger", value);
    HoldStick({0.1f, 0});
    EXPECT_EQ(Performed(), Names{"Hint"});
}

TEST_F(ActionsTest, NavigationRepeatsWhileHeldAndEndsWithTheMap) {
    // Counts the frames in which navigation moves down, so a held direction that waits or pauses
    // adds nothing.
    const auto movesIn = [this](int frames) {
        int moves = 0;
        for (; frames > 0; --frames) {
            Step();
            moves += InterfaceInput::Navigation().Move == NavigationDirection::Down;
        }
        return moves;
    };
    Request(CurrentActionMap::UI);
    TapButton("dpad/down");
    // A tap that ends within its frame still gives its one move, and does not repeat.
    EXPECT_EQ(movesIn(60), 1);

    HoldStick({0, -1});
    EXPECT_EQ(movesIn(10), 1);
    // Turning to the diagonal still counts as down and gives no new move of its own. The first
    // repeat comes more than 28 frames after the push; after that there are about 9 in 60 frames.
    HoldStick({0.7f, -0.7f});
    EXPECT_EQ(movesIn(18), 0);
    EXPECT_NEAR(movesIn(60), 9, 1);

    input->DisableInput();
    // The stick is still held down here as well, and neither it nor the key may move anything.
    TapKey("downArrow");
    EXPECT_EQ(movesIn(60), 0);
}

TEST_F(ActionsTest, CallbacksHearAllThreePhasesOnce) {
    struct Recorder : IGameplayActions {
        std::vector<InputActionPhase> Phases;
        void OnInteract(const CallbackContext& context) override { Phases.push_back(context.Phase); }
        void OnOpenTable(const CallbackContext&) override {}
        void OnPrevious(const CallbackContext&) override {}
        void OnNext(const CallbackContext&) override {}
        void OnPause(const CallbackContext&) override {}
    } replaced, removed, kept;

    Request(CurrentActionMap::Gameplay);
    input->Gameplay().AddCallbacks(&replaced);
    // SetCallbacks drops those added before, so "replaced" hears nothing. Adding "kept" a second
    // time must not register it twice, or each phase would be recorded double.
    input->Gameplay().SetCallbacks(&kept);
    input->Gameplay().AddCallbacks(&kept);
    input->Gameplay().AddCallbacks(&removed);
    input->Gameplay().RemoveCallbacks(&removed);
    TapKey("space");
    Step();

    using enum InputActionPhase;
    // One tap within a single frame runs through all three phases, in this order.
    EXPECT_THAT(kept.Phases, testing::ElementsAre(Started, Performed, Canceled));
    EXPECT_THAT(replaced.Phases, testing::IsEmpty());
    EXPECT_THAT(removed.Phases, testing::IsEmpty());
}

TEST_F(ActionsTest, ActionsAndBindingsAreFound) {
    GameInputActions actions;
    EXPECT_EQ(actions.FindAction("928d61ee-ada6-4edf-815a-8e58ccb9123e"), &actions.UI().Validate());
    EXPECT_EQ(actions.FindAction("Gameplay/Pause"), &actions.Gameplay().Pause());
    EXPECT_THROW(actions.FindAction("General/Pause", true), std::out_of_range);
    // The same action of another instance does not belong to this collection: membership goes by
    // object, not by name.
    EXPECT_FALSE(actions.Contains(&input->UI().Pause()));
    EXPECT_EQ(actions.XRScheme().Requirements.at(0).DevicePath, "<XRController>");

    InputAction* action = nullptr;
    // Answers a number and sets the action through its second argument.
    EXPECT_EQ(actions.FindBinding({.Path = "<Keyboard>/t"}, action), 1);
    EXPECT_EQ(action, &actions.UI().CloseTable());
}

} // namespace
