/*
 * Turns stick deflection into a cursor position in screen pixels. While the strategy is active, it
 * moves the position after each input update, and Update redraws the cursor there and ties its
 * visibility to the Gameplay map. A hidden canvas stops the motion too, so visibility also decides
 * whether the stick is read.
 */
#include "game/controls/gamepad_input_strategy.h"

#include <glm/common.hpp>

#include "engine/core/application.h"
#include "engine/input/input_system.h"
#include "engine/scene/canvas/canvas.h"
#include "engine/scene/canvas/layout_rect.h"
#include "engine/scene/scene_template.h"
#include "game/controls/game_input_actions.h"

REGISTER_COMPONENT(GamepadInputStrategy);

void GamepadInputStrategy::Read(const Data& data) {
    InputStrategyBase::Read(data);
    data.Read("cursorSpeed", m_CursorSpeed);
    data.Read("canvas", m_Canvas);
    data.Read("pointerTransform", m_PointerTransform);
}

void GamepadInputStrategy::Initialize(Camera* camera, PlayerInput* playerInput, GameInputActions* actions) {
    InputStrategyBase::Initialize(camera, playerInput, actions);
    ShowCursor(false);
    PlaceCursor(Screen::Size() * 0.5f);
}

void GamepadInputStrategy::Activate() {
    m_CursorActive = true;
    ShowCursor(true);
    PlaceCursor(Screen::Size() * 0.5f);
    m_LastStickValue = {0, 0};
    // Activate and Deactivate must come in pairs, or this handler would be added twice.
    InputSystem::OnAfterUpdate.Add(this, &GamepadInputStrategy::OnAfterInputUpdate);
}

void GamepadInputStrategy::Deactivate() {
    m_CursorActive = false;
    ShowCursor(false);
    InputSystem::OnAfterUpdate.Remove(this, &GamepadInputStrategy::OnAfterInputUpdate);
}

bool GamepadInputStrategy::TryGetPointerScreenPosition(Vec2& position) const {
    // The tracked position is reported even while the cursor is hidden.
    position = m_TrackedScreenPosition;
    return true;
}

void GamepadInputStrategy::Update() {
    if (!m_CursorActive) return;
    ShowCursor(m_GameInputActions->Gameplay().IsEnabled());
    // The canvas rescales with the window; the picture must stay on the point that a press acts on.
    PlaceCursor(m_TrackedScreenPosition);
}

void GamepadInputStrategy::OnAfterInputUpdate() {
    if (!m_Canvas || m_Canvas->IsEnabled()) {
        UpdateMotion();
    } else {
        m_LastStickValue = {0, 0}; // or a stick held on both sides of a menu would count the time in between
    }
}

void GamepadInputStrategy::UpdateMotion() {
    const Vec2 stick = m_GameInputActions->General().Move().ReadValue();
    if (stick == Vec2(0)) {
        m_LastTime = 0;
        m_LastStickValue = {0, 0};
        return;
    }

    const double now = InputSystem::Now();
    // The first deflected sample only starts the clock: elapsed time is zero, so the cursor does
    // not jump.
    if (m_LastStickValue == Vec2(0)) m_LastTime = now;
    // At speed 500 and stick (1, 0), 0.02 seconds move the cursor 500 * 0.02 = 10 pixels along x.
    Vec2 position = m_TrackedScreenPosition + stick * m_CursorSpeed * static_cast<float>(now - m_LastTime);
    if (m_Canvas) position = glm::clamp(position, m_Canvas->PixelRect().Min(), m_Canvas->PixelRect().Max());

    PlaceCursor(position);
    m_LastStickValue = stick;
    m_LastTime = now;
}

// The one place that sets the position, which keeps the picture and the reported point together.
void GamepadInputStrategy::PlaceCursor(Vec2 screenPosition) {
    m_TrackedScreenPosition = screenPosition;
    if (m_PointerTransform) m_PointerTransform->SetScreenPosition(screenPosition);
}

void GamepadInputStrategy::ShowCursor(bool shown) {
    if (m_Canvas) m_Canvas->SetEnabled(shown);
}
