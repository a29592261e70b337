/*
 * Loads a mission and advances it by comparing the level's progress with what it requires.
 * Unlocking looks at the `isCompleted` flag of the prerequisite objects, not at the record, so
 * Restore or TryToCompleteMission must have brought those up to date first.
 */
#include "game/puzzle/mission_data.h"

void MissionData::Read(const Data& data) {
    data.Read("id", id);
    data.Read("isVisible", isVisible);
    data.Read("description", description);
    data.Read("objectLocalization", objectLocalization);
    data.Read("locationLocalization", locationLocalization);
    data.Read("prerequisiteMissions", prerequisiteMissions);
    for (const Data& interaction : data["requiredInteractions"].Items()) {
        requiredInteractions.push_back(Assets::Follow(interaction)["id"].As<std::string>());
    }
}

void MissionData::UnlockStage(int stage, MissionState& record) {
    const MissionItemState* item = record.GetMissionItemState(*this);
    // The null test also protects the next call, which throws for an unlisted mission. At stage 2,
    // a request for 2 or 1 does nothing.
    if (!item || item->stage >= stage) return;
    record.UnlockStage(*this, stage);
    OnStageUnlocked(*this, stage);
}

void MissionData::TryToCompleteMission(const LevelInteractionState& progress, MissionState& record) {
    // A mission without required interactions is completed by the first call.
    isCompleted = std::ranges::all_of(requiredInteractions, [&](const std::string& interaction) {
        return progress.IsInteractionCompleted(interaction);
    });
    if (!isCompleted) return;
    OnMissionCompleted(*this);
    record.CompleteMission(*this);
}

void MissionData::TryToUnlockMission(MissionState& record) const {
    const auto isDone = [](const Asset<MissionData>& mission) { return mission && mission->isCompleted; };
    // No prerequisites means unlocked at once; a null one blocks the mission.
    if (std::ranges::all_of(prerequisiteMissions, isDone)) record.UnlockMission(*this);
}
