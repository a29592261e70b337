/*
 * Keeps the set of unlocked achievements and announces changes to it through two static events,
 * which carry the name and number of the achievement.
 */
#include "game/achievements/game_achievements.h"

#include "engine/scene/component_registry.h"

REGISTER_COMPONENT(GameAchievements);

const char* NameOf(AchievementName achievement) {
    // Indexed by the enum's value, so the order must be the same: LastAct is 3 and takes the
    // fourth name. The assertion notices a missing name, but not two that are swapped.
    constexpr const char* NAMES[] = {"MasterOfDeduction", "Elementary",     "FatalChord",
                                     "LastAct",           "StolenTime",     "PureDeduction",
                                     "FlawlessLogic",     "Marlowind",      "InternationalReputation",
                                     "FieldWork",         "Blimey",         "SecretFiles",
                                     "HereKitty",         "FelineFixation", "CrazyCatDetective"};
    static_assert(std::size(NAMES) == ACHIEVEMENT_COUNT);
    return NAMES[static_cast<int>(achievement)];
}

void GameAchievements::UnlockAchievement(AchievementName achievement) {
    // The insertion reports whether the value is new. It comes before the event, so listeners
    // already find the achievement unlocked.
    if (unlocked.insert(achievement).second) OnAchievementUnlocked(NameOf(achievement), static_cast<int>(achievement));
}

void GameAchievements::ClearAchievement(AchievementName achievement) {
    unlocked.erase(achievement);
    OnAchievementCleared(NameOf(achievement), static_cast<int>(achievement));
}

void GameAchievements::ClearAllAchievements() {
    for (int value = 0; value < ACHIEVEMENT_COUNT; ++value) ClearAchievement(AchievementName(value));
}
