/*
 * Pins the JSON text of the saved records: what fresh ones write, that a filled one comes back
 * unchanged, and what reading does with missing, unknown or out-of-range members. Text goes
 * through Parse into a record and back out through ToJson, so the two directions check each other.
 * Comparing dumped text makes the order of members and the form of numbers count, not just the
 * values.
 */
#include "game/saving/records.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "game/puzzle/flag_system.h"

namespace {

template <class Record>
Record Parse(std::string_view text) {
    return Data::Parse(text, "record.json").As<Record>();
}

TEST(Records, FreshOnesHaveTheseExactBytes) {
    EXPECT_EQ(SettingsData().ToJson().dump(),
              R"({"ResolutionWidth":-1,"ResolutionHeight":-1,"Fullscreen":true,"MusicOn":true,"EffectsOn":true,)"
              R"("MusicVolume":70.0,"EffectsVolume":70.0,"Language":-1,"SwapOptionValues":true,"ButtonScale":1,)"
              R"("CutscenesEnabled":true,"GibberishEnabled":true,"AutoSortClues":false})");
    EXPECT_EQ(UserState().ToJson().dump(),
              R"({"MaxCase":0,"MaxLevel":0,"CompletedLevels":[],"HintsUnlocked":[],"FlawlessLevels":[],)"
              R"("HintlessLevels":[],"SecretFilesProgress":{"UnlockedKeys":[],"CompletedKeys":[]}})");
    EXPECT_EQ(SaveState().ToJson().dump(),
              R"({"CaseIndex":-1,"LevelIndex":-1,"HintsLeft":0,"HintsGained":0,"ValidationAttempts":0,)"
              R"("UnlockedClues":[],"UnlockedRows":false,"SolutionTableState":{"SolutionTableData":[]},)"
              R"("LevelInteractionState":{"completedInteractions":[],"unlockedInteractions":[]},)"
              R"("MissionState":{"missionItemStates":[]}})");
    EXPECT_EQ(FlagStateModel().ToJson().dump(), R"({"flags":[]})");
}

TEST(Records, EveryFieldSurvivesReadingAndWriting) {
    // Each setting differs from its default, so one that was skipped in reading or writing would
    // show in the result.
    const char* settings =
        R"({"ResolutionWidth":1280,"ResolutionHeight":720,"Fullscreen":false,"MusicOn":false,"EffectsOn":false,)"
        R"("MusicVolume":33.3,"EffectsVolume":0.0,"Language":1,"SwapOptionValues":false,"ButtonScale":2,)"
        R"("CutscenesEnabled":false,"GibberishEnabled":false,"AutoSortClues":true})";
    const char* user =
        R"({"MaxCase":1,"MaxLevel":5,"CompletedLevels":["0_0","1_2"],"HintsUnlocked":["0_1"],"FlawlessLevels":["0_2"],)"
        R"("HintlessLevels":["0_3"],"SecretFilesProgress":{"UnlockedKeys":["ALMÍBAR"],"CompletedKeys":["638"]}})";
    // PendingInteraction is absent from a fresh record's text, so it is written when there is one
    // to keep.
    const char* level =
        R"({"CaseIndex":-1,"LevelIndex":-1,"HintsLeft":1,"HintsGained":3,"ValidationAttempts":2,)"
        R"("UnlockedClues":[2,0],"UnlockedRows":true,"SolutionTableState":{"SolutionTableData":)"
        R"([{"Column":"Fan","RowData":[{"Row":"Drink","Value":"Tea"}]}]},)"
        R"("LevelInteractionState":{"completedInteractions":["piano"],"unlockedInteractions":["door"]},)"
        R"("MissionState":{"missionItemStates":[{"missionId":"key","isCompleted":true,"isVisible":true,"stage":2}]},)"
        R"("PendingInteraction":"look_napkin"})";
    EXPECT_EQ(Parse<SettingsData>(settings).ToJson().dump(), settings);
    EXPECT_EQ(Parse<UserState>(user).ToJson().dump(), user);
    EXPECT_EQ(Parse<SaveState>(level).ToJson().dump(), level);
}

TEST(Records, MissingMembersKeepTheirDefaultsAndUnknownOnesAreDropped) {
    UserState expected;
    expected.MaxCase = 2;
    // The untouched fields equal those of a fresh record, and Hat leaves no trace.
    EXPECT_EQ(Parse<UserState>(R"({"MaxCase":2,"Hat":"fedora"})").ToJson(), expected.ToJson());
    EXPECT_EQ(Parse<SettingsData>(R"({"MusicVolume":12})").MusicVolume, 12);
}

TEST(Records, StoredNumbersAreBroughtIntoRange) {
    const auto settings =
        Parse<SettingsData>(R"({"ButtonScale":7,"MusicVolume":1e30,"EffectsVolume":-3,"ResolutionWidth":0})");
    // ButtonScale is held to 0 to 2: 7 becomes 2 and, below, -1 becomes 0. Volumes are held to 0
    // to 100, and a width of 0 falls back to -1, as in fresh settings.
    EXPECT_EQ(settings.ButtonScale, 2);
    EXPECT_EQ(settings.MusicVolume, 100);
    EXPECT_EQ(settings.EffectsVolume, 0);
    EXPECT_EQ(settings.ResolutionWidth, -1);
    EXPECT_EQ(Parse<SettingsData>(R"({"ButtonScale":-1})").ButtonScale, 0);
    EXPECT_EQ(Parse<UserState>(R"({"MaxCase":-4,"MaxLevel":-1})").ToJson(), UserState().ToJson());
    // A negative clue is dropped, not raised to 0, and the others keep their order unsorted.
    EXPECT_THAT(Parse<SaveState>(R"({"UnlockedClues":[1,-1,0]})").UnlockedClues, testing::ElementsAre(1, 0));
}

} // namespace
