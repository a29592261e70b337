#pragma once

#include <deque>

#include "game/controls/input_manager.h"
#include "support/interface_test.h"
#include "support/start_save_manager.h"

/// The shipped cards and the game's controls, with the UI map on.
class CardsTest : public InterfaceTest {
protected:
    /// `others` are further scene objects, each followed by a comma.
    explicit CardsTest(const std::string& others = "") {
        StartSaveManager(engine);
        Instantiate(R"({"children": [)" + others + R"({"name": "Camera", "components": {"Camera": {}}},
            {"template": "scenes/main/controls.json"}, {"template": "scenes/main/cards.json"}]})");
        Step();
        UseMap(CurrentActionMap::UI);
    }

    template <class T>
    static T& View() {
        return *Scene::FindAll<T>().at(0);
    }

    void UseMap(CurrentActionMap map) {
        for (const Task<> request = InputManager::Instance()->RequestInput(map); request.IsRunning();) Step();
    }

    void PressButton(const std::string& button) {
        for (const float value : {1.0f, 0.0f}) {
            Devices::ReportButton(FIRST_GAMEPAD, button, value);
            Step();
        }
    }

    void ClickOn(Ref<Element> element) { Click(element->WorldBound().Center()); }

    /// Answers how often `event` has been raised since.
    const int& Count(Event<>& event) {
        int& count = counts.emplace_back(0);
        event.Add(&listener, [&count] { ++count; });
        return count;
    }

private:
    Tracked listener;
    std::deque<int> counts;
};
