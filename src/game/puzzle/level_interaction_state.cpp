/*
 * Keeps two lists of ids and converts them to JSON and back. Both marking methods search before
 * they append, so a repeated call changes nothing and an id keeps the place of its first arrival.
 * Neither list is consulted when the other changes: an interaction can be completed here without
 * having been unlocked.
 */
#include "game/puzzle/level_interaction_state.h"

#include <nlohmann/json.hpp>

bool LevelInteractionState::IsInteractionCompleted(std::string_view id) const {
    return std::ranges::find(completedInteractions, id) != completedInteractions.end();
}

void LevelInteractionState::MarkInteractionCompleted(const std::string& id) {
    if (!IsInteractionCompleted(id)) completedInteractions.push_back(id);
}

bool LevelInteractionState::IsInteractionUnlocked(std::string_view id) const {
    return std::ranges::find(unlockedInteractions, id) != unlockedInteractions.end();
}

void LevelInteractionState::UnlockInteraction(const std::string& id) {
    if (!IsInteractionUnlocked(id)) unlockedInteractions.push_back(id);
}

void LevelInteractionState::Reset() {
    completedInteractions.clear();
    unlockedInteractions.clear();
}

void LevelInteractionState::Read(const Data& data) {
    data.Read("completedInteractions", completedInteractions);
    data.Read("unlockedInteractions", unlockedInteractions);
}

// The member names must match those in Read, or a saved record would not load again.
nlohmann::ordered_json LevelInteractionState::ToJson() const {
    return {{"completedInteractions", completedInteractions}, {"unlockedInteractions", unlockedInteractions}};
}
