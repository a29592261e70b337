#pragma once

#include "game/controls/input_strategy_base.h"

class Canvas;
class LayoutRect;

/// A cursor that the left stick moves over the screen. It shows, and moves, only while the player explores.
class GamepadInputStrategy : public InputStrategyBase {
public:
    std::string_view ControlSchemeName() const override { return "Gamepad"; }
    bool IsGamepad() const override { return true; }

    void Initialize(Camera* camera, PlayerInput* playerInput, GameInputActions* actions) override;
    void Activate() override;
    void Deactivate() override;
    bool TryGetPointerScreenPosition(Vec2& position) const override;

    void Read(const Data& data) override;

protected:
    void Update() override;

private:
    void OnAfterInputUpdate();
    void UpdateMotion();
    void PlaceCursor(Vec2 screenPosition);
    void ShowCursor(bool shown);

    /// Screen pixels a second, at full deflection.
    float m_CursorSpeed = 500;
    Ref<Canvas> m_Canvas;
    Ref<LayoutRect> m_PointerTransform;

    Vec2 m_TrackedScreenPosition{0, 0};
    bool m_CursorActive = false;
    double m_LastTime = 0;
    Vec2 m_LastStickValue{0, 0};
};
