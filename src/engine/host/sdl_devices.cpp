/*
 * Translate sends each SDL event to the handler for its kind, which turns it into the engine's
 * names, ranges and directions and reports it to Devices. Positions leave here in screen pixels
 * with y pointing up, using the scale and margin that the host sets. Fingers and pads are
 * remembered between events: a finger from down to up, a pad from plugging in to unplugging. An
 * event for one that is not on record is dropped.
 */
#include "engine/host/sdl_devices.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <ranges>

#include "engine/core/application.h"

namespace {

// Keys whose SDL name, put in lower case, is not the name wanted here. The back key shares its
// name with escape.
const std::map<SDL_Keycode, const char*> KEY_NAMES{{SDLK_RETURN, "enter"},
                                                   {SDLK_KP_ENTER, "numpadEnter"},
                                                   {SDLK_ESCAPE, "escape"},
                                                   {SDLK_AC_BACK, "escape"},
                                                   {SDLK_LEFT, "leftArrow"},
                                                   {SDLK_RIGHT, "rightArrow"},
                                                   {SDLK_UP, "upArrow"},
                                                   {SDLK_DOWN, "downArrow"},
                                                   {SDLK_PAGEUP, "pageUp"},
                                                   {SDLK_PAGEDOWN, "pageDown"},
                                                   {SDLK_LSHIFT, "leftShift"},
                                                   {SDLK_RSHIFT, "rightShift"},
                                                   {SDLK_LCTRL, "leftCtrl"},
                                                   {SDLK_RCTRL, "rightCtrl"},
                                                   {SDLK_LALT, "leftAlt"},
                                                   {SDLK_RALT, "rightAlt"},
                                                   {SDLK_BACKQUOTE, "backquote"},
                                                   {SDLK_PRINTSCREEN, "printScreen"},
                                                   {SDLK_KP_MULTIPLY, "numpadMultiply"}};

// In the order of SDL_GameControllerButton.
constexpr std::array CONTROLLER_BUTTONS{"buttonSouth",     "buttonEast",   "buttonWest",    "buttonNorth",
                                        "select",          "guide",        "start",         "leftStickPress",
                                        "rightStickPress", "leftShoulder", "rightShoulder", "dpad/up",
                                        "dpad/down",       "dpad/left",    "dpad/right"};

// Tries the place on the keyboard first, then the table, then SDL's own name. On a French layout
// the first key of the digit row types an ampersand but is still called 1.
std::string KeyName(const SDL_Keysym& key) {
    // On some layouts the digit row gives digits only with shift.
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_0) return SDL_GetScancodeName(key.scancode);
    if (const auto known = KEY_NAMES.find(key.sym); known != KEY_NAMES.end()) return known->second;

    std::string name = SDL_GetKeyName(key.sym);
    // Lowers the name in place, so that A becomes a and Space becomes space.
    SDL_strlwr(name.data());
    return name;
}

/// Fingers on a laptop's touchpad move the mouse: they are not on the screen.
bool IsTouchscreen(SDL_TouchID device) {
    // SDL can act the mouse out as a touch; taking that too would report one click twice. Below, a
    // device of unknown type (-1) passes along with direct ones (0).
    if (device == SDL_MOUSE_TOUCHID) return false;
    // SDL crashes when asked about a touch device while it has no video.
    return !SDL_WasInit(SDL_INIT_VIDEO) || SDL_GetTouchDeviceType(device) <= SDL_TOUCH_DEVICE_DIRECT;
}

// The raw range is lopsided: 32767 gives 1, but -32768 would give slightly less than -1 without
// the limit.
float AxisValue(Sint16 raw) {
    return std::max(static_cast<float>(raw) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
}

/// Takes one axis into the stick. SDL's y points down.
Vec2 Moved(Vec2& stick, bool vertical, Sint16 raw) {
    (vertical ? stick.y : stick.x) = vertical ? -AxisValue(raw) : AxisValue(raw);
    // An event brings one axis, so the other keeps its last value: a stick at (0.5, 0) that gets a
    // raw y of 32767 becomes (0.5, -1).
    return stick;
}

} // namespace

void SdlDevices::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return Devices::ReportKey(KeyName(event.key.keysym), event.type == SDL_KEYDOWN);
        case SDL_TEXTINPUT: return Devices::ReportText(event.text.text);
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: return OnMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return OnFinger(event);
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return OnController(event);
        case SDL_JOYAXISMOTION:
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP: return OnJoystick(event);
        // SDL gives a device index when a joystick is added, but an instance id when it is
        // removed. The two are not interchangeable.
        case SDL_JOYDEVICEADDED: return Open(event.jdevice.which);
        case SDL_JOYDEVICEREMOVED: return Close(event.jdevice.which);
        default: return;
    }
}

void SdlDevices::OnMouse(const SDL_Event& event) {
    using enum PointerSample::Kind;
    // SDL also acts every touch out with the mouse. All mouse events begin alike.
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;

    const auto moveTo = [this](int x, int y) {
        // The middle of the pixel, so that the top row is still on the screen once y is turned over.
        const Vec2 pixel = (Vec2(x, y) + 0.5f) * PixelsPerPoint - Margin;
        // At 2 pixels per point, with no margin and a screen 1440 high, point (10, 20) becomes
        // pixel (21, 41) and then position (21, 1399).
        mousePosition = {pixel.x, Screen::Size().y - pixel.y};
    };

    PointerSample sample;
    if (event.type == SDL_MOUSEMOTION) {
        moveTo(event.motion.x, event.motion.y);
    } else if (event.type == SDL_MOUSEWHEEL) {
        // The wheel does not move the pointer, so the sample gets the position that the last
        // motion or button left.
        sample.What = Wheel;
        // SDL counts rolling away from the user as positive y; here it is negative.
        sample.Wheel = {event.wheel.preciseX, -event.wheel.preciseY};
    } else {
        // The extra side buttons come after the right one in SDL's numbering and are left out.
        if (event.button.button > SDL_BUTTON_RIGHT) return;
        moveTo(event.button.x, event.button.y);
        sample.What = event.type == SDL_MOUSEBUTTONDOWN ? Down : Up;
        // SDL numbers left, middle and right 1, 2 and 3; here they are 0, 2 and 1.
        sample.Button = event.button.button == SDL_BUTTON_LEFT ? 0 : event.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
    }
    sample.Position = mousePosition;
    Devices::ReportPointer(sample);
}

void SdlDevices::OnFinger(const SDL_Event& event) {
    using enum PointerSample::Kind;
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (!IsTouchscreen(touch.touchId)) return;

    // The device is part of the key, so equal finger ids on two touchscreens stay apart.
    const std::pair key{touch.touchId, touch.fingerId};
    if (event.type == SDL_FINGERDOWN) {
        // Takes the lowest free number from 1 up: when fingers 1 and 2 are down and 1 lifts, the
        // next finger is 1 again.
        int id = 1;
        while (std::ranges::count(std::views::values(fingers), id) > 0) ++id;
        // Leaves an existing entry as it is, so a repeated down keeps its number.
        fingers.emplace(key, id);
    }
    const auto finger = fingers.find(key);
    // A move or lift whose down was never taken in has no number to report.
    if (finger == fingers.end()) return;

    const auto what = event.type == SDL_FINGERDOWN ? Down : event.type == SDL_FINGERUP ? Up : Move;
    // SDL gives touches as fractions of the whole window, margins included. With a screen 720 high
    // and a margin of 40, a touch at 0.1 from the top gives 0.9 * 800 - 40 = 680, which is 40
    // below the top of the picture.
    const Vec2 position = Vec2(touch.x, 1 - touch.y) * (Screen::Size() + 2.0f * Margin) - Margin;
    Devices::ReportPointer({what, finger->second, 0, position});
    // Comes after the report, which still reads the number from this entry.
    if (what == Up) fingers.erase(finger);
}

void SdlDevices::OnController(const SDL_Event& event) {
    // Axis and button events hold the instance id at the same place, so this reads it for either
    // kind.
    Pad* pad = Find(event.caxis.which, DeviceKind::Gamepad);
    if (!pad) return;

    if (event.type != SDL_CONTROLLERAXISMOTION) {
        // Newer buttons, such as paddles, lie beyond the table.
        if (event.cbutton.button >= CONTROLLER_BUTTONS.size()) return;
        Devices::ReportButton(pad->Device, CONTROLLER_BUTTONS[event.cbutton.button],
                              event.cbutton.state == SDL_PRESSED);
    } else if (const int axis = event.caxis.axis; axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
        const bool left = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
        // A trigger is reported as a button with a strength, 0 at rest and 1 when fully pulled.
        Devices::ReportButton(pad->Device, left ? "leftTrigger" : "rightTrigger", AxisValue(event.caxis.value));
    } else {
        // The stick axes come as left x, left y, right x, right y: axis 3 gives stick 1, vertical.
        const Vec2 stick = Moved(pad->Sticks[axis / 2], axis % 2 == 1, event.caxis.value);
        Devices::ReportStick(pad->Device, axis / 2 == 0 ? "leftStick" : "rightStick", stick);
    }
}

void SdlDevices::OnJoystick(const SDL_Event& event) {
    // A game controller sends these too, beside its own.
    Pad* pad = Find(event.jaxis.which, DeviceKind::Joystick);
    if (!pad) return;

    if (event.type != SDL_JOYAXISMOTION) {
        const int button = event.jbutton.button;
        // The first button is the trigger, and the rest count from 2: SDL's button 1 is button2.
        Devices::ReportButton(pad->Device, button == 0 ? "trigger" : "button" + std::to_string(button + 1),
                              event.jbutton.state == SDL_PRESSED);
    } else if (event.jaxis.axis < 2) {
        // Further axes, such as a throttle, are ignored.
        Devices::ReportStick(pad->Device, "stick", Moved(pad->Sticks[0], event.jaxis.axis == 1, event.jaxis.value));
    }
}

void SdlDevices::Open(int deviceIndex) {
    Pad pad;
    pad.Device.Id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (SDL_IsGameController(deviceIndex)) {
        pad.Device.Kind = DeviceKind::Gamepad;
        // The handle carries its own closing function, so both kinds of device fit one type.
        // Copies of the pad share it, and the last one to go closes the device.
        pad.Handle = {SDL_GameControllerOpen(deviceIndex), SDL_GameControllerClose};
    } else {
        pad.Device.Kind = DeviceKind::Joystick;
        pad.Handle = {SDL_JoystickOpen(deviceIndex), SDL_JoystickClose};
    }
    if (!pad.Handle) return; // unplugged again already

    Devices::ReportConnection(pad.Device, true);
    pads.emplace(pad.Device.Id, pad);
}

void SdlDevices::Close(int instanceId) {
    // The extracted entry lives until the report is done, and then its handle closes the device.
    // An unknown id extracts nothing and reports nothing.
    if (const auto pad = pads.extract(instanceId)) Devices::ReportConnection(pad.mapped().Device, false);
}

// Asks for the kind as well, so that a gamepad's plain joystick events find no pad. The pointer
// holds until that pad is removed.
SdlDevices::Pad* SdlDevices::Find(int instanceId, DeviceKind kind) {
    const auto pad = pads.find(instanceId);
    return pad != pads.end() && pad->second.Device.Kind == kind ? &pad->second : nullptr;
}
