/*
 * Queues what the host reports and, in ApplyReports, plays the reports back in order as changed
 * control values, pointer and key samples, and calls to the listener. Everything is kept in one
 * state shared by the whole process, so the queries show only reports that have been applied. A
 * report usually works through a Changes object, which stores new values at once but tells the
 * listener of them together. The lists of one frame last until the next ApplyReports clears them.
 */
#include "engine/input/devices.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <optional>
#include <utility>

namespace {

constexpr float DEAD_ZONE = 0.125f;
constexpr float FULL_DEFLECTION = 0.925f;
// A worn stick can rest outside the dead zone: that must not take the controls from the mouse.
constexpr float DELIBERATE_DEFLECTION = 0.25f;

// In the order of PointerSample::Button, which is the index into this array.
constexpr std::array MOUSE_BUTTONS{"leftbutton", "rightbutton", "middlebutton"};
constexpr std::string_view SUBMIT_CONTROLS[]{"<Keyboard>/enter", "<Keyboard>/numpadEnter", "<Gamepad>/buttonSouth",
                                             "<Joystick>/trigger"};
constexpr std::string_view CANCEL_CONTROLS[]{"<Keyboard>/escape", "<Gamepad>/buttonEast"};

using Report = std::function<void(Devices::Listener&)>;

struct State {
    std::vector<Report> reports;
    std::vector<InputDevice> connected;
    std::vector<ControlState> controls;

    std::vector<ControlState> pressedThisFrame;
    std::vector<PointerSample> pointerSamples;
    std::vector<KeySample> keySamples;

    std::optional<int> primaryFinger;
    bool pointerPressed = false;
    Vec2 pointerPosition{0, 0};
    Vec2 pointerDelta{0, 0};
} state;

char Lower(char letter) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
}

bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

// Adds the control with a zero value when it is not there yet, so even reading a control makes it
// known. The reference points into a vector and is good only until another control is added.
Vec2& ValueOf(InputDevice device, std::string_view name) {
    for (ControlState& control : state.controls) {
        if (control.Device == device && SameLetters(control.Name, name)) return control.Value;
    }
    return state.controls.emplace_back(ControlState{device, std::string(name)}).Value;
}

void Connect(InputDevice device) {
    if (std::ranges::count(state.connected, device) == 0) state.connected.push_back(device);
}

/// The changes that one report makes to one device. They are told together, so that a stick's
/// directions are never seen half updated.
class Changes {
public:
    // Any report connects its device, and OnUsed is called here, before the report has stored a
    // value.
    Changes(Devices::Listener& listener, InputDevice device, bool deliberate) : listener(listener), device(device) {
        Connect(device);
        if (deliberate) listener.OnUsed(device);
    }

    // The value is stored at once, but the listener hears of it only in Tell. A value that stays
    // the same is left out unless evenIfSame is set.
    void Set(std::string name, Vec2 value, bool evenIfSame = false) {
        std::ranges::transform(name, name.begin(), Lower);
        if (std::exchange(ValueOf(device, name), value) != value || evenIfSame) {
            changed.push_back({device, std::move(name), value});
        }
    }

    void SetButton(const std::string& name, float value) {
        // Has to be worked out before Set overwrites the old value. A trigger going from 0.4 to
        // 0.6 is a press; from 0.6 to 0.9 it is not.
        const bool goesDown = Get(name) < PRESS_POINT && value >= PRESS_POINT;
        Set(name, {value, 0});
        // Crossing the press point means that the value differs, so Set has just added this button
        // at the back.
        if (goesDown) state.pressedThisFrame.push_back(changed.back());
    }

    float Get(std::string name) const {
        std::ranges::transform(name, name.begin(), Lower);
        return ValueOf(device, name).x;
    }

    void Tell() {
        if (!changed.empty()) listener.OnChanged(std::exchange(changed, {}));
    }

private:
    Devices::Listener& listener;
    InputDevice device;
    std::vector<ControlState> changed;
};

void Type(Devices::Listener& listener, const KeySample& key) {
    state.keySamples.push_back(key);
    listener.OnKey(key);
}

// Keeps the direction and rescales the length, so that the stick starts from 0 at the edge of the
// dead zone instead of jumping. A length of 0.525 becomes (0.525 - 0.125) / 0.8 = 0.5, and from
// 0.925 on it is 1. The early return also keeps a stick at rest from being divided by its zero
// length.
Vec2 WithDeadZone(Vec2 stick) {
    const float length = glm::length(stick);
    if (length <= DEAD_ZONE) return {0, 0};
    return stick / length * std::min((length - DEAD_ZONE) / (FULL_DEFLECTION - DEAD_ZONE), 1.0f);
}

void ApplyMouse(Devices::Listener& listener, const PointerSample& sample) {
    using enum PointerSample::Kind;
    // Measured from the mouse's own last position, because state.pointerPosition may have been
    // moved by a finger since.
    const Vec2 movement = sample.Position - ValueOf(MOUSE, "position");
    const bool deliberate = sample.What == Down || sample.What == Wheel || movement != Vec2(0);
    Changes changes(listener, MOUSE, deliberate);

    state.pointerDelta += movement;
    state.pointerPosition = sample.Position;
    changes.Set("position", sample.Position);
    // Told before the button changes, so that a press is heard with the pointer already in its
    // place.
    changes.Tell();

    if (sample.What == Wheel) {
        // The wheel has no resting place: each turn is a pulse. As a control its y is up, like a stick's.
        changes.Set("scroll", {sample.Wheel.x, -sample.Wheel.y});
        changes.Tell();
        // A sample with Wheel.y 1 is thus told as scroll y -1 and then, by the last Tell, as 0.
        // Without the return to 0, an equal turn afterwards would count as no change.
        changes.Set("scroll", {0, 0});
    } else if (sample.What != Move) {
        // Up and Cancel both release the button. Only the primary one counts as pressing the
        // pointer.
        if (sample.Button == 0) state.pointerPressed = sample.What == Down;
        changes.SetButton(MOUSE_BUTTONS.at(sample.Button), sample.What == Down);
    }
    changes.Tell();
}

void ApplyFinger(Devices::Listener& listener, const PointerSample& sample) {
    using enum PointerSample::Kind;
    const bool down = sample.What == Down;
    const bool touching = down || sample.What == Move;
    Changes changes(listener, TOUCHSCREEN, down);

    // The first finger to land leads the pointer until it is lifted or cancelled. Other fingers do
    // not move the pointer, nor does one already down take over afterwards: the next finger to
    // land does.
    if (down && !state.primaryFinger) state.primaryFinger = sample.PointerId;
    if (state.primaryFinger == sample.PointerId) {
        // Landing is no movement, however far it is from where the pointer was last.
        if (!down) state.pointerDelta += sample.Position - state.pointerPosition;
        state.pointerPosition = sample.Position;
        state.pointerPressed = touching;
        if (!touching) state.primaryFinger.reset();
    }

    // Fingers count from 1 but their controls from 0: finger 1 is "touch0".
    const std::string touch = "touch" + std::to_string(sample.PointerId - 1);
    // Landing is told even at the spot of the last touch, and before the press, so a listener
    // always gets the position first.
    changes.Set(touch + "/position", sample.Position, down);
    changes.Tell();
    changes.SetButton(touch + "/press", touching);
    changes.Tell();
}

// Brings the device's controls to zero and tells of it first, so that nothing stays held by a
// device that is gone. OnDisconnected comes last, when the controls and the connection are already
// erased.
void Disconnect(Devices::Listener& listener, InputDevice device) {
    Changes changes(listener, device, false);
    for (const ControlState& control : std::vector(state.controls)) {
        if (control.Device == device) changes.Set(control.Name, {0, 0});
    }
    changes.Tell();
    std::erase_if(state.controls, [device](const ControlState& control) { return control.Device == device; });
    std::erase(state.connected, device);
    listener.OnDisconnected(device);
}

} // namespace

std::string_view NameOf(DeviceKind kind) {
    // The names must stay in the order of DeviceKind, whose value is the index.
    return std::array{"Keyboard", "Mouse", "Touchscreen", "Gamepad", "Joystick"}[static_cast<std::size_t>(kind)];
}

std::span<const std::string_view> ControlsOfUsage(std::string_view path) {
    if (SameLetters(path, "*/{Submit}")) return SUBMIT_CONTROLS;
    if (SameLetters(path, "*/{Cancel}")) return CANCEL_CONTROLS;
    return {};
}

bool PathMatches(std::string_view path, const ControlState& control) {
    // The paths behind a usage are plain ones, so this calls itself no deeper than once.
    for (const std::string_view meant : ControlsOfUsage(path)) {
        if (PathMatches(meant, control)) return true;
    }

    const std::size_t close = path.find(">/");
    if (close == path.npos || !SameLetters(path.substr(1, close - 1), NameOf(control.Device.Kind))) return false;

    const std::string_view pattern = path.substr(close + 2);
    const std::string_view name = control.Name;
    const std::size_t star = pattern.find('*');
    if (star == pattern.npos) return SameLetters(pattern, name);

    const std::string_view tail = pattern.substr(star + 1);
    // The size check keeps the two halves from sharing letters: "ab*ba" must not match "aba". An
    // empty half matches anything, so "*Shift" finds "leftshift".
    return name.size() >= star + tail.size() && SameLetters(pattern.substr(0, star), name.substr(0, star)) &&
           SameLetters(tail, name.substr(name.size() - tail.size()));
}

bool Devices::IsPressed(std::string_view path) {
    return std::ranges::any_of(state.controls, [path](const ControlState& control) {
        // Looks at x alone, and at the state after the last applied report. A press released
        // within the same frame is found only by WasPressedThisFrame.
        return control.Value.x >= PRESS_POINT && PathMatches(path, control);
    });
}

bool Devices::WasPressedThisFrame(std::string_view path) {
    return std::ranges::any_of(state.pressedThisFrame,
                               [path](const ControlState& control) { return PathMatches(path, control); });
}

bool Devices::WasAnyPressedThisFrame(DeviceKind device) {
    return std::ranges::any_of(state.pressedThisFrame,
                               [device](const ControlState& control) { return control.Device.Kind == device; });
}

bool Devices::IsPointerPressed() {
    return state.pointerPressed;
}

Vec2 Devices::PointerPosition() {
    return state.pointerPosition;
}

Vec2 Devices::PointerDelta() {
    return state.pointerDelta;
}

const std::vector<PointerSample>& Devices::PointerSamples() {
    return state.pointerSamples;
}

const std::vector<KeySample>& Devices::KeySamples() {
    return state.keySamples;
}

const std::vector<InputDevice>& Devices::Connected() {
    return state.connected;
}

const std::vector<ControlState>& Devices::Controls() {
    return state.controls;
}

void Devices::ReportKey(std::string key, bool down) {
    state.reports.push_back([key = std::move(key), down](Listener& listener) {
        Changes changes(listener, KEYBOARD, down);
        changes.SetButton(key, down);
        // Comes after SetButton, so that a Shift key going down already counts as Shift, and
        // before Tell, so that OnKey precedes OnChanged. A repeated key changes no value but is
        // still typed.
        if (down) Type(listener, {key, "", IsPressed("<Keyboard>/*Shift"), IsPressed("<Keyboard>/*Ctrl")});
        changes.Tell();
    });
}

void Devices::ReportText(std::string text) {
    state.reports.push_back([text = std::move(text)](Listener& listener) { Type(listener, {.Text = text}); });
}

void Devices::ReportPointer(PointerSample sample) {
    state.reports.push_back([sample](Listener& listener) {
        state.pointerSamples.push_back(sample);
        (sample.PointerId == PointerSample::MOUSE_ID ? ApplyMouse : ApplyFinger)(listener, sample);
    });
}

void Devices::ReportButton(InputDevice device, std::string control, float value) {
    state.reports.push_back([device, control = std::move(control), value](Listener& listener) {
        // Letting go of a button, or touching a trigger lightly, does not count as using the
        // device.
        Changes changes(listener, device, value >= PRESS_POINT);
        changes.SetButton(control, value);
        // The four buttons also make up one "dpad" control. Left and up give (-1, 1), shortened to
        // about (-0.71, 0.71) so that diagonals are no stronger; opposite buttons give zero, which
        // cannot be normalized.
        if (control.starts_with("dpad/")) {
            const Vec2 pad{changes.Get("dpad/right") - changes.Get("dpad/left"),
                           changes.Get("dpad/up") - changes.Get("dpad/down")};
            changes.Set("dpad", pad == Vec2(0) ? pad : glm::normalize(pad));
        }
        changes.Tell();
    });
}

void Devices::ReportStick(InputDevice device, std::string control, Vec2 value) {
    state.reports.push_back([device, control = std::move(control), stick = WithDeadZone(value)](Listener& listener) {
        // Judged after the dead zone, so the raw stick has to reach a length of 0.325.
        Changes changes(listener, device, glm::length(stick) >= DELIBERATE_DEFLECTION);
        changes.Set(control, stick);
        // Each direction is a button that is never negative: a stick at (-0.6, 0) gives left 0.6
        // and right 0. Past the press point it counts as pressed.
        changes.SetButton(control + "/up", std::max(stick.y, 0.0f));
        changes.SetButton(control + "/down", std::max(-stick.y, 0.0f));
        changes.SetButton(control + "/left", std::max(-stick.x, 0.0f));
        changes.SetButton(control + "/right", std::max(stick.x, 0.0f));
        changes.Tell();
    });
}

void Devices::ReportConnection(InputDevice device, bool connected) {
    state.reports.push_back(
        [device, connected](Listener& listener) { connected ? Connect(device) : Disconnect(listener, device); });
}

void Devices::ApplyReports(Listener& listener) {
    state.pressedThisFrame.clear();
    state.pointerSamples.clear();
    state.keySamples.clear();
    state.pointerDelta = {0, 0};
    // The queue is emptied before the loop, so a report made by a listener waits for the next call
    // and does not disturb this one.
    for (const Report& report : std::exchange(state.reports, {})) {
        listener.OnReportBegins();
        report(listener);
        listener.OnReportEnds();
    }
}

void Devices::Reset(bool handheld) {
    // Also drops reports still waiting and whatever is held, without telling a listener.
    state = {};
    state.connected = handheld ? std::vector{TOUCHSCREEN} : std::vector{KEYBOARD, MOUSE};
}
