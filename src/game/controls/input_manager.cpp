/*
 * Owns the game's input actions, chooses the strategy that matches the current control scheme, and
 * switches between the UI and Gameplay maps. Awake creates the actions, and Start hands them to
 * the interface, the PlayerInput and the strategies before the first strategy is activated.
 * Pointer queries are answered by the active strategy.
 */
#include "game/controls/input_manager.h"

#include <algorithm>

#include "engine/input/interface_input.h"
#include "engine/scene/camera.h"
#include "engine/scene/player_input.h"
#include "engine/scene/scene_template.h"
#include "game/controls/input_strategy_base.h"

REGISTER_COMPONENT(InputManager);

void InputManager::Read(const Data& data) {
    data.Read("mainCamera", m_MainCamera);
    data.Read("inputStrategies", m_InputStrategies);
}

int InputManager::ExecutionOrder() const {
    return -1000; // screens subscribe and request maps in their own Awake and Start
}

void InputManager::Awake() {
    if (ClaimInstance()) m_GameInputActions = std::make_unique<GameInputActions>();
}

void InputManager::Start() {
    DisableInput();
    const Ref<InputActionSet> actions = m_GameInputActions->Asset();
    if (InterfaceInput::Actions() != actions) InterfaceInput::SetActions(actions);

    m_PlayerInput = Get<PlayerInput>();
    // Without a PlayerInput no strategy is initialized or activated, so positions read as zero.
    if (!m_PlayerInput) return;
    m_PlayerInput->SetActions(actions);
    m_PlayerInput->OnControlsChanged.Add(this, &InputManager::OnControlsChanged);

    for (const auto& strategy : m_InputStrategies) {
        if (strategy) strategy->Initialize(m_MainCamera, m_PlayerInput, m_GameInputActions.get());
    }
    // Called by hand to choose the first strategy; all must be initialized by then, since
    // activation uses what Initialize stored.
    OnControlsChanged();
}

Vec2 InputManager::CurrentPosition() const {
    Vec2 position;
    return m_ActiveStrategy && m_ActiveStrategy->TryGetPointerScreenPosition(position) ? position : Vec2(0);
}

Vec3 InputManager::CurrentWorldPosition() const {
    Vec3 position;
    return m_ActiveStrategy && m_ActiveStrategy->TryGetPointerWorldPosition(position) ? position : Vec3(0);
}

IInputStrategy* InputManager::ActiveStrategy() const {
    return m_ActiveStrategy.Get();
}

bool InputManager::IsGamepad() const {
    return m_ActiveStrategy && m_ActiveStrategy->IsGamepad();
}

bool InputManager::IsTouch() const {
    return m_ActiveStrategy && m_ActiveStrategy->ControlSchemeName() == m_GameInputActions->TouchScheme().Name;
}

void InputManager::DisableInput() {
    // General is left as it is, so its pointer and click actions are not cut off.
    m_CurrentActionMap = CurrentActionMap::None;
    Gameplay().Disable();
    UI().Disable();
}

Task<> InputManager::RequestInput(CurrentActionMap map) {
    // Counted even when there is nothing to do: asking for None also overrules a request under way.
    const int request = ++m_LatestRequest;
    if (map == m_CurrentActionMap) co_return;

    DisableInput();
    co_await NextFrame();

    General().Enable();
    // If UI is request 1 and Gameplay request 2 in the same frame, the first finds 1 != 2 and
    // enables neither map; the second enables Gameplay.
    if (request == m_LatestRequest) {
        if (map == CurrentActionMap::UI) UI().Enable();
        if (map == CurrentActionMap::Gameplay) Gameplay().Enable();
        m_CurrentActionMap = map;
    }
    co_await NextFrame();

    if (m_PlayerInput) OnInputChanged(IsGamepad());
}

void InputManager::OnControlsChanged() {
    SwitchToStrategy(m_PlayerInput->CurrentControlScheme());
}

void InputManager::SwitchToStrategy(std::string_view schemeName) {
    // The old strategy lets go before the new one starts, even when both are the same, so its
    // handlers are not added twice.
    if (m_ActiveStrategy) m_ActiveStrategy->Deactivate();
    m_ActiveStrategy = nullptr;
    if (m_InputStrategies.empty()) return;

    const auto match = std::ranges::find_if(m_InputStrategies, [schemeName](const auto& strategy) {
        return strategy && strategy->ControlSchemeName() == schemeName;
    });
    // An unknown scheme falls back to the first strategy, so the order of the list in the data
    // matters.
    m_ActiveStrategy = match != m_InputStrategies.end() ? *match : m_InputStrategies.front();
    if (!m_ActiveStrategy) return;

    m_ActiveStrategy->Activate();
    OnInputChanged(m_ActiveStrategy->IsGamepad());
}
