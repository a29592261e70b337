#pragma once

#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/event.h"
#include "engine/localization/localized_string.h"
#include "game/puzzle/level_interaction_state.h"
#include "game/puzzle/mission_state.h"

/// An authored side goal of a level. `record` is always the current level record's MissionState.
class MissionData {
public:
    std::string id;
    bool isVisible = true;
    /// Has the placeholders {mission_obj} and {mission_loc}, for the two texts below.
    LocalizedString description;
    LocalizedString objectLocalization;
    LocalizedString locationLocalization;
    std::vector<Asset<MissionData>> prerequisiteMissions;
    /// Authored as addresses of interactions, kept as their ids: their results may point back at this mission.
    std::vector<std::string> requiredInteractions;

    Event<MissionData&> OnMissionCompleted;
    static inline Event<MissionData&, int> OnStageUnlocked;

    void Read(const Data& data);

    bool IsCompleted() const { return isCompleted; }
    /// The asset outlives a visit to its level, so each visit takes the completion from its own record.
    void Restore(const MissionItemState& entry) { isCompleted = entry.isCompleted; }
    /// Stages only rise, and only for a mission that the record lists.
    void UnlockStage(int stage, MissionState& record);
    void TryToCompleteMission(const LevelInteractionState& progress, MissionState& record);
    /// Makes the saved entry visible once the prerequisite missions are completed.
    void TryToUnlockMission(MissionState& record) const;

private:
    bool isCompleted = false;
};
