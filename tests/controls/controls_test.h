#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/player_input.h"
#include "game/controls/input_manager.h"
#include "support/engine_test.h"

/// The shipped controls, with a record of the actions that are performed.
class ControlsTest : public EngineTest, public Tracked {
protected:
    using Names = std::vector<std::string>;

    ControlsTest() {
        Instantiate(R"({"template": "scenes/main/controls.json"})");
        Step();
        input = InputManager::Instance();
        playerInput = input->Get<PlayerInput>();
        for (InputAction* action : playerInput->Actions()->Actions()) {
            if (action->Name() == "Point") continue;
            action->Performed.Add(this, [this, action] { performed.push_back(action->Name()); });
        }
    }

    void Request(CurrentActionMap map) {
        input->RequestInput(map);
        Step(2);
    }

    /// Runs a frame, and answers what has been performed since the last time.
    Names Performed() {
        Step();
        return std::exchange(performed, {});
    }

    // Each is down and up again within one frame.
    static void TapKey(const std::string& key) {
        Devices::ReportKey(key, true);
        Devices::ReportKey(key, false);
    }
    static void TapButton(const std::string& button, InputDevice pad = FIRST_GAMEPAD) {
        Devices::ReportButton(pad, button, 1);
        Devices::ReportButton(pad, button, 0);
    }
    static void TapPointer(int pointerId, Vec2 position) {
        Devices::ReportPointer({PointerSample::Kind::Down, pointerId, 0, position});
        Devices::ReportPointer({PointerSample::Kind::Up, pointerId, 0, position});
    }
    static void HoldStick(Vec2 value) { Devices::ReportStick(FIRST_GAMEPAD, "leftStick", value); }

    Ref<InputManager> input;
    Ref<PlayerInput> playerInput;
    Names performed;
};
