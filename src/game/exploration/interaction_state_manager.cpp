/*
 * Keeps the progress of the current level and copies each change to the saved record before
 * raising its event. InitializeLevel() must come before LoadInteractionState(), since it clears
 * the state. Completing an interaction applies its result and then scans the level for others
 * whose prerequisites are now met.
 */
#include "game/exploration/interaction_state_manager.h"

#include <algorithm>

#include "engine/scene/component_registry.h"
#include "game/saving/save_manager.h"

REGISTER_COMPONENT(InteractionStateManager);

namespace {
LevelInteractionState& SavedState() {
    return SaveManager::Instance()->SaveState().LevelInteractionState;
}
} // namespace

void InteractionStateManager::InitializeLevel(InteractionConfig::List requirements) {
    currentLevelState.Reset();
    levelRequirements = std::move(requirements);
}

void InteractionStateManager::LoadInteractionState(LevelInteractionState saved) {
    // Set whole before any event, so a listener to the first id already sees all restored
    // progress.
    currentLevelState = saved;
    for (const std::string& id : saved.completedInteractions) OnInteractionLoadCompleted(id);
    for (const std::string& id : saved.unlockedInteractions) OnInteractionLoadUnlocked(id);
    // Unlocks whatever has its prerequisites met but isn't recorded as unlocked; these raise the
    // ordinary unlock event, not the load one.
    CheckForNewlyAvailableRequirements();
}

bool InteractionStateManager::IsInteractionUnlocked(std::string_view id) const {
    const InteractionConfig* config = GetInteractionRequirement(id);
    // An initially unlocked interaction counts without being in the record; an id unknown to the
    // level is judged by the record alone.
    return (config && config->InitiallyUnlocked()) || currentLevelState.IsInteractionUnlocked(id);
}

bool InteractionStateManager::IsAvailable(const InteractionConfig& config) const {
    return IsInteractionUnlocked(config.Id()) && !IsInteractionCompleted(config.Id());
}

bool InteractionStateManager::ArePrerequisitesMet(const InteractionConfig& config) const {
    return config.HasPrerequisites() && currentLevelState.CheckPrerequisites(config.Prerequisites());
}

void InteractionStateManager::MarkInteractionCompleted(const std::string& id) {
    currentLevelState.MarkInteractionCompleted(id);
    SavedState().MarkInteractionCompleted(id);
    OnInteractionCompleted(id);
}

void InteractionStateManager::UnlockInteraction(const std::string& id) {
    if (id.empty()) return;
    currentLevelState.UnlockInteraction(id);
    SavedState().UnlockInteraction(id);
    OnInteractionUnlocked(id);
}

void InteractionStateManager::ProcessInteractionCompletion(Asset<InteractionConfig> config) {
    // Marked first, so that the result and the scan both see it as completed. If B requires only
    // A, completing A makes the scan unlock and highlight B.
    MarkInteractionCompleted(config->Id());
    if (config->Result()) config->Result()->Apply();
    CheckForNewlyAvailableRequirements();
}

const InteractionConfig* InteractionStateManager::GetInteractionRequirement(std::string_view id) const {
    if (!levelRequirements) return nullptr;
    const auto match = std::ranges::find(*levelRequirements, id, &InteractionConfig::Id);
    return match == levelRequirements->end() ? nullptr : match->get();
}

void InteractionStateManager::ProcessInteractionUnlock(const InteractionConfig& config) {
    UnlockInteraction(config.Id());
    HighlightTarget(config);
}

void InteractionStateManager::CheckForNewlyAvailableRequirements() {
    if (!levelRequirements) return;
    for (const Asset<InteractionConfig>& config : *levelRequirements) {
        // Skipping unlocked ones keeps them from being announced and highlighted at each scan. One
        // pass is enough, because unlocking completes nothing.
        if (!IsInteractionUnlocked(config->Id()) && ArePrerequisitesMet(*config)) ProcessInteractionUnlock(*config);
    }
    // Requested even if nothing was unlocked, as the completion itself needs saving.
    SaveManager::Instance()->RequestSaveLevel();
}
