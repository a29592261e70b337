/*
 * Turns the screen position that a derived strategy supplies into a world point on the plane z =
 * m_WorldPlaneZ, seen through the strategy's own camera or else the main one.
 */
#include "game/controls/input_strategy_base.h"

#include "engine/scene/camera.h"
#include "engine/scene/player_input.h"
#include "game/controls/game_input_actions.h"

namespace {
constexpr float DEFAULT_RAYCAST_DISTANCE = 100;
} // namespace

void InputStrategyBase::Read(const Data& data) {
    data.Read("worldPlaneZ", m_WorldPlaneZ);
}

void InputStrategyBase::Initialize(Camera* camera, PlayerInput* playerInput, GameInputActions* actions) {
    m_Camera = camera;
    m_PlayerInput = playerInput;
    m_GameInputActions = actions;
}

Ref<Camera> InputStrategyBase::InputCamera() const {
    return m_Camera ? m_Camera : Camera::Main();
}

// Leaves position at zero when it returns false.
bool InputStrategyBase::TryGetPointerWorldPosition(Vec3& position) const {
    position = {0, 0, 0};
    const Ref<Camera> camera = InputCamera();
    Vec2 screenPosition;
    if (!camera || !TryGetPointerScreenPosition(screenPosition)) return false;

    // The camera is orthographic: every ray leaves it along z.
    const float originZ = camera->Object().Position().z;
    const float distance = m_WorldPlaneZ - originZ;
    position = camera->ScreenToWorld(screenPosition);
    // A camera at z = -10 and a plane at 0 give a distance of 10, so z becomes 0. A camera at 5
    // gives -5, which is not ahead, so z becomes 5 + 100.
    position.z = originZ + (distance > 0 ? distance : DEFAULT_RAYCAST_DISTANCE);
    return true;
}
