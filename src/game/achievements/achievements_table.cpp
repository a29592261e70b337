/*
 * Finds the game service's id for an achievement name in a map made from the loaded entries.
 */
#include "game/achievements/achievements_table.h"

void AchievementEntry::Read(const Data& data) {
    data.Read("achievementName", achievementName);
    data.Read("id", id);
}

void AchievementsTable::BuildLookup() {
    // Starts from an empty map, so that a rebuild keeps nothing of the old one.
    lookup.emplace();
    for (const AchievementEntry& entry : entries) {
        if (!entry.achievementName.empty()) lookup->insert_or_assign(entry.achievementName, entry);
    }
}

std::optional<std::string> AchievementsTable::TryGetId(const std::string& achievementName) {
    // Built once and then kept: later changes to the entries show only after another BuildLookup.
    if (!lookup) BuildLookup();
    const auto match = lookup->find(achievementName);
    if (match == lookup->end() || match->second.id.empty()) return std::nullopt;
    return match->second.id;
}
