#pragma once

#include <nlohmann/json.hpp>

#include "engine/ui/ui_input.h"
#include "game/controls/input_manager.h"
#include "game/menus/options_view.h"
#include "game/views/ui_system.h"
#include "support/engine_test.h"
#include "support/interface_test.h"
#include "support/start_save_manager.h"

/// The shipped options, pause and bug report screens on a view stack of their own, and a gamepad.
class OptionsScene : public EngineTest {
protected:
    void TearDown() override { TestLog::Take("UI Scale"); }

    /// The components named in `without` are left out: those of folders that the test program does not link.
    void Load(std::initializer_list<const char*> without) {
        auto screens = Assets::Find("scenes/main/options.json").Json();
        for (auto& object : screens["children"]) {
            for (const char* type : without) object["components"].erase(type);
        }
        WriteContent("screens.json", screens.dump());
        if (!SaveManager::Instance()) StartSaveManager(engine);
        Instantiate(R"({"name": "Main", "children": [
            {"template": "scenes/startup/audio.json"},
            {"template": "scenes/main/controls.json"},
            {"template": "screens.json"},
            {"name": "ConfirmExitView", "components": {
                "UiDocument": {"source": "ui/confirm_exit.xml", "panelSettings": "ui/panels.json#default"},
                "ConfirmExitView": {}}},
            {"name": "UISystem", "components": {"UISystem": {"viewData": [
                {"view": "OptionsView", "viewSlot": "Options", "viewMode": "Normal"},
                {"view": "PauseView", "viewSlot": "Pause", "viewMode": "Modal"}]}}}]})");
        Step();
        InputManager::Instance()->RequestInput(CurrentActionMap::UI);
        Step(3);
    }

    /// Until it has settled, and listens to input.
    void Open(ViewSlot slot) {
        UISystem::Instance()->OpenView(slot);
        StepSeconds(0.7);
    }

    void Press(const std::string& button) {
        for (const float value : {1.0f, 0.0f}) {
            Devices::ReportButton(FIRST_GAMEPAD, button, value);
            Step();
        }
    }

    template <class T>
    static Ref<T> The() {
        return Scene::FindAll<T>().at(0);
    }
    static Ref<OptionsView> Options() { return The<OptionsView>(); }
    static SettingsData& Settings() { return SaveManager::Instance()->Settings(); }
    /// What a selector of the options shows.
    static std::string Shown(std::string_view selector) {
        return Options()->Root()->Find(selector)->Find<Label>()->Text();
    }
};
