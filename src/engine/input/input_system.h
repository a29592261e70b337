#pragma once

#include "engine/core/event.h"
#include "engine/input/devices.h"

class InputActionSet;

/// The input step of a frame: it passes the devices' reports to the actions, one report at a time.
class InputSystem {
public:
    /// Raised before the actions hear of that use, so that a change of control scheme loses no press.
    static inline Event<InputDevice> OnDeviceUsed;
    static inline Event<InputDevice> OnDeviceLost;
    static inline Event<> OnAfterUpdate;

    /// The input clock, in seconds. It runs while the game is paused.
    static double Now();

    /// `onKey` hears of each key and typed text as it comes, before the actions hear of what follows it.
    static void Update(void (*onKey)(const KeySample&));
    static void Reset(bool handheld);

    /// Called by each set as it is made.
    static void Enlist(InputActionSet& set);
};
