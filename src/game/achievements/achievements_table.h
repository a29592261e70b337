#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/data.h"

struct AchievementEntry {
    /// The name of an AchievementName value.
    std::string achievementName;
    /// What the game service calls it.
    std::string id;

    void Read(const Data& data);
};

/// Maps the game's achievements to those of the game service.
class AchievementsTable {
public:
    std::vector<AchievementEntry> entries;

    /// Of several entries with one name, the last holds.
    void BuildLookup();
    /// None for an unknown name or an empty id.
    std::optional<std::string> TryGetId(const std::string& achievementName);

    void Read(const Data& data) { data.Read("entries", entries); }

private:
    std::optional<std::map<std::string, AchievementEntry>> lookup;
};
