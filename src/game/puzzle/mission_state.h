#pragma once

#include <string>
#include <vector>

#include "engine/core/data.h"

class MissionData;

struct MissionItemState {
    std::string missionId;
    bool isCompleted = false;
    bool isVisible = false;
    /// The panel shows what to find from stage 1, and where from stage 2.
    int stage = 0;

    void Read(const Data& data);
};

/// The saved progress of a level's missions.
struct MissionState {
    std::vector<MissionItemState> missionItemStates;

    /// None without an entry. Good until the next entry is added.
    MissionItemState* GetMissionItemState(const MissionData& mission);
    /// -1 without an entry.
    int GetMissionIndex(const MissionData& mission) const;
    /// These two need the entry to exist.
    int GetMissionStage(const MissionData& mission) const;
    void UnlockStage(const MissionData& mission, int stage);
    /// These two add it when it does not.
    void CompleteMission(const MissionData& mission);
    void UnlockMission(const MissionData& mission);

    void Read(const Data& data);
    nlohmann::ordered_json ToJson() const;
};
