#include "engine/scene/component_registry.h"
#include "game/devtools/cheat_system.h"
#include "game/secret_files/secret_files_system.h"

/// Runs the cheat keys in the game's scene, and lets the secret files know whether they are on.
class CheatsWiring : public Component {
    void Start() override { SecretFilesSystem::Instance()->AreCheatsEnabled = CheatSystem::IsEnabled; }
    void Update() override { CheatSystem::Tick(); }
};

REGISTER_COMPONENT(CheatsWiring);
