#pragma once

#include <memory>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "game/controls/game_input_actions.h"
#include "game/controls/input_strategy.h"

class InputStrategyBase;

enum class CurrentActionMap { None = 0, UI = 1, Gameplay = 2 };

/// The game's one entry to input: which action maps are enabled, and where the player is pointing.
///
///     InputManager::Instance()->UI().Cancel().Performed.Add(this, &PauseView::OnCancel);
class InputManager : public Singleton<InputManager> {
public:
    /// Whether a gamepad is in use: raised at each change of controls, and at the end of each map request.
    Event<bool> OnInputChanged;

    GameInputActions::GeneralActions General() const { return m_GameInputActions->General(); }
    GameInputActions::UIActions UI() const { return m_GameInputActions->UI(); }
    GameInputActions::GameplayActions Gameplay() const { return m_GameInputActions->Gameplay(); }

    /// In screen pixels; zero when unknown.
    Vec2 CurrentPosition() const;
    Vec3 CurrentWorldPosition() const;
    /// None before the first frame.
    IInputStrategy* ActiveStrategy() const;
    /// Both are false when no strategy is active.
    bool IsGamepad() const;
    bool IsTouch() const;
    CurrentActionMap CurrentMap() const { return m_CurrentActionMap; }

    /// Disables the UI and Gameplay maps.
    void DisableInput();
    /// Switches maps over two frames, with neither enabled in between, so that the press that asked for
    /// the switch is not heard again. Of overlapping requests the last wins; all of them complete.
    Task<> RequestInput(CurrentActionMap map);

    void Read(const Data& data) override;

protected:
    int ExecutionOrder() const override;
    void Awake() override;
    void Start() override;

private:
    void OnControlsChanged();
    void SwitchToStrategy(std::string_view schemeName);

    Ref<Camera> m_MainCamera;
    std::vector<Ref<InputStrategyBase>> m_InputStrategies;

    std::unique_ptr<GameInputActions> m_GameInputActions;
    Ref<PlayerInput> m_PlayerInput;
    Ref<InputStrategyBase> m_ActiveStrategy;
    CurrentActionMap m_CurrentActionMap = CurrentActionMap::None;
    int m_LatestRequest = 0;
};
