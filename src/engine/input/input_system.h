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

    /// How the interface takes its share of each report, in turn with the actions.
    struct Interface {
        /// Before a report is applied.
        void (*BeginReport)();
        /// A key or typed text, before the actions hear of the same report.
        void (*OnKey)(const KeySample&);
        /// After the actions have heard of the report.
        void (*EndReport)();
    };

    static void Update(const Interface& interface);
    static void Reset(bool handheld);

    /// Called by each set as it is made.
    static void Enlist(InputActionSet& set);
};
