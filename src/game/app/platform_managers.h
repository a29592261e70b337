#pragma once

#include "game/achievements/google_play_achievements.h"
#include "game/platform/bootstrap.h"
#include "game/platform/platform_manager.h"

// The first start-up step: one of these registers itself as the running platform. The scene chooses which.

class StandalonePlatformManager : public IPlatform, public IBootstrap {
public:
    BootstrapResult Result() const override { return BootstrapResult::Success; }
    Task<> Bootstrap() override;
    std::string GetUserId() const override { return "Standalone"; }
    std::shared_ptr<ISaveStrategy> GetSaveStrategy() const override { return _saveStrategy; }

private:
    std::shared_ptr<ISaveStrategy> _saveStrategy;
};

/// Signs in to the game service, a component of the same object, and mirrors the saves and achievements to it.
/// If signing in fails, the saves stay local.
class AndroidPlatformManager : public IPlatform, public IBootstrap {
public:
    BootstrapResult Result() const override { return result; }
    Task<> Bootstrap() override;
    std::string GetUserId() const override;
    std::shared_ptr<ISaveStrategy> GetSaveStrategy() const override { return _saveStrategy; }
    void ShowAchievementsUI();

    void Read(const Data& data) override { data.Read("achievementsTable", achievementsTable); }

private:
    void Awake() override { Object().KeepAcrossScenes(); }
    void OnDestroy() override;
    IGameService& Service() const;

    Asset<AchievementsTable> achievementsTable;
    std::optional<GooglePlayAchievements> _achievements;
    BootstrapResult result = BootstrapResult::InProgress;
    bool _isAuthenticated = false;
    std::shared_ptr<ISaveStrategy> _saveStrategy;
};

/// Registers nothing, so start-up stops at the registry.
class IOSPlatformManager : public IPlatform, public IBootstrap {
public:
    BootstrapResult Result() const override { return result; }
    Task<> Bootstrap() override;
    std::string GetUserId() const override { return "iOS_Offline"; }
    std::shared_ptr<ISaveStrategy> GetSaveStrategy() const override { return nullptr; }

private:
    void Awake() override { Object().KeepAcrossScenes(); }

    BootstrapResult result = BootstrapResult::InProgress;
};

/// Registers nothing, so start-up stops at the registry.
class WebPlatformManager : public IPlatform, public IBootstrap {
public:
    BootstrapResult Result() const override { return BootstrapResult::Success; }
    Task<> Bootstrap() override;
    std::string GetUserId() const override { return "Web"; }
    std::shared_ptr<ISaveStrategy> GetSaveStrategy() const override { return nullptr; }
};
