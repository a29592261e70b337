#pragma once

#include "game/controls/input_strategy_base.h"

/// For devices that point by themselves: the position is that of the Point action.
class PointerInputStrategy : public InputStrategyBase {
public:
    bool IsGamepad() const override { return false; }
    bool TryGetPointerScreenPosition(Vec2& position) const override;
};

class KeyboardMouseInputStrategy : public PointerInputStrategy {
public:
    std::string_view ControlSchemeName() const override { return "Keyboard&Mouse"; }
};

class TouchInputStrategy : public PointerInputStrategy {
public:
    std::string_view ControlSchemeName() const override { return "Touch"; }
};
