#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

enum class DeviceKind { Keyboard, Mouse, Touchscreen, Gamepad, Joystick };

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
};
