#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.h"

/// The ids of a level's completed and unlocked interactions, each in the order in which it happened.
/// A plain record: whoever keeps a working copy applies each change to the level record as well.
struct LevelInteractionState {
    std::vector<std::string> completedInteractions;
    std::vector<std::string> unlockedInteractions;

    bool IsInteractionCompleted(std::string_view id) const;
    void MarkInteractionCompleted(const std::string& id);
    bool IsInteractionUnlocked(std::string_view id) const;
    void UnlockInteraction(const std::string& id);
    void Reset();

    /// Whether all of those interaction configs are completed.
    template <class Configs>
    bool CheckPrerequisites(const Configs& prerequisites) const {
        return std::ranges::all_of(prerequisites,
                                   [this](const auto& config) { return IsInteractionCompleted(config->Id()); });
    }

    void Read(const Data& data);
    nlohmann::ordered_json ToJson() const;
};
