#pragma once

#include <set>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

enum class AchievementName {
    MasterOfDeduction,
    Elementary,
    FatalChord,
    LastAct,
    StolenTime,
    PureDeduction,
    FlawlessLogic,
    Marlowind,
    InternationalReputation,
    FieldWork,
    Blimey,
    SecretFiles,
    HereKitty,
    FelineFixation,
    CrazyCatDetective,
};
inline constexpr int ACHIEVEMENT_COUNT = static_cast<int>(AchievementName::CrazyCatDetective) + 1;

const char* NameOf(AchievementName achievement);

/// The achievements unlocked since the scene was loaded. Nothing is saved here: the platform's game service keeps them.
class GameAchievements : public Singleton<GameAchievements> {
public:
    /// Both carry the achievement's name and number.
    static inline Event<const std::string&, int> OnAchievementUnlocked;
    static inline Event<const std::string&, int> OnAchievementCleared;

    /// Announces it, unless it is unlocked already.
    void UnlockAchievement(AchievementName achievement);
    /// Announces it, even if it was not unlocked.
    void ClearAchievement(AchievementName achievement);
    void ClearAllAchievements();
    bool HasAchievement(AchievementName achievement) const { return unlocked.contains(achievement); }

private:
    std::set<AchievementName> unlocked;
};
