/*
 * Keeps one level's mission entries, looked up by mission id, and converts them to JSON and back.
 * Completing or unlocking a mission adds its entry if there is none, whereas the stage methods
 * need an entry that already exists.
 */
#include "game/puzzle/mission_state.h"

#include <nlohmann/json.hpp>

#include "engine/core/index_of.h"
#include "game/puzzle/mission_data.h"

namespace {

// A new entry starts visible, even when it is added by completing the mission. Use the reference
// at once: a later addition may invalidate it.
MissionItemState& FindOrAdd(MissionState& state, const MissionData& mission) {
    if (MissionItemState* item = state.GetMissionItemState(mission)) return *item;
    return state.missionItemStates.emplace_back(MissionItemState{.missionId = mission.id, .isVisible = true});
}

} // namespace

void MissionItemState::Read(const Data& data) {
    data.Read("missionId", missionId);
    data.Read("isCompleted", isCompleted);
    data.Read("isVisible", isVisible);
    data.Read("stage", stage);
}

MissionItemState* MissionState::GetMissionItemState(const MissionData& mission) {
    const int index = GetMissionIndex(mission);
    return index < 0 ? nullptr : &missionItemStates[index];
}

int MissionState::GetMissionIndex(const MissionData& mission) const {
    return IndexOf(missionItemStates, mission.id, &MissionItemState::missionId);
}

int MissionState::GetMissionStage(const MissionData& mission) const {
    // A missing mission has a negative index, which becomes a huge unsigned one, so `at` throws
    // instead of reading outside the list.
    return missionItemStates.at(GetMissionIndex(mission)).stage;
}

// Sets the stage without comparing; MissionData::UnlockStage makes sure that it only rises.
void MissionState::UnlockStage(const MissionData& mission, int stage) {
    missionItemStates.at(GetMissionIndex(mission)).stage = stage;
}

void MissionState::CompleteMission(const MissionData& mission) {
    FindOrAdd(*this, mission).isCompleted = true;
}

void MissionState::UnlockMission(const MissionData& mission) {
    FindOrAdd(*this, mission).isVisible = true;
}

void MissionState::Read(const Data& data) {
    data.Read("missionItemStates", missionItemStates);
}

nlohmann::ordered_json MissionState::ToJson() const {
    // Made an array from the start, so that a record without missions is written as [] and not as
    // null.
    auto items = nlohmann::ordered_json::array();
    for (const MissionItemState& item : missionItemStates) {
        items.push_back({{"missionId", item.missionId},
                         {"isCompleted", item.isCompleted},
                         {"isVisible", item.isVisible},
                         {"stage", item.stage}});
    }
    return {{"missionItemStates", items}};
}
