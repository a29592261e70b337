/*
 * Builds the engine, sets up the cheats before the first scene is loaded, and leaves the engine to
 * the caller, who owns it.
 */
#include "game/app/game.h"

#include "engine/scene/scene.h"
#include "game/devtools/cheat_system.h"

std::unique_ptr<Engine> StartGame(Host& host, std::vector<std::string> arguments, std::string firstScene) {
    auto engine = std::make_unique<Engine>(host, std::move(arguments));
    CheatSystem::Initialize();
    Scene::Load(std::move(firstScene));
    return engine;
}
