/*
 * Gives the menu tests a scene with the controls, the menus, a pause view and a UISystem that maps
 * slots to views. LoadMenus must run first, since it starts the save manager and creates the
 * UISystem that the other two helpers reach.
 */
#pragma once

#include "game/saving/save_manager.h"
#include "game/views/ui_system.h"
#include "support/interface_test.h"
#include "support/start_save_manager.h"

/// The shipped menus on a view stack, with nothing of the game behind them.
class MenusScene : public InterfaceTest {
protected:
    void LoadMenus() {
        StartSaveManager(engine);
        Instantiate(R"({"name": "Main", "children": [
            {"template": "scenes/main/controls.json"},
            {"template": "scenes/main/menus.json"},
            {"name": "PauseView", "components": {"PauseView": {},
                "UiDocument": {"source": "ui/pause.xml", "panelSettings": "ui/panels.json#default"}}},
            {"name": "UISystem", "components": {"UISystem": {"viewData": [
                {"view": "MainMenuView", "viewSlot": "MainMenu", "viewMode": "Main"},
                {"view": "CaseSelectView", "viewSlot": "CaseSelect", "viewMode": "Normal"},
                {"view": "CreditsView", "viewSlot": "Credits", "viewMode": "Normal"}]}}}]})");
        StepSeconds(1.5);
    }

    // The second lets the entrance pass; tests that act sooner call OpenView themselves.
    void Open(ViewSlot slot) {
        UISystem::Instance()->OpenView(slot);
        StepSeconds(1);
    }

    static UserState& User() { return SaveManager::Instance()->UserState(); }
};
