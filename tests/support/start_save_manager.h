/*
 * Gives tests a running save manager on a platform whose save strategy they choose. The helper
 * builds both managers from JSON, hands the platform manager a test platform with the strategy,
 * and only then bootstraps the save manager, turning the engine's frames itself because no other
 * loop runs meanwhile.
 */
#pragma once

#include <memory>

#include "engine/host/engine.h"
#include "engine/scene/scene_template.h"
#include "game/platform/platform_manager.h"
#include "game/saving/save_manager.h"
#include "packages/save/file_save_strategy.h"

/// A platform that offers the given strategy.
class TestPlatform : public IPlatform {
public:
    explicit TestPlatform(std::shared_ptr<ISaveStrategy> strategy) : strategy(std::move(strategy)) {}

    std::string GetUserId() const override { return "Test"; }
    std::shared_ptr<ISaveStrategy> GetSaveStrategy() const override { return strategy; }

private:
    std::shared_ptr<ISaveStrategy> strategy;
};

/// Runs frames until a new SaveManager has loaded its records: by default from save/Standalone in the
/// host's data folder.
inline Ref<SaveManager> StartSaveManager(Engine& engine, std::shared_ptr<ISaveStrategy> strategy = nullptr) {
    using Brassweir::SaveSystem::Runtime::Strategies::FileSaveStrategy;
    // Passing no strategy, or a null one, selects the file strategy.
    if (!strategy) strategy = std::make_shared<FileSaveStrategy>(nullptr, "save/Standalone");

    const char* json = R"({"name": "Saving", "components": {"PlatformManager": {}, "SaveManager": {}}})";
    const Ref<SceneObject> object = Data::Parse(json, "saving.json").As<SceneTemplate>().Instantiate();
    object->Get<PlatformManager>()->SetCurrent(object->Add<TestPlatform>(std::move(strategy)));
    // Waits until the task is no longer running; whether it succeeded is not looked at here.
    for (const Task<> start = object->Get<SaveManager>()->Bootstrap(); start.IsRunning();) engine.Frame();
    return object->Get<SaveManager>();
}
