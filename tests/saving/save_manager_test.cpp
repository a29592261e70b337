/*
 * Drives a save manager through starts, level changes, delayed saves, damaged files and full
 * disks, on a real file strategy that can be told to fail. The strategy outlives the managers, so
 * Restart, which destroys one and starts another, tells what reached the disk from what was merely
 * in memory. A level's file is named first and then loaded; the level saves that follow go to that
 * name. Delayed and asynchronous saves move on with Step and StepSeconds, so the tests step to see
 * them through.
 */
#include <nlohmann/json.hpp>

#include <functional>
#include <system_error>

#include "engine/core/files.h"
#include "engine/localization/localization.h"
#include "game/puzzle/case_model.h"
#include "game/puzzle/flag_system.h"
#include "support/engine_test.h"
#include "support/small_disk.h"
#include "support/start_save_manager.h"

namespace {

using Brassweir::SaveSystem::Runtime::Strategies::FileSaveStrategy;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Does the real work through its base, notes the names of asynchronous saves and fails for one
// chosen file. Plain saves are not noted, so Started tells what was asked for asynchronously.
struct RecordingStrategy : FileSaveStrategy {
    RecordingStrategy() : FileSaveStrategy(nullptr, "saves") {}

    Task<> SaveAsync(std::string fileName, std::string jsonData) override {
        Started.push_back(fileName);
        return FileSaveStrategy::SaveAsync(fileName, jsonData);
    }

    /// Like a kill or a full disk as the file is written.
    void Save(std::string fileName, std::string jsonData) override {
        // Thrown before the base is called, so the file on disk stays as it was.
        if (fileName == Refused) throw std::system_error(ENOSPC, std::generic_category(), "Cannot write " + fileName);
        FileSaveStrategy::Save(fileName, jsonData);
    }

    /// Like a disk with no room for a copy, whose file system has no second names.
    void SetAside(std::string fileName) override {
        if (fileName == RefusedAside)
            throw std::system_error(ENOSPC, std::generic_category(), "Cannot keep " + fileName);
        FileSaveStrategy::SetAside(fileName);
    }

    std::vector<std::string> Started;
    std::string Refused;
    std::string RefusedAside;
};

class SaveManagerTest : public EngineTest {
protected:
    void Start() { saves = StartSaveManager(engine, files); }

    void Restart() {
        saves->Object().Destroy();
        Step();
        Start();
    }

    void EnterLevel(const std::string& fileName) {
        saves->SetLevelFileName(fileName);
        saves->LoadLevel();
    }

    /// A folder in its place makes every write of that file fail.
    void Block(const char* fileName) {
        // The inner folder keeps the outer one from being empty, so a plain remove cannot clear it
        // away either.
        std::filesystem::create_directories(host.DataFolder / "saves" / fileName / "x");
    }

    static CaseLibrary LibraryOf(const std::vector<int>& levelCounts) {
        CaseLibrary library;
        for (const int count : levelCounts) library.cases.emplace_back(new CaseModel)->levels.resize(count);
        return library;
    }

    std::shared_ptr<RecordingStrategy> files = std::make_shared<RecordingStrategy>();
    Ref<SaveManager> saves;
};

TEST_F(SaveManagerTest, AllThatIsSavedIsThereAtTheNextStart) {
    Start();
    EXPECT_EQ(saves->Result(), BootstrapResult::Success);
    EnterLevel("level_0_1.json");
    saves->SaveState().HintsLeft = 2;
    saves->Settings().Language = 1;
    saves->UserState().MaxLevel = 3;
    FlagSystem::SetFlag("seen", true);
    saves->SaveAllAsync();
    Step(5);
    // The order is the manager's own, and the level goes under the name it was entered by.
    EXPECT_THAT(files->Started, ElementsAre("settings.json", "level_0_1.json", "user.json", "flags.json"));

    Restart();
    EnterLevel("level_0_1.json");
    EXPECT_EQ(saves->SaveState().HintsLeft, 2);
    // Nothing here sets the locale, so it follows from the stored Language of 1.
    EXPECT_EQ(Localization::SelectedLocale(), "es");
    EXPECT_EQ(saves->UserState().MaxLevel, 3);
    EXPECT_TRUE(FlagSystem::HasFlag("seen"));
}

TEST_F(SaveManagerTest, AStoredLanguageThatIsNotOfferedChangesNothing) {
    files->Save("settings.json", R"({"Language":7})");
    Start();
    EXPECT_EQ(Localization::SelectedLocale(), "en");
}

TEST_F(SaveManagerTest, ARunOfRequestsGivesOneSaveAfterTheLast) {
    Start();
    for (int request = 0; request < 3; ++request) {
        saves->RequestSaveLevel();
        StepSeconds(0.2);
    }
    // The last request came at 0.4 s and the loop ended at 0.6 s. At 0.85 s, 0.45 s after that
    // request, nothing may have started; at 0.95 s, 0.55 s after it, one save has. Each request
    // therefore begins the wait anew.
    StepSeconds(0.25);
    EXPECT_THAT(files->Started, IsEmpty());
    StepSeconds(0.1);
    EXPECT_THAT(files->Started, ElementsAre("save.json"));
}

TEST_F(SaveManagerTest, FlushingStartsWhatIsPendingOnceAndLogsFailures) {
    Start();
    saves->FlushPendingSaves();
    EXPECT_THAT(files->Started, IsEmpty());

    Block("flags.json");
    saves->RequestSaveFlags();
    saves->RequestSaveLevel();
    saves->FlushPendingSaves();
    // The level goes first although the flags were asked for first: flushing has an order of its
    // own.
    EXPECT_THAT(files->Started, ElementsAre("save.json", "flags.json"));
    StepSeconds(1);
    EXPECT_EQ(files->Started.size(), 2);
    EXPECT_EQ(TestLog::Take("Failed to save flags data: "), 1);
}

TEST_F(SaveManagerTest, AClearedRecordSparesTheLevelThatWasLeftAndTheOneAboutToLoad) {
    // Tries the delayed, flushed and full ways of saving in turn. The last request is left
    // pending, so whatever the test does next has to cope with it.
    const auto trySaving = [this] {
        saves->RequestSaveLevel();
        StepSeconds(1);
        saves->RequestSaveLevel();
        saves->FlushPendingSaves();
        saves->SaveAllAsync();
        Step(5);
        saves->RequestSaveLevel();
    };
    files->Save("next.json", R"({"HintsLeft":1})");
    Start();
    EnterLevel("left.json");
    saves->SaveState().HintsLeft = 2;
    saves->RequestSaveLevel();
    saves->SaveLevelAsync();
    // From here the record in memory is blank and belongs to no level. Writing it to left.json
    // would replace 2 hints with 0.
    saves->ClearSaveState();
    trySaving();
    // Now the name is that of the next level but the record is still the blank one, so a save
    // would wipe the 1 hint stored there.
    saves->SetLevelFileName("next.json");
    trySaving();

    saves->LoadLevel();
    EXPECT_EQ(saves->SaveState().HintsLeft, 1);
    EnterLevel("left.json");
    EXPECT_EQ(saves->SaveState().HintsLeft, 2);
}

TEST_F(SaveManagerTest, APendingSaveGoesToItsOwnLevel) {
    Start();
    EnterLevel("first.json");
    saves->SaveState().HintsLeft = 2;
    saves->RequestSaveLevel();
    // Entering a level replaces the record in memory, so the pending save has to take the first
    // level's content under its own name before that.
    EnterLevel("second.json");
    StepSeconds(1);
    EXPECT_THAT(*files->Load("first.json"), HasSubstr(R"("HintsLeft":2)"));
    EXPECT_FALSE(files->Load("second.json"));
}

TEST_F(SaveManagerTest, ACompletedLevelIsReplayedFromNothingEvenWithASaveUnderWay) {
    Start();
    EnterLevel("level.json");
    saves->SaveState().HintsLeft = 2;
    saves->SaveLevelAsync();
    saves->ClearSaveState();
    // Unlike the requested saves after a clear in an earlier test, this direct one does take
    // effect, and after the save under way. In the other order the 2 hints would come back.
    saves->SaveLevel();
    Step(2);
    EnterLevel("level.json");
    EXPECT_EQ(saves->SaveState().HintsLeft, 0);
}

TEST_F(SaveManagerTest, AnUnreadableFileIsKeptAsideAndCostsNoOtherRecord) {
    files->Save("settings.json", R"({"ButtonScale":2,"Mus)");
    files->Save("user.json", R"({"MaxCase":2})");
    files->Save("flags.json", R"({"flags":[{"Key":"seen","Value":true}]})");
    files->Save("level.json", "[]");
    Start();
    EnterLevel("level.json");
    saves->SaveAllAsync();
    Step(5);

    EXPECT_EQ(TestLog::Take("[cloud save] LoadAsync faulted during bootstrap: settings.json"), 1);
    EXPECT_EQ(TestLog::Take("level.json cannot be read"), 1);
    EXPECT_EQ(saves->Result(), BootstrapResult::Success);
    // A text cut off in the middle gives nothing, not even the ButtonScale of 2 before the cut, so
    // the default stands.
    EXPECT_EQ(saves->Settings().ButtonScale, 1);
    EXPECT_EQ(saves->UserState().MaxCase, 2);
    EXPECT_TRUE(FlagSystem::HasFlag("seen"));
    EXPECT_EQ(files->Load("settings.json.corrupt"), R"({"ButtonScale":2,"Mus)");
    EXPECT_EQ(files->Load("level.json.corrupt"), "[]");
}

TEST_F(SaveManagerTest, EachUnreadableRecordIsLoggedWithItsCause) {
    files->Save("settings.json", R"({"ButtonScale":2,"Mus)");
    files->Save("user.json", R"("progress")");
    std::filesystem::create_directories(host.DataFolder / "saves/flags.json");
    Start();

    const std::string failed = "[cloud save] LoadAsync faulted during bootstrap: ";
    // Three causes are told apart: broken JSON, JSON of the wrong kind, and a folder where a file
    // should be.
    EXPECT_EQ(TestLog::Take(failed + "settings.json: parse error"), 1);
    EXPECT_EQ(TestLog::Take(failed + "user.json: at /: expected an object"), 1);
    EXPECT_EQ(TestLog::Take(failed + "Cannot read " + (host.DataFolder / "saves/flags.json").string()), 1);
    EXPECT_EQ(files->Load("user.json.corrupt"), R"("progress")");
    EXPECT_TRUE(std::filesystem::is_directory(host.DataFolder / "saves/flags.json.corrupt"));
}

TEST_F(SaveManagerTest, APartlyDamagedRecordKeepsWhatCanBeReadAndIsSetAsideWhole) {
    struct Row {
        std::string File;
        std::string Damaged;
        /// The same record without its damaged parts.
        std::string Sound;
        std::vector<std::string> DamagedParts;
    };
    // Damage costs the smallest part that holds it. The flag "met" loses its Value and stays with
    // the default, while the 7 after it is no flag and goes altogether. 1e999 and a 1 with 400
    // zeros are beyond the range of the number types, and a lone byte such as FF is not UTF-8.
    const Row rows[] = {
        {"user.json",
         R"({"MaxCase":1.5,"MaxLevel":2,"CompletedLevels":["0_0",3,"0_1"]})",
         R"({"MaxLevel":2,"CompletedLevels":["0_0","0_1"]})",
         {"/MaxCase", "/CompletedLevels/1"}},
        {"user.json",
         R"({"MaxCase":"2","FlawlessLevels":["0_0"],"SecretFilesProgress":[]})",
         R"({"FlawlessLevels":["0_0"]})",
         {"/MaxCase", "/SecretFilesProgress"}},
        {"settings.json",
         R"({"MusicVolume":"loud","ButtonScale":2,"Fullscreen":0})",
         R"({"ButtonScale":2})",
         {"/MusicVolume", "/Fullscreen"}},
        {"flags.json",
         R"({"flags":[{"Key":"seen","Value":true},{"Key":"met","Value":1},7]})",
         R"({"flags":[{"Key":"seen","Value":true},{"Key":"met"}]})",
         {"/flags/1/Value", "/flags/2"}},
        {"user.json",
         "{\"MaxCase\":1e999,\"MaxLevel\":2,\"CompletedLevels\":[\"0_0\",\"0_\xFF\",\"0_1\"],\"HintsUnlocked\":["
         "\"\xC3\"]}",
         R"({"MaxLevel":2,"CompletedLevels":["0_0","0_1"]})",
         {"/MaxCase", "/CompletedLevels/1", "/HintsUnlocked/0"}},
        {"settings.json", R"({"MusicVolume":-1e999,"ButtonScale":2})", R"({"ButtonScale":2})", {"/MusicVolume"}},
        {"flags.json",
         "{\"flags\":[{\"Key\":\"seen\",\"Value\":true},{\"Key\":\"m\xE9t\",\"Value\":true}]}",
         R"({"flags":[{"Key":"seen","Value":true},{"Value":true}]})",
         {"/flags/1/Key"}},
        {"level.json",
         R"({"HintsLeft":1e999,"HintsGained":1,"UnlockedClues":[1,1)" + std::string(400, '0') + "],\"Hint\xFF\":2}",
         R"({"HintsGained":1,"UnlockedClues":[1]})",
         {"/HintsLeft", "/UnlockedClues/1", "/Hint\uFFFD"}},
        {"level.json",
         R"({"HintsLeft":2,"UnlockedClues":[1,"2",0],"SolutionTableState":{"SolutionTableData":[{"Column":"a",)"
         R"("RowData":[{"Row":"x","Value":"tea"},{"Row":5,"Value":"rum"}]}]},"MissionState":{"missionItemStates":7}})",
         R"({"HintsLeft":2,"UnlockedClues":[1,0],"SolutionTableState":{"SolutionTableData":[{"Column":"a",)"
         R"("RowData":[{"Row":"x","Value":"tea"},{"Value":"rum"}]}]}})",
         {"/UnlockedClues/1", "/SolutionTableData/0/RowData/1/Row", "/MissionState/missionItemStates"}},
    };
    const auto held = [this](const std::string& file) {
        if (file == "settings.json") return saves->Settings().ToJson().dump();
        if (file == "user.json") return saves->UserState().ToJson().dump();
        if (file == "flags.json") return FlagSystem::flagState.ToJson().dump();
        return saves->SaveState().ToJson().dump();
    };
    Start();
    for (const auto& [file, damaged, sound, damagedParts] : rows) {
        SCOPED_TRACE(damaged);
        // The sound text is loaded first, and what the manager then holds is the measure for the
        // damaged one.
        files->Save(file, sound);
        Restart();
        EnterLevel("level.json");
        const std::string expected = held(file);

        // An earlier row may have left its text under this name, and a different one would then go
        // to .corrupt.2.
        files->Delete(file + ".corrupt");
        files->Save(file, damaged);
        Restart();
        EnterLevel("level.json");
        EXPECT_EQ(held(file), expected);
        // Nothing here asked for a save: loading itself wrote the readable part back.
        EXPECT_EQ(files->Load(file), expected);
        EXPECT_EQ(files->Load(file + ".corrupt"), damaged);
        const std::vector<std::string> lines = TestLog::Lines();
        ASSERT_THAT(lines, ElementsAre(HasSubstr("Part of " + file + " cannot be read")));
        for (const std::string& part : damagedParts) EXPECT_THAT(lines[0], HasSubstr(part));
        TestLog::Take(file);
    }
}

TEST_F(SaveManagerTest, ADamagedFileStaysInPlaceUntilWhatWasReadOfItIsWrittenWhole) {
    const std::string damaged = R"({"MaxCase":1,"MaxLevel":"2"})";
    files->Save("user.json", damaged);
    files->Refused = "user.json";
    Start();
    EXPECT_EQ(TestLog::Take("Cannot write user.json"), 1);
    // Setting aside was allowed, yet the damaged text must also stay under its own name until its
    // replacement is written.
    EXPECT_EQ(files->Load("user.json"), damaged);

    files->Refused.clear();
    Restart();
    EXPECT_EQ(TestLog::Take("Part of user.json cannot be read"), 2);
    EXPECT_EQ(saves->UserState().MaxCase, 1);
    EXPECT_THAT(*files->Load("user.json"), HasSubstr(R"("MaxCase":1,"MaxLevel":0)"));
    EXPECT_EQ(files->Load("user.json.corrupt"), damaged);
}

TEST_F(SaveManagerTest, NoSaveReplacesADamagedFileThatCouldNotBeKeptAside) {
    for (const char* damaged : {R"({"MaxCase":2,"MaxLevel":"x"})", R"({"MaxCase":2)"}) {
        SCOPED_TRACE(damaged);
        files->Save("user.json", damaged);
        files->RefusedAside = "user.json";
        Start();
        saves->UserState().MaxLevel = 1;
        // The file must be set aside before it is replaced. As that fails, the save fails too and
        // leaves it alone.
        EXPECT_THROW(saves->SaveUser(), std::system_error);
        const Task<> all = saves->SaveAllAsync();
        while (all.IsRunning()) Step();
        EXPECT_THAT(all.Error(), HasSubstr("Cannot keep user.json"));
        EXPECT_EQ(files->Load("user.json"), damaged);
        // Logged once, though more than one save has been refused by now.
        EXPECT_EQ(TestLog::Take("user.json stays as it is until it can be set aside"), 1);

        files->RefusedAside.clear();
        saves->SaveUser();
        EXPECT_EQ(files->Load("user.json.corrupt"), damaged);
        EXPECT_EQ(files->Load("user.json"), saves->UserState().ToJson().dump());
        // What was changed while saving was refused is kept in memory and goes out with this save.
        EXPECT_EQ(saves->UserState().MaxLevel, 1);
        TestLog::Take("user.json");
        files->Delete("user.json.corrupt");
        saves->Object().Destroy();
        Step();
    }
}

TEST_F(SaveManagerTest, OnAFullDiskADamagedFileIsReplacedOnlyOnceItIsKeptAside) {
    const auto maxCase = [](SaveManager& saves) { return saves.UserState().MaxCase; };
    struct Row {
        const char* File;
        std::string Damaged;
        /// What the game plays on with, of what could be read.
        std::function<int(SaveManager&)> Kept;
        int Expected;
    };
    // Larger than the room that is left, so that no copy of them fits.
    const std::string padding = R"(,"Notes":")" + std::string(150'000, '.') + R"(")";
    // The second text has no closing brace, so nothing can be read from it and MaxCase falls to 0.
    const Row rows[] = {
        {"user.json", R"({"MaxCase":2,"MaxLevel":"x")" + padding + "}", maxCase, 2},
        {"user.json", R"({"MaxCase":2)" + padding, maxCase, 0},
        {"level.json", R"({"HintsLeft":2,"HintsGained":"x")" + padding + "}",
         [](SaveManager& saves) { return saves.SaveState().HintsLeft; }, 2},
    };
    const std::filesystem::path folder = host.DataFolder / "saves";
    for (const auto& [file, damaged, kept, expected] : rows) {
        // Where the disk has no names left either, the file cannot be kept aside until room is made.
        for (const bool namesLeft : {true, false}) {
            SCOPED_TRACE(damaged.substr(0, 30) + (namesLeft ? ", with names left" : ", with no names left"));
            // 262,144 bytes hold one damaged file of just over 150,000, but not a second copy,
            // which would need over 300,000 in all.
            SmallDisk disk(folder, 256 * 1024, 64);
            if (!disk.Mounted()) GTEST_SKIP() << disk.Refusal();
            Files::Write(folder / file, damaged);
            if (!namesLeft) disk.Fill();
            const auto keptAside = [&] { return files->Load(file + std::string(".corrupt")) == damaged; };

            Start();
            EnterLevel("level.json");
            EXPECT_EQ(kept(*saves), expected);
            // With a name to spare the file can be kept without a copy of its bytes; with none it
            // has to wait, though the game already plays on.
            EXPECT_EQ(keptAside(), namesLeft);
            saves->SaveAllAsync();
            Step(5);
            // Whatever the saves managed to do, the damaged text is still under one name or the
            // other.
            EXPECT_TRUE(keptAside() || files->Load(file) == damaged);

            disk.Free();
            saves->SaveAllAsync();
            Step(5);
            EXPECT_TRUE(keptAside());
            EXPECT_EQ(saves->SaveState().ToJson().dump(), Files::Read(folder / "level.json"));
            EXPECT_EQ(saves->UserState().ToJson().dump(), Files::Read(folder / "user.json"));
            TestLog::Take(file);
            saves->Object().Destroy();
            Step();
        }
    }
}

TEST_F(SaveManagerTest, SavingAllTriesEveryRecordAndReportsTheFirstFailure) {
    Start();
    Block("settings.json");
    Block("user.json");
    const Task<> all = saves->SaveAllAsync();
    while (all.IsRunning()) Step();
    // Both blocked files fail, and settings.json comes first in the saving order.
    EXPECT_THAT(all.Error(), HasSubstr("settings.json"));
    EXPECT_TRUE(files->Load("save.json"));
    EXPECT_TRUE(files->Load("flags.json"));
    EXPECT_THROW(saves->SaveUser(), std::system_error);
}

TEST_F(SaveManagerTest, SecretFileKeysAreHeldOnceAndNeverEmpty) {
    Start();
    for (const char* key : {"b", "", "a", "b"}) saves->RecordSecretFileUnlocked(key);
    saves->RecordSecretFileCompleted("a");
    // First use sets the order; the empty key and the second "b" are dropped.
    EXPECT_THAT(saves->UserState().SecretFilesProgress.UnlockedKeys, ElementsAre("b", "a"));
    EXPECT_TRUE(saves->IsSecretFileCompleted("a"));
    EXPECT_FALSE(saves->IsSecretFileCompleted("b"));
    saves->ClearSecretFiles();
    EXPECT_FALSE(saves->IsSecretFileUnlocked("a") || saves->IsSecretFileCompleted("a"));
}

TEST_F(SaveManagerTest, ProgressPastACasesEndMovesOnToTheNextCase) {
    struct Row {
        std::vector<int> LevelCounts;
        std::pair<int, int> Before, After;
    };
    Start();
    // Five levels are 0 to 4, so {0, 5} lies past the end and becomes {1, 0}, while {0, 4} is
    // still inside. {2, 5} has no next case to go to, and a case with no levels at {0, 0} is left
    // alone.
    for (const auto& [levelCounts, before, after] : {Row{{5, 5, 5}, {0, 5}, {1, 0}}, Row{{5, 5, 5}, {0, 4}, {0, 4}},
                                                     Row{{5, 5, 5}, {2, 5}, {2, 5}}, Row{{0, 5}, {0, 0}, {0, 0}}}) {
        UserState& user = saves->UserState();
        std::tie(user.MaxCase, user.MaxLevel) = before;
        const CaseLibrary library = LibraryOf(levelCounts);
        EXPECT_EQ(saves->TryRepairStuckCaseProgress(&library), before != after);
        EXPECT_EQ(std::pair(user.MaxCase, user.MaxLevel), after);
    }
}

TEST_F(SaveManagerTest, UnlockingACaseOpensItsLastLevelAndSaves) {
    Start();
    const CaseLibrary library = LibraryOf({5, 5, 4});
    saves->UnlockCase(2, &library);
    // Case 2 has 4 levels, so its last is 3. The file is read without a Step, so the save is
    // complete when the call returns. The log counts cases from 1.
    EXPECT_THAT(*files->Load("user.json"), HasSubstr(R"("MaxCase":2,"MaxLevel":3)"));
    EXPECT_EQ(TestLog::Take("Case 3 unlocked"), 1);
    saves->UnlockCase(3, &library);
    // Index 3 is past the three cases, so there is no last level to open and MaxLevel is 0.
    EXPECT_EQ(saves->UserState().MaxLevel, 0);
}

} // namespace
