/*
 * Checks the records that a save file holds: tables, flags, interactions and mission states, along
 * with the shuffle. The tests mostly load or fill a record, change it, and compare its JSON text
 * exactly, so the order of entries matters as much as their values. Missions link two of these
 * records: completed interactions decide whether a mission completes, and the mission record keeps
 * the outcome.
 */
#include <nlohmann/json.hpp>

#include "game/puzzle/flag_system.h"
#include "game/puzzle/list_extensions.h"
#include "game/puzzle/mission_data.h"
#include "game/puzzle/solution_table_state.h"
#include "support/engine_test.h"

namespace {

using Marlowind::Extensions::ListExtensions;
using testing::ElementsAre;
using RecordsTest = EngineTest;

template <class Record>
Record Parse(std::string_view json) {
    // Goes through the same Data conversion for each record type, so a test can feed the output of
    // ToJson straight back in.
    return Data::Parse(json, "save.json").As<Record>();
}

TEST_F(RecordsTest, ATableIsSavedInTheOrderOfItsCells) {
    SolutionTableState table;
    // The keys are deliberately out of alphabetical order, and one column has no rows. A container
    // that sorts its keys or drops empty columns would change the saved text.
    table.SolutionTable = {{"b", {{"y", "tea"}, {"x", "..."}}}, {"a", {}}};
    const std::string saved = table.ToJson().dump();
    EXPECT_EQ(saved, R"({"SolutionTableData":[{"Column":"b","RowData":[{"Row":"y","Value":"tea"},)"
                     R"({"Row":"x","Value":"..."}]},{"Column":"a","RowData":[]}]})");
    EXPECT_EQ(Parse<SolutionTableState>(saved).SolutionTable, table.SolutionTable);

    std::vector<std::string> selected{"rum"};
    // Appends the cell values in table order behind what the list already has; the "..."
    // placeholder is added too.
    table.UpdateSelectedItems(selected);
    EXPECT_THAT(selected, ElementsAre("rum", "tea", "..."));
}

TEST_F(RecordsTest, OfAColumnSavedTwiceTheSecondCounts) {
    const auto table = Parse<SolutionTableState>(R"({"SolutionTableData": [
        {"Column": "a", "RowData": [{"Row": "x", "Value": "tea"}]},
        {"Column": "a", "RowData": [{"Row": "y", "Value": "rum"}]}]})");
    // The later entry replaces the earlier one whole: row x is gone, not merged with row y.
    EXPECT_EQ(table.SolutionTable, (CellMap{{"a", {{"y", "rum"}}}}));
    EXPECT_TRUE(Parse<SolutionTableState>("{}").SolutionTable.empty());
}

TEST_F(RecordsTest, FlagsAreListedOnce) {
    // A flag saved as false is present in the list, yet HasFlag reports it as not set.
    FlagSystem::Load(
        Parse<FlagStateModel>(R"({"flags": [{"Key": "z", "Value": false}, {"Key": "y", "Value": true}]})"));
    EXPECT_TRUE(FlagSystem::HasFlag("y"));
    EXPECT_FALSE(FlagSystem::HasFlag("z"));
    // Setting z changes its existing entry in place, and the second "a" adds nothing, so the list
    // grows by one.
    for (const char* flag : {"a", "z", "a"}) FlagSystem::SetFlag(flag, true);
    EXPECT_EQ(FlagSystem::flagState.ToJson().dump(),
              R"({"flags":[{"Key":"z","Value":true},{"Key":"y","Value":true},{"Key":"a","Value":true}]})");
    // The flags are static and outlast a test, so this also clears them.
    FlagSystem::Initialize();
    EXPECT_FALSE(FlagSystem::HasFlag("a"));
}

TEST_F(RecordsTest, InteractionsAreListedOnce) {
    auto state = Parse<LevelInteractionState>(R"({"completedInteractions": ["b"], "unlockedInteractions": ["c"]})");
    // Entries already present keep their place: b followed by a and b gives b, a. The unlocked
    // list below works the same way.
    for (const char* id : {"a", "b"}) state.MarkInteractionCompleted(id);
    for (const char* id : {"c", "a"}) state.UnlockInteraction(id);
    EXPECT_EQ(state.ToJson().dump(), R"({"completedInteractions":["b","a"],"unlockedInteractions":["c","a"]})");
}

TEST_F(RecordsTest, AMissionCompletesWithItsInteractionsAndItsStageOnlyRises) {
    // "#door" refers to another entry of the same file. What has to be completed is that entry's
    // id, open_door, not its name door.
    WriteContent("missions.json", R"({"door": {"id": "open_door"},
        "photo": {"id": "photo", "requiredInteractions": ["#door", {"id": "sticker"}]},
        "encore": {"id": "encore", "prerequisiteMissions": ["#photo"]}})");
    const auto photo = Assets::Load<MissionData>("missions.json#photo");
    const auto encore = Assets::Load<MissionData>("missions.json#encore");
    Tracked listener;
    std::vector<std::string> events;
    photo->OnMissionCompleted.Add(&listener, [&] { events.push_back("completed"); });
    MissionData::OnStageUnlocked.Add(&listener,
                                     [&](MissionData&, int stage) { events.push_back(std::to_string(stage)); });
    MissionState record;
    LevelInteractionState progress;

    progress.MarkInteractionCompleted("sticker");
    // One of two required interactions is done, so the mission is not complete and neither the
    // stage nor the next mission may unlock. The attempts must not even leave an entry in the
    // record.
    photo->UnlockStage(1, record);
    photo->TryToCompleteMission(progress, record);
    encore->TryToUnlockMission(record);
    EXPECT_TRUE(record.missionItemStates.empty());

    progress.MarkInteractionCompleted("open_door");
    photo->TryToCompleteMission(progress, record);
    // Stage 2 is announced once; the repeat and the lower stage 1 are ignored, so the record stays
    // at 2.
    for (int stage : {2, 2, 1}) photo->UnlockStage(stage, record);
    encore->TryToUnlockMission(record);
    EXPECT_THAT(events, ElementsAre("completed", "2"));
    // The record is saved, read and saved again, which checks both directions at once. The second
    // mission is visible but neither completed nor past stage 0.
    EXPECT_EQ(Parse<MissionState>(record.ToJson().dump()).ToJson().dump(),
              R"({"missionItemStates":[{"missionId":"photo","isCompleted":true,"isVisible":true,"stage":2},)"
              R"({"missionId":"encore","isCompleted":false,"isVisible":true,"stage":0}]})");
}

TEST_F(RecordsTest, EveryOrderOfAShuffleIsEquallyLikely) {
    std::mt19937 generator(1);
    // One tally for the default source of randomness, one for the generator passed in.
    std::map<std::vector<int>, int> counts[2];
    for (int i = 0; i < 12000; ++i) {
        ++counts[0][ListExtensions::Shuffled<int>({0, 1, 2})];
        ++counts[1][ListExtensions::Shuffled<int>({0, 1, 2}, generator)];
    }
    for (const auto& orders : counts) {
        EXPECT_EQ(orders.size(), 6u);
        // 12000 shuffles over 6 orders give 2000 each. The standard deviation is about 41, so a
        // margin of 150 allows normal scatter but not a biased shuffle.
        for (const auto& [order, count] : orders) EXPECT_NEAR(count, 2000, 150);
    }
}

} // namespace
