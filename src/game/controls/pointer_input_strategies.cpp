/*
 * Reads the pointer from the Point action for the mouse and touch schemes, which differ in their
 * scheme name alone.
 */
#include "game/controls/pointer_input_strategies.h"

#include "engine/scene/component_registry.h"
#include "game/controls/game_input_actions.h"

REGISTER_COMPONENT(KeyboardMouseInputStrategy);
REGISTER_COMPONENT(TouchInputStrategy);

bool PointerInputStrategy::TryGetPointerScreenPosition(Vec2& position) const {
    position = {0, 0};
    if (!m_GameInputActions) return false;
    const InputAction& point = m_GameInputActions->General().Point();
    position = point.ReadValue();
    // While the action is disabled, position may be written but does not count.
    return point.IsEnabled();
}
