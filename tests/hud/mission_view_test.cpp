/*
 * Checks the missions list with two missions built from the same sentence, one untouched and one
 * finished. The constructor writes the texts and mission data, loads them, puts their states into
 * the save record and only then loads the rows and opens the view. Tests change a mission or raise
 * its result and look at the rows, which must follow without being loaded again.
 */
#include "game/hud/mission_view.h"

#include "cards_fixture.h"

namespace {

class MissionViewTest : public CardsTest {
protected:
    MissionViewTest() {
        // Each mission uses both blanks, so a row's text shows how many stages are open.
        WriteContent("strings/en/Errands.json",
                     R"({"find": "Find {mission_obj} {mission_loc}", "what": "it", "where": "here"})");
        WriteContent("errands.json", R"({
            "first": {"id": "first", "description": "Errands/find", "objectLocalization": "Errands/what", "locationLocalization": "Errands/where"},
            "second": {"id": "second", "description": "Errands/find", "objectLocalization": "Errands/what", "locationLocalization": "Errands/where"}})");
        first = Assets::Load<MissionData>("errands.json#first");
        second = Assets::Load<MissionData>("errands.json#second");
        // Filled before the rows are loaded, since LoadMission is given these very entries. The
        // last number is the stage: 0 leaves both blanks, 2 fills both.
        record.missionItemStates = {{"first", false, true, 0}, {"second", true, true, 2}};

        view = Instantiate(R"({"components": {
            "UiDocument": {"source": "ui/missions.xml", "panelSettings": "ui/panels.json#default"},
            "MissionView": {"startsOpen": true, "missionItemViewTemplate": "ui/mission_item.xml"}}})")
                   ->Get<MissionView>();
        view->LoadMission(first, record.missionItemStates[0]);
        view->LoadMission(second, record.missionItemStates[1]);
        view->RegisterInputEvents();
        view->OpenView();
        UseMap(CurrentActionMap::Gameplay);
        StepSeconds(0.5);
    }

    // Rows are found in the order they were loaded; at() throws if there are too few.
    Ref<Label> Row(int index) { return view->Root()->FindAll<Label>("Label").at(index); }
    bool IsListOpen() { return Find("MissionItemViewContainer")->IsShown(); }

    MissionState& record = SaveManager::Instance()->SaveState().MissionState;
    Asset<MissionData> first;
    Asset<MissionData> second;
    Ref<MissionView> view;
};

TEST_F(MissionViewTest, ARowFillsItsBlanksStageByStageAndIsTickedOff) {
    EXPECT_EQ(Row(0)->Text(), "Find ________ ________");
    EXPECT_EQ(Row(1)->Text(), "Find it here");
    EXPECT_TRUE(Row(1)->Parent()->HasClass("complete"));

    // Stage 1 fills the object and stage 2 the location. The view is not called here, so the row
    // has to follow the mission itself.
    first->UnlockStage(1, record);
    EXPECT_EQ(Row(0)->Text(), "Find it ________");
    first->UnlockStage(2, record);
    EXPECT_EQ(Row(0)->Text(), "Find it here");
    // Full text is not completion: the row is ticked off when the mission raises its own event.
    EXPECT_FALSE(Row(0)->Parent()->HasClass("complete"));
    first->OnMissionCompleted(*first);
    EXPECT_TRUE(Row(0)->Parent()->HasClass("complete"));
}

TEST_F(MissionViewTest, AResultUnfoldsTheListAndPulsesOnlyItsOwnRow) {
    // The list starts open, so this click folds it and the result below has to unfold it.
    Click("MissionsShowStatus");
    EXPECT_FALSE(IsListOpen());
    EXPECT_EQ(Find<Label>("MissionsShowStatus")->Text(), "+");

    view->OnMissionStageResult(*first);
    StepSeconds(0.3);
    EXPECT_TRUE(IsListOpen());
    // At 0.3 s the pulse is near its peak of 1.2, while the other row has not moved at all.
    EXPECT_NEAR(Row(0)->Scale().x, 1.2, 0.01);
    EXPECT_EQ(Row(1)->Scale().x, 1);
}

TEST_F(MissionViewTest, ClearingUnfoldsTheListAndReleasesTheKey) {
    view->OnMissionStageResult(*first);
    // Folds the list to show that the key works before clearing.
    PressKey("q");
    EXPECT_FALSE(IsListOpen());

    view->ClearMissions();
    EXPECT_FALSE(view->HasMissions());
    // If the key were still bound, this press would fold the list that clearing has just unfolded.
    PressKey("q");
    EXPECT_TRUE(IsListOpen());
}

TEST_F(MissionViewTest, ThePanelKeepsAwayUntilItHasARow) {
    view->ClearMissions();
    // Half a second lets the fade finish in either direction, so the opacity is exactly 0 or 1.
    StepSeconds(0.5);
    EXPECT_EQ(Find("Missions")->Opacity(), 0);
    view->LoadMission(first, record.missionItemStates[0]);
    StepSeconds(0.5);
    EXPECT_EQ(Find("Missions")->Opacity(), 1);
}

} // namespace
