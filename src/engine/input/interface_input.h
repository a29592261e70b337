#pragma once

#include <optional>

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
};
