#pragma once

#include <optional>

#include "engine/input/input_action_set.h"

enum class NavigationDirection { Left, Up, Right, Down, Next, Previous };

/// The focus navigation that the player asks for in one frame.
struct NavigationInput {
    /// Repeats while the stick or key is held.
    std::optional<NavigationDirection> Move;
    bool Submit = false;
    bool Cancel = false;
};

/// Turns the actions of the game's action set into what the interface needs to know.
class InterfaceInput {
public:
    /// Nothing while the navigation actions are disabled. Pointers always reach the interface (see Devices).
    static NavigationInput Navigation();

    /// The set whose "UI/Navigate", "UI/Submit" and "UI/Cancel" drive the interface; none at first.
    static Ref<InputActionSet> Actions();
    static void SetActions(InputActionSet* actions);

    /// Called by InputSystem, after the actions.
    static void Update();
    static void Reset();
};
