#pragma once

#include "engine/scene/component.h"
#include "game/controls/input_strategy.h"

/// A strategy as a scene component. It works the world position out from the screen position.
class InputStrategyBase : public Component, public IInputStrategy {
public:
    void Initialize(Camera* camera, PlayerInput* playerInput, GameInputActions* actions) override;
    void Activate() override {}
    void Deactivate() override {}
    void OnDeviceChange(InputDevice, InputDeviceChange) override {}
    bool TryGetPointerWorldPosition(Vec3& position) const final;

    void Read(const Data& data) override;

protected:
    Ref<Camera> InputCamera() const;

    float m_WorldPlaneZ = 0;
    Ref<Camera> m_Camera;
    Ref<PlayerInput> m_PlayerInput;
    Ref<GameInputActions> m_GameInputActions;
};
