#include "engine/scene/scene_template.h"
#include "game/flow/game_manager.h"
#include "game/menus/main_menu_view.h"
#include "game/settings/localization_system.h"

/// Beside the GameManager: connects it to what lies below it and cannot name it.
class FlowWiring : public Component {
public:
    void Read(const Data& data) override { data.Read("mainMenuView", mainMenuView); }

private:
    void Start() override {
        mainMenuView->OnPlay.Add(Get<GameManager>().Get(), &GameManager::OpenCaseSelect);
        if (const auto localization = LocalizationSystem::Instance())
            GameManager::OnGameplayExit.Add(localization.Get(), &LocalizationSystem::OnGameplayExit);
    }

    Ref<MainMenuView> mainMenuView;
};

REGISTER_COMPONENT(FlowWiring);
