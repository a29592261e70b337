#pragma once

#include <optional>
#include <span>

#include "engine/input/input_action_set.h"

enum class NavigationDirection { Left, Up, Right, Down, Next, Previous };

/// The focus navigation that the player asks for with one report, or in one frame.
struct NavigationInput {
    std::optional<NavigationDirection> Move;
    bool Submit = false;
    bool Cancel = false;
};

/// Turns the actions of the game's action set into what the interface needs to know.
class InterfaceInput {
public:
    /// What the report that the actions have just heard asks for, once; `keys` are the report's keys. Nothing while
    /// the navigation actions are disabled. Pointers always reach the interface (see Devices).
    static NavigationInput TakeReported(std::span<const KeySample> keys);
    /// Once the frame's reports are in: what none of them has taken, such as the repeat of a held stick.
    static NavigationInput TakeRest();
    /// All that the frame has asked for: its first move, and whether it submitted or cancelled.
    static NavigationInput Navigation();

    /// The set whose "UI/Navigate", "UI/Submit" and "UI/Cancel" drive the interface; none at first.
    static Ref<InputActionSet> Actions();
    static void SetActions(InputActionSet* actions);

    /// Called by InputSystem, after the frame's reports.
    static void Update();
    static void Reset();
};
