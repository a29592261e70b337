#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "game/platform/bootstrap.h"
#include "packages/save/save_strategy.h"

using Brassweir::SaveSystem::Runtime::ISaveStrategy;
using Brassweir::SaveSystem::Runtime::SavedText;

/// The kind of machine that the game runs on. A component, so that the registry can tell when it is gone.
class IPlatform : public Component {
public:
    virtual std::string GetUserId() const = 0;
    virtual std::shared_ptr<ISaveStrategy> GetSaveStrategy() const = 0;
};

/// The registry of the running platform, and the start-up step that waits for one to register.
class PlatformManager : public Singleton<PlatformManager>, public IBootstrap {
public:
    static constexpr float BootstrapTimeoutSeconds = 10;

    BootstrapResult Result() const override { return result; }
    Task<> Bootstrap() override;

    Ref<IPlatform> Current() const { return current; }
    void SetCurrent(IPlatform* platform) { current = platform; }

    /// Both are none while no platform is registered.
    std::shared_ptr<ISaveStrategy> GetSaveStrategy() const;
    std::optional<std::string> GetUserId() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    BootstrapResult result = BootstrapResult::InProgress;
    Ref<IPlatform> current;
};
