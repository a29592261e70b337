#include "engine/scene/scene_template.h"
#include "game/flow/game_manager.h"
#include "game/menus/main_menu_view.h"
#include "game/secret_files/secret_files_system.h"

/// Beside the SecretFilesSystem: the way in from the main menu, and on to the game flow and back.
class SecretFilesWiring : public Component {
public:
    void Read(const Data& data) override { data.Read("mainMenuView", mainMenuView); }

private:
    void Start() override {
        SecretFilesSystem* secretFiles = Get<SecretFilesSystem>();
        mainMenuView->OnSecretFiles.Add(secretFiles, &SecretFilesSystem::OpenSecretFiles);
        secretFiles->OnCaseReady.Add(GameManager::Instance().Get(), &GameManager::LoadSecretFile);
        GameManager::OnGameplayExit.Add(secretFiles, &SecretFilesSystem::OnGameplayExit);
    }

    Ref<MainMenuView> mainMenuView;
};

REGISTER_COMPONENT(SecretFilesWiring);
