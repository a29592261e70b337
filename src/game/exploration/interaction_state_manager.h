#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/exploration/interaction_config.h"
#include "game/puzzle/level_interaction_state.h"

/// Which of the level's interactions are unlocked and completed. Every change goes into the level record too.
class InteractionStateManager : public Singleton<InteractionStateManager> {
public:
    /// With the id; also when it was completed, or unlocked, before.
    Event<const std::string&> OnInteractionCompleted;
    Event<const std::string&> OnInteractionUnlocked;
    /// For each id that a load restores.
    Event<const std::string&> OnInteractionLoadUnlocked;
    Event<const std::string&> OnInteractionLoadCompleted;
    Event<const InteractionConfig&> OnTargetHighlighted;

    /// Forgets all progress. `requirements` are all of the level's interactions.
    void InitializeLevel(InteractionConfig::List requirements);
    /// Applies no results. By value, because listeners add to the level record meanwhile.
    void LoadInteractionState(LevelInteractionState saved);
    const LevelInteractionState& CurrentLevelState() const { return currentLevelState; }

    bool IsInteractionCompleted(std::string_view id) const { return currentLevelState.IsInteractionCompleted(id); }
    bool IsInteractionUnlocked(std::string_view id) const;
    bool IsAvailable(const InteractionConfig& config) const;
    /// False for a config that has none.
    bool ArePrerequisitesMet(const InteractionConfig& config) const;

    void MarkInteractionCompleted(const std::string& id);
    void UnlockInteraction(const std::string& id);
    void HighlightTarget(const InteractionConfig& config) const { OnTargetHighlighted(config); }
    /// Marks it completed, applies its result, unlocks what waited for it and asks for a save.
    void ProcessInteractionCompletion(Asset<InteractionConfig> config);

protected:
    // Before the objects that subscribe to it as they awake.
    int ExecutionOrder() const override { return -10; }

private:
    const InteractionConfig* GetInteractionRequirement(std::string_view id) const;
    void ProcessInteractionUnlock(const InteractionConfig& config);
    void CheckForNewlyAvailableRequirements();

    LevelInteractionState currentLevelState;
    std::optional<InteractionConfig::List> levelRequirements;
};
