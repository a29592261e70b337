#pragma once

#include <map>
#include <memory>

#include "engine/input/devices.h"

union SDL_Event;

/// Turns SDL's keyboard, mouse, touch, joystick and game controller events into reports to Devices,
/// and keeps the joysticks and controllers open while they are plugged in.
class SdlDevices {
public:
    /// Pixels for each unit of a mouse position: more than 1 in a window of a dense display.
    Vec2 PixelsPerPoint{1, 1};
    /// Pixels of black on either side of a picture that has not the window's shape.
    Vec2 Margin{0, 0};

    /// Ignores events of other kinds.
    void Translate(const SDL_Event& event);
    /// Must come before SDL is shut down.
    void CloseAll() { pads.clear(); }

private:
    /// A game controller, or a joystick whose layout SDL does not know.
    struct Pad {
        InputDevice Device;
        std::shared_ptr<void> Handle;
        Vec2 Sticks[2]{};
    };

    void OnMouse(const SDL_Event& event);
    void OnFinger(const SDL_Event& event);
    void OnController(const SDL_Event& event);
    void OnJoystick(const SDL_Event& event);
    void Open(int deviceIndex);
    void Close(int instanceId);
    Pad* Find(int instanceId, DeviceKind kind);

    Vec2 mousePosition{0, 0};
    /// SDL's id of each finger that is down, and its pointer id.
    std::map<std::pair<std::int64_t, std::int64_t>, int> fingers;
    std::map<int, Pad> pads;
};
