#pragma once

#include <set>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/ref.h"
#include "game/achievements/achievements_table.h"
#include "game/platform/game_service.h"

/// Passes the game's unlocks on to the game service, and grants the master achievement once the service has all others.
class GooglePlayAchievements : public Tracked {
public:
    /// The service must outlive the bridge; its answers need not.
    GooglePlayAchievements(Asset<AchievementsTable> table, IGameService& service);

    void ShowAchievementsUI();
    /// Stops listening to the game.
    void Dispose();

private:
    void OnLoaded(const std::vector<ServiceAchievement>& achievements);
    void OnUnlocked(const std::string& name, int value);
    void OnUnlockAnswered(const std::string& name, const std::string& id, bool success);
    void OnCleared(const std::string& name, int value);
    void CheckMasterAchievement();

    const Asset<AchievementsTable> table;
    IGameService& service;
    /// What the service is known to hold.
    std::set<std::string> unlockedIds;
    bool disposed = false;
};
