#pragma once

#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "game/puzzle/mission_data.h"

class MissionView;

/// Binds the level's missions to their saved progress and to the panel that lists them.
/// Authored: "missionView", "initialDelay".
class MissionSystem : public Singleton<MissionSystem> {
public:
    void LoadMissions(const std::vector<Asset<MissionData>>& levelMissions);
    /// Reveals a hidden mission of this level.
    void UnlockMission(const Asset<MissionData>& mission);
    /// Empties the panel and closes it.
    void Hide();
    /// Opens the panel after the initial delay, if it lists anything.
    Task<> OnGameplayStarted();

    void Read(const Data& data) override;

protected:
    void Start() override;

private:
    void OnInteractionCompleted();
    void OnMissionCompleted(MissionData& mission);

    Ref<MissionView> missionView;
    float initialDelay = 3;
    std::vector<Asset<MissionData>> missions;
};
