/*
 * Checks how SDL events become the game's own device reports and, through the shipped controls,
 * actions. Send puts an event into SDL's queue, and Pump drains that queue into SdlDevices and
 * runs a frame, answering what was performed. Virtual devices raise their events while the queue
 * is polled, so they too need a Pump after each change. SDL counts y from the top and the game
 * from the bottom, so the expected positions are turned over.
 */
#include <SDL.h>

#include "controls/controls_test.h"

namespace {

/// Events go through SDL's own queue; gamepads and joysticks are SDL's virtual ones.
class SdlDevicesTest : public ControlsTest {
protected:
    void SetUp() override {
        // No window has the focus in a test, and SDL would otherwise hold back joystick events.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // A failed ASSERT in SetUp keeps the test body from running.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        Request(CurrentActionMap::UI);
    }
    void TearDown() override {
        // The devices must be closed while the subsystem that owns them is still up.
        devices.CloseAll();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    Names Pump() {
        // Empties the whole queue, so events that SDL adds by itself are translated too.
        for (SDL_Event event; SDL_PollEvent(&event);) devices.Translate(event);
        return Performed();
    }
    Names Send(SDL_Event event) {
        SDL_PushEvent(&event);
        return Pump();
    }

    SdlDevices devices;
};

TEST_F(SdlDevicesTest, KeyboardAndMouse) {
    EXPECT_EQ(Send({.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_RETURN, SDLK_RETURN}}}), Names{"Submit"});
    // On a French keyboard this key types an ampersand; the binding goes by the key's place, not
    // by its character.
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_1, SDLK_AMPERSAND}}});
    EXPECT_TRUE(Devices::WasPressedThisFrame("<Keyboard>/1"));
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_F5, SDLK_F5}}});
    EXPECT_EQ(Devices::KeySamples().at(0).Key, "f5");
    // Goes past the queue, so the frame has to be run by hand.
    devices.Translate({.text = {.type = SDL_TEXTINPUT, .text = "ñ"}});
    Step();
    EXPECT_EQ(Devices::KeySamples().at(0).Text, "ñ");

    devices.PixelsPerPoint = {2, 2};
    EXPECT_EQ(Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 0}}),
              (Names{"Click", "Skip"}));
    // A point is taken at its centre: (100 + 0.5) * 2 is 201, and 1080 - 0.5 * 2 is 1079.
    EXPECT_EQ(input->CurrentPosition(), Vec2(201, 1079));
    EXPECT_THAT(Send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1}}), testing::Contains("ScrollWheel"));
    // The wheel's sign is turned over on the way.
    EXPECT_EQ(Devices::PointerSamples().at(0).Wheel, Vec2(0, 1));
}

TEST_F(SdlDevicesTest, ATouchIsNotAlsoAMouseClick) {
    EXPECT_EQ(Send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 3, .fingerId = 99, .x = 0.5f, .y = 0.25f}}),
              (Names{"Click", "Skip"}));
    // SDL makes such a mouse event out of a touch. Taking it as well would click twice and switch
    // the scheme to the mouse.
    EXPECT_EQ(Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}}),
              Names{});
    EXPECT_EQ(playerInput->CurrentControlScheme(), "Touch");
    EXPECT_EQ(input->CurrentPosition(), Vec2(960, 810));
}

TEST_F(SdlDevicesTest, PointersAllowForTheBarsBesideAStretchedPicture) {
    devices.Margin = {240, 0};
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 300, .y = 0}});
    // 300.5 less the bar of 240 is 60.5.
    EXPECT_EQ(input->CurrentPosition(), Vec2(60.5f, 1079.5f));
    Send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 3, .fingerId = 99, .x = 0.25f, .y = 0.25f}});
    // A finger's position is a share of the whole window, bars included: 0.25 * (1920 + 2 * 240)
    // is 600, less 240 is 360.
    EXPECT_EQ(input->CurrentPosition(), Vec2(360, 810));
}

TEST_F(SdlDevicesTest, GamepadsAndJoysticksComeAndGo) {
    const struct {
        SDL_JoystickType Type;
        std::string Scheme;
        Names OfFirstButton;
        // A scheme without a pointer strategy of its own falls back to the first of the list.
        std::string Strategy;
    } cases[] = {{SDL_JOYSTICK_TYPE_GAMECONTROLLER, "Gamepad", {"Submit", "Yes", "Skip"}, "Gamepad"},
                 {SDL_JOYSTICK_TYPE_FLIGHT_STICK, "Joystick", {"Submit"}, "Keyboard&Mouse"}};
    for (const auto& each : cases) {
        const int index = SDL_JoystickAttachVirtual(each.Type, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        Pump();
        // SDL only finds joysticks that are open, so this also shows that the Pump before has
        // opened the new device.
        SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        ASSERT_NE(stick, nullptr);

        SDL_JoystickSetVirtualButton(stick, 0, SDL_PRESSED);
        EXPECT_EQ(Pump(), each.OfFirstButton);
        EXPECT_EQ(playerInput->CurrentControlScheme(), each.Scheme);
        EXPECT_EQ(input->ActiveStrategy()->ControlSchemeName(), each.Strategy);
        SDL_JoystickSetVirtualAxis(stick, 1, SDL_JOYSTICK_AXIS_MIN);
        Pump();
        // The lowest value of the vertical axis is up, which the game counts as positive.
        EXPECT_EQ(input->UI().Navigate().ReadValue(), Vec2(0, 1));

        // Detached with the button and the stick still held: the direction must fall back to zero,
        // and the scheme to the keyboard, or the game would go on moving without a device.
        SDL_JoystickDetachVirtual(index);
        Pump();
        EXPECT_EQ(input->UI().Navigate().ReadValue(), Vec2(0));
        EXPECT_EQ(playerInput->CurrentControlScheme(), "Keyboard&Mouse");
    }
}

} // namespace
