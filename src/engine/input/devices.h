#pragma once

#include <compare>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

enum class DeviceKind { Keyboard, Mouse, Touchscreen, Gamepad, Joystick };

/// As binding paths write it, without the angle brackets.
std::string_view NameOf(DeviceKind kind);

struct InputDevice {
    DeviceKind Kind = DeviceKind::Keyboard;
    /// Tells gamepads and joysticks apart.
    int Id = 0;

    auto operator<=>(const InputDevice&) const = default;
};

/// A button, axis, stick or position of a device. Buttons and axes use only x.
struct ControlState {
    InputDevice Device;
    /// In lower case: "leftstick/up", "touch0/press".
    std::string Name;
    Vec2 Value{0, 0};
};

/// Whether a binding path names the control. Letter case is ignored; a path may have one `*` in the
/// control's name, or be "*/{Submit}" or "*/{Cancel}".
bool PathMatches(std::string_view path, const ControlState& control);

/// The paths that "*/{Submit}" or "*/{Cancel}" stands for; none for any other path.
std::span<const std::string_view> ControlsOfUsage(std::string_view path);

/// The mouse, or one finger.
struct PointerSample {
    enum class Kind { Move, Down, Up, Cancel, Wheel };
    static constexpr int MOUSE_ID = 0;

    Kind What = Kind::Move;
    /// MOUSE_ID, or from 1 for fingers.
    int PointerId = MOUSE_ID;
    /// 0 is the primary button and a finger, 1 the secondary, 2 the middle.
    int Button = 0;
    /// Screen pixels from the bottom left.
    Vec2 Position{0, 0};
    /// In notches; y is positive when the content should scroll down.
    Vec2 Wheel{0, 0};
};

/// A key going down (or repeating), or text being typed.
struct KeySample {
    /// As in binding paths: "a", "enter", "leftArrow", "backspace", "f5". Empty for typed text.
    std::string Key;
    std::string Text;
    bool Shift = false;
    bool Control = false;
};

/// What the devices are doing. The host reports to it; actions, the interface and the game read it.
class Devices {
public:
    /// A control is named by its binding path: "<Keyboard>/f5", "<Gamepad>/buttonSouth", "<Mouse>/leftButton".
    static bool IsPressed(std::string_view control);
    static bool WasPressedThisFrame(std::string_view control);
    static bool WasAnyPressedThisFrame(DeviceKind device);

    /// Of the mouse or the primary finger, whichever was used last.
    static bool IsPointerPressed();
    static Vec2 PointerPosition();
    static Vec2 PointerDelta();

    /// This frame's reports, in order.
    static const std::vector<PointerSample>& PointerSamples();
    static const std::vector<KeySample>& KeySamples();

    static const std::vector<InputDevice>& Connected();
    /// Every control that has been reported.
    static const std::vector<ControlState>& Controls();

    // For hosts and tests. Reports take effect in order, in the next frame's input step, so a press and
    // a release within one frame both count. A device that reports is thereby connected.

    /// Reporting a key down again repeats it.
    static void ReportKey(std::string key, bool down);
    static void ReportText(std::string text);
    static void ReportPointer(PointerSample sample);
    /// A button (0 or 1) or trigger: "buttonSouth", "dpad/left", "rightTrigger".
    static void ReportButton(InputDevice device, std::string control, float value);
    /// "leftStick", "rightStick" or a joystick's "stick", before the dead zone. y is up.
    static void ReportStick(InputDevice device, std::string control, Vec2 value);
    static void ReportConnection(InputDevice device, bool connected);

    /// Hears of the reports as they are applied.
    class Listener {
    public:
        /// The player has deliberately used the device. Its controls do not show that yet.
        virtual void OnUsed(InputDevice device) = 0;
        /// A key going down, or typed text: before the controls of the same report change.
        virtual void OnKey(const KeySample& key) = 0;
        /// The controls that one report has changed.
        virtual void OnChanged(const std::vector<ControlState>& changes) = 0;
        virtual void OnDisconnected(InputDevice device) = 0;
        /// Around each report, so that whoever takes the reports one by one knows where one ends.
        virtual void OnReportBegins() = 0;
        virtual void OnReportEnds() = 0;

    protected:
        ~Listener() = default;
    };

    static void ApplyReports(Listener& listener);
    /// Leaves only the built-in devices: a touchscreen, or else keyboard and mouse.
    static void Reset(bool handheld);
};

inline constexpr InputDevice KEYBOARD{DeviceKind::Keyboard};
inline constexpr InputDevice MOUSE{DeviceKind::Mouse};
inline constexpr InputDevice TOUCHSCREEN{DeviceKind::Touchscreen};
inline constexpr InputDevice FIRST_GAMEPAD{DeviceKind::Gamepad};
/// A control counts as pressed from this value on.
inline constexpr float PRESS_POINT = 0.5f;
