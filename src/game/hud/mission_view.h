#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "game/puzzle/mission_data.h"
#include "game/views/base_view.h"

/// One row of the missions panel.
class MissionItemView : public Tracked {
public:
    MissionItemView(const UiTemplate& rowTemplate, Element& list, Asset<MissionData> mission,
                    const MissionItemState& state);

    bool Shows(const MissionData& mission) const { return &mission == &*missionData; }
    /// Fills in the blanks that the stage has revealed.
    void ShowStage(int stage);
    void PlayAnimation();

private:
    void OnMissionCompleted();

    const Ref<Element> root;
    const Ref<Label> label;
    const Ref<Element> group;
    const Asset<MissionData> missionData;
    bool hasPulsed = false;
};

/// The list of a level's side goals. It shares the gameplay screen's document, so it must be authored with
/// "startsOpen". Authored: "missionItemViewTemplate".
class MissionView : public BaseView {
public:
    bool HasMissions() const { return !missionItemViews.empty(); }
    void LoadMission(const Asset<MissionData>& mission, const MissionItemState& missionItemState);
    /// Also opens the list, and ends what RegisterInputEvents began.
    void ClearMissions();
    /// Lets the Gameplay action Previous fold the list.
    void RegisterInputEvents();
    void ToggleMissions();
    /// Unfolds the list and pulses the mission's row.
    void OnMissionStageResult(const MissionData& mission);

    void OpenView() override;
    void CloseView() override;
    void Read(const Data& data) override;

protected:
    void Awake() override;

private:
    void SetMissionsOpen(bool open);
    void OnStageUnlocked(const MissionData& mission);

    UiTemplate missionItemViewTemplate;
    Ref<Element> missionViewRoot;
    Ref<Element> missionItemViewContainer;
    Ref<Label> missionsShowStatus;
    std::vector<std::unique_ptr<MissionItemView>> missionItemViews;
    bool isMissionsOpen = true;
};
