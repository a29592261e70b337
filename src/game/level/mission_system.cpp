/*
 * Connects the missions of a level with their entries in the save record and with the panel.
 * LoadMissions empties the panel, restores each mission from its entry and lists the visible ones.
 * From then on events drive it: a found mission is revealed, a completed interaction lets each
 * mission try to complete, and a completion is recorded and a save requested. Work on a mission is
 * limited to the current level's list, which Hide clears.
 */
#include "game/level/mission_system.h"

#include <algorithm>

#include "game/exploration/interaction_state_manager.h"
#include "game/exploration/level_events.h"
#include "game/hud/mission_view.h"
#include "game/level/case_system.h"
#include "game/saving/save_manager.h"

REGISTER_COMPONENT(MissionSystem);

namespace {

/// A completed mission shows both what was sought and where.
constexpr int FULLY_REVEALED_STAGE = 2;

MissionState& Record() {
    return SaveManager::Instance()->SaveState().MissionState;
}

// A mission that the record does not know yet gets an entry here, which takes its visibility from
// the mission's own data.
MissionItemState& EntryOf(const MissionData& mission) {
    if (MissionItemState* entry = Record().GetMissionItemState(mission)) return *entry;
    return Record().missionItemStates.emplace_back(mission.id, false, mission.isVisible, 0);
}

} // namespace

void MissionSystem::Read(const Data& data) {
    data.Read("missionView", missionView);
    data.Read("initialDelay", initialDelay);
}

void MissionSystem::Start() {
    LevelEvents::OnMissionFound.Add(this, &MissionSystem::UnlockMission);
    if (const auto caseSystem = CaseSystem::Instance()) caseSystem->OnLevelComplete.Add(this, &MissionSystem::Hide);
    if (const auto interactions = InteractionStateManager::Instance())
        interactions->OnInteractionCompleted.Add(this, &MissionSystem::OnInteractionCompleted);
}

void MissionSystem::LoadMissions(const std::vector<Asset<MissionData>>& levelMissions) {
    // Comes before the check for an empty list, so a level without missions still clears and
    // closes the panel of the one before.
    Hide();
    missions = levelMissions;
    if (missions.empty()) return;

    missionView->RegisterInputEvents();
    for (const Asset<MissionData>& mission : missions) {
        mission->OnMissionCompleted.Add(this, &MissionSystem::OnMissionCompleted);
        MissionItemState& entry = EntryOf(*mission);
        mission->Restore(entry);
        // A completed entry at stage 0 or 1 is raised to 2, and a higher stage is kept.
        if (entry.isCompleted) entry.stage = std::max(entry.stage, FULLY_REVEALED_STAGE);
        if (entry.isVisible) missionView->LoadMission(mission, entry);
    }
    missionView->OpenView();
}

void MissionSystem::Hide() {
    // The next level's interactions must not be offered to these.
    missions.clear();
    missionView->ClearMissions();
    missionView->CloseView();
}

void MissionSystem::UnlockMission(const Asset<MissionData>& mission) {
    // A mission of another level is ignored. One that is already visible is ignored below, as
    // loading it again would hand it to the panel twice.
    if (!std::ranges::count(missions, mission)) return;
    const MissionItemState* entry = Record().GetMissionItemState(*mission);
    if (!entry || entry->isVisible) return;
    Record().UnlockMission(*mission);
    missionView->LoadMission(mission, *entry);
}

Task<> MissionSystem::OnGameplayStarted() {
    co_await NextFrame();
    co_await Seconds(initialDelay);
    // Asked only after the delay, since the panel may have been emptied in the meantime.
    if (missionView->HasMissions()) missionView->OpenView();
}

void MissionSystem::OnInteractionCompleted() {
    for (const Asset<MissionData>& mission : missions) {
        mission->TryToCompleteMission(InteractionStateManager::Instance()->CurrentLevelState(), Record());
        // Looked up after the attempt, so that a completion recorded during it reveals the mission
        // in the same pass.
        const MissionItemState* entry = Record().GetMissionItemState(*mission);
        if (entry && entry->isCompleted) mission->UnlockStage(FULLY_REVEALED_STAGE, Record());
    }
}

void MissionSystem::OnMissionCompleted(MissionData& mission) {
    // Unsubscribing first means that a mission raising the event again is neither recorded nor
    // saved a second time.
    mission.OnMissionCompleted.Remove(this, &MissionSystem::OnMissionCompleted);
    Record().CompleteMission(mission);
    SaveManager::Instance()->RequestSaveLevel();
}
