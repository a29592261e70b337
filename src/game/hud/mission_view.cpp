/*
 * Each mission of the level gets a row object, which fills in its own text and marks itself
 * complete when its mission says so. The panel listens for unlocked stages and refreshes the
 * matching row, while a stage result unfolds the list and pulses that row. Rows live from
 * LoadMission until ClearMissions, and the fold state is shared by the label click and the
 * Previous action.
 */
#include "game/hud/mission_view.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/element_tweens.h"
#include "game/controls/input_manager.h"
#include "game/hud/panel_helpers.h"
#include "game/saving/save_manager.h"

REGISTER_COMPONENT(MissionView);

namespace {
LocalizedString WithDetail(const LocalizedString& text, const char* name, const LocalizedString& detail, bool known) {
    return known ? text.With(name, detail) : text.With(name, "________");
}
} // namespace

MissionItemView::MissionItemView(const UiTemplate& rowTemplate, Element& list, Asset<MissionData> mission,
                                 const MissionItemState& state)
    : root(rowTemplate.Instantiate(list)),
      label(root->Find<Label>("Label")),
      group(root->Find("Container")),
      missionData(std::move(mission)) {
    missionData->OnMissionCompleted.Add(this, &MissionItemView::OnMissionCompleted);
    ShowStage(state.stage);
    group->SetClass("complete", state.isCompleted);
}

// Stage 0 leaves both blanks, stage 1 names the object, and stage 2 or more names the location as
// well.
void MissionItemView::ShowStage(int stage) {
    const LocalizedString text =
        WithDetail(missionData->description, "mission_obj", missionData->objectLocalization, stage >= 1);
    label->Bind(WithDetail(text, "mission_loc", missionData->locationLocalization, stage >= 2));
}

void MissionItemView::PlayAnimation() {
    // The first pulse fades the words in.
    if (!std::exchange(hasPulsed, true)) label->SetStyle(Style::Color, Color{0, 0, 0, 0});
    Sequence()
        .Append(ScaleTo(label, 1.2f, 0.3f, Ease::OutQuad))
        .Join(ColorTo(label, HIGHLIGHT, 0.3f, Ease::OutQuad))
        .Append(ScaleTo(label, 1.0f, 0.3f, Ease::InQuad))
        .Join(ColorTo(label, WHITE, 0.3f, Ease::InQuad))
        .SetLink(this);
}

void MissionItemView::OnMissionCompleted() {
    group->AddClass("complete");
}

void MissionView::Read(const Data& data) {
    BaseView::Read(data);
    data.Read("missionItemViewTemplate", missionItemViewTemplate);
}

void MissionView::Awake() {
    BaseView::Awake();
    missionViewRoot = _root->Find("Missions");
    missionItemViewContainer = _root->Find("MissionItemViewContainer");
    missionsShowStatus = _root->Find<Label>("MissionsShowStatus");
    CloseView();
    SetMissionsOpen(true);

    // The event is shared by all missions, so rows are matched by the identity of the asset. The
    // stage it carries is dropped here and read from the save instead.
    MissionData::OnStageUnlocked.Add(this, [this](const MissionData& mission, int) { OnStageUnlocked(mission); });
    _root->Find("MissionsLabel")->On<ClickEvent>().Add(this, &MissionView::ToggleMissions);
}

void MissionView::OpenView() {
    // The base version is not called: only the panel is switched, as the document also holds the
    // gameplay screen.
    missionViewRoot->RemoveClass("inactive");
}

void MissionView::CloseView() {
    missionViewRoot->AddClass("inactive");
}

void MissionView::LoadMission(const Asset<MissionData>& mission, const MissionItemState& missionItemState) {
    missionItemViews.push_back(std::make_unique<MissionItemView>(missionItemViewTemplate, *missionItemViewContainer,
                                                                 mission, missionItemState));
    missionViewRoot->RemoveClass("empty");
    SetupUiScale(StoredUiScale());
}

void MissionView::ClearMissions() {
    InputManager::Instance()->Gameplay().Previous().Performed.Remove(this, &MissionView::ToggleMissions);
    missionItemViews.clear();
    // The row objects and their elements are held separately, so both have to be cleared.
    missionItemViewContainer->Clear();
    missionViewRoot->AddClass("empty");
    SetMissionsOpen(true);
}

void MissionView::RegisterInputEvents() {
    // Needs ClearMissions between two calls, or one press could toggle twice and leave the list as
    // it was.
    InputManager::Instance()->Gameplay().Previous().Performed.Add(this, &MissionView::ToggleMissions);
}

void MissionView::ToggleMissions() {
    SetMissionsOpen(!isMissionsOpen);
}

void MissionView::SetMissionsOpen(bool open) {
    // The flag, the two opposite classes and the sign change together here, so other code should
    // not set them singly.
    isMissionsOpen = open;
    missionItemViewContainer->SetClass("missions-open", open);
    missionItemViewContainer->SetClass("missions-closed", !open);
    missionsShowStatus->SetText(open ? "-" : "+");
}

void MissionView::OnMissionStageResult(const MissionData& mission) {
    SetMissionsOpen(true);
    for (const auto& row : missionItemViews) {
        if (row->Shows(mission)) row->PlayAnimation();
    }
}

void MissionView::OnStageUnlocked(const MissionData& mission) {
    for (const auto& row : missionItemViews) {
        if (!row->Shows(mission)) continue;
        // The save must already hold the new stage when the event is raised, or the row shows the
        // old blanks.
        row->ShowStage(SaveManager::Instance()->SaveState().MissionState.GetMissionStage(mission));
    }
}
