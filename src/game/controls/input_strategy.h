/*
 * Separates where the player points from the device used. Callers ask an implementation for a
 * screen or world position and learn from the result whether there is one; Initialize hands it the
 * camera, player input and actions to work from.
 */
#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/input/devices.h"

class Camera;
class GameInputActions;
class PlayerInput;

enum class InputDeviceChange { Added, Removed };

/// Where the player is pointing, under one control scheme.
class IInputStrategy {
public:
    virtual ~IInputStrategy() = default;

    virtual std::string_view ControlSchemeName() const = 0;
    virtual bool IsGamepad() const = 0;

    virtual void Initialize(Camera* camera, PlayerInput* playerInput, GameInputActions* actions) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void OnDeviceChange(InputDevice device, InputDeviceChange change) = 0;

    /// In screen pixels.
    virtual bool TryGetPointerScreenPosition(Vec2& position) const = 0;
    virtual bool TryGetPointerWorldPosition(Vec3& position) const = 0;
};
