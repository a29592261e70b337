/*
 * Runs the start-up scenes through to an empty main scene and checks which saved copy the game
 * ends up with. On desktop there is a local file for each record; on Android there is also a
 * snapshot in the player's account, which the tests plant as a file of the folder service. Most
 * cases follow one path: write both copies, give them ages, start, then compare the loaded state
 * with what is left on disk. The ages are set in the past and after the writing, because writing a
 * file renews its time.
 */
#include "engine/core/files.h"
#include "engine/localization/localization.h"
#include "game/platform/platform_manager.h"
#include "game/platform/web_service.h"
#include "game/puzzle/flag_system.h"
#include "game/saving/save_manager.h"
#include "support/engine_test.h"
#include "support/small_disk.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

/// The shipped start-up scenes, followed by an empty main scene.
class PlatformStartup : public EngineTest {
protected:
    // Takes the place of the game's own main scene, so a test can tell by the scene's name that
    // start-up has finished.
    PlatformStartup() { WriteContent("scenes/main.json", R"({"name": "Main"})"); }

    // Two simulated seconds are enough for a start-up that succeeds; callers assert that the scene
    // is "main" before they rely on anything loaded.
    void Start(const char* scene) {
        Scene::Load(scene);
        StepSeconds(2);
    }
};

TEST_F(PlatformStartup, OnDesktopSavesAndWebPagesOutliveTheStartUpScene) {
    // Written before the start, because the language is chosen while the start-up scenes run: the
    // 1 here must give "es".
    Files::Write(host.DataFolder / "save/Standalone/settings.json", R"({"Language":1})");
    Start("startup");
    ASSERT_EQ(Scene::Name(), "main");
    EXPECT_TRUE(Localization::IsReady());
    EXPECT_EQ(Localization::SelectedLocale(), "es");

    // The start-up scene is gone by now, so this and the web page below work only if their objects
    // survive the change of scene. The file is expected as soon as SaveUser returns, with no step
    // between.
    SaveManager::Instance()->SaveUser();
    EXPECT_TRUE(std::filesystem::exists(host.DataFolder / "save/Standalone/user.json"));
    WebServiceProvider::Current()->Open("https://example.org");
    EXPECT_THAT(host.OpenedUrls, testing::ElementsAre("https://example.org"));
}

TEST_F(PlatformStartup, OnAndroidProgressComesFromTheAccountAndGoesBackToIt) {
    const auto snapshot = host.DataFolder / "game_service/local_player/snapshots/marlowind_user";
    Files::Write(snapshot, R"({"MaxCase":1})");
    Start("startup_android");
    ASSERT_EQ(Scene::Name(), "main");
    EXPECT_EQ(PlatformManager::Instance()->GetUserId(), "local_player");

    ++SaveManager::Instance()->UserState().MaxCase;
    SaveManager::Instance()->SaveUser();
    // The snapshot is written by work that goes on after SaveUser returns, so the engine needs
    // some steps before it can be compared.
    Step(10);
    EXPECT_THAT(Files::Read(snapshot), HasSubstr(R"("MaxCase":2)"));
    EXPECT_EQ(Files::Read(snapshot), Files::Read(host.DataFolder / "save/Android/user.json"));
}

/// Which copy of each record is the newer one, and damaged.
enum class Damaged { File, Snapshot };

class DamagedCopy : public PlatformStartup, public testing::WithParamInterface<Damaged> {};

// For each of the three records, one copy is whole and the other is cut off and an hour newer, so
// a choice by time alone would pick the wrong one. The whole copy must be loaded and must replace
// the damaged one.
TEST_P(DamagedCopy, NeverReplacesOneThatReadsWhicheverIsNewer) {
    struct Record {
        const char* File;
        const char* Snapshot;
        const char* Good;
    };
    const Record records[] = {
        {"settings.json", "marlowind_settings", R"({"ButtonScale":2})"},
        {"user.json", "marlowind_user", R"({"MaxCase":2})"},
        {"flags.json", "marlowind_flags", R"({"flags":[{"Key":"seen","Value":true}]})"},
    };
    // It breaks off inside a name, so it is not JSON at all. Its 3 would show up as MaxCase if any
    // of it were used, as the good copy says 2.
    const std::string damaged = R"({"MaxCase":3,"Compl)";
    const auto now = fs::file_time_type::clock::now();
    const auto fileOf = [&](const Record& record) { return host.DataFolder / "save/Android" / record.File; };
    const auto snapshotOf = [&](const Record& record) {
        return host.DataFolder / "game_service/local_player/snapshots" / record.Snapshot;
    };
    for (const Record& record : records) {
        const bool fileIsDamaged = GetParam() == Damaged::File;
        Files::Write(fileOf(record), fileIsDamaged ? damaged : record.Good);
        Files::Write(snapshotOf(record), fileIsDamaged ? record.Good : damaged);
        // With Damaged::File the file is one hour old and the snapshot two; with Damaged::Snapshot
        // it is the other way round.
        fs::last_write_time(fileOf(record), now - (fileIsDamaged ? 1h : 2h));
        fs::last_write_time(snapshotOf(record), now - (fileIsDamaged ? 2h : 1h));
    }

    Start("startup_android");
    ASSERT_EQ(Scene::Name(), "main");
    // One message for each record.
    EXPECT_EQ(TestLog::Take("[cloud save] "), 3);
    EXPECT_EQ(SaveManager::Instance()->Settings().ButtonScale, 2);
    EXPECT_EQ(SaveManager::Instance()->UserState().MaxCase, 2);
    EXPECT_TRUE(FlagSystem::HasFlag("seen"));
    for (const Record& record : records) {
        SCOPED_TRACE(record.File);
        // The good text arrives byte for byte, not written anew from the loaded record, which
        // could add members that the text does not have.
        EXPECT_EQ(Files::Read(fileOf(record)), record.Good);
        EXPECT_EQ(Files::Read(snapshotOf(record)), record.Good);
        const fs::path setAside = fileOf(record).string() + ".corrupt";
        if (GetParam() == Damaged::File) {
            EXPECT_EQ(Files::Read(setAside), damaged);
        } else {
            // The local file was whole, so there was nothing of it to keep; an unreadable snapshot
            // is not kept beside it either.
            EXPECT_FALSE(fs::exists(setAside));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Newer, DamagedCopy, testing::Values(Damaged::File, Damaged::Snapshot),
                         [](const auto& each) { return each.param == Damaged::File ? "File" : "Snapshot"; });

/// Of two copies of the progress, the loader reads one in part only: each row names the copy it keeps, which
/// takes from the other what it cannot give itself.
struct TwoCopies {
    // Also becomes the name of the test, so it may hold only letters and digits and must differ
    // from row to row.
    const char* Name;
    const char* File;
    const char* Snapshot;
    bool FileIsNewer;
    int MaxCase;
    std::size_t CompletedLevels = 0;
};

// GoogleTest finds this by its name and prints it for a failed row; without it, the row would
// appear as raw bytes.
void PrintTo(const TwoCopies& copies, std::ostream* out) {
    *out << copies.Name;
}

class PartlyReadableCopy : public PlatformStartup, public testing::WithParamInterface<TwoCopies> {};

// Checks that a copy with some unreadable members still competes by age with a whole one, and that
// it fills its gaps from the other. Afterwards both places must hold the same completed text.
TEST_P(PartlyReadableCopy, CountsAsTheRecordItHoldsAgainstAnyOther) {
    const fs::path file = host.DataFolder / "save/Android/user.json";
    const fs::path snapshot = host.DataFolder / "game_service/local_player/snapshots/marlowind_user";
    const auto now = fs::file_time_type::clock::now();
    Files::Write(file, GetParam().File);
    Files::Write(snapshot, GetParam().Snapshot);
    fs::last_write_time(file, now - (GetParam().FileIsNewer ? 1h : 2h));
    fs::last_write_time(snapshot, now - (GetParam().FileIsNewer ? 2h : 1h));

    Start("startup_android");
    ASSERT_EQ(Scene::Name(), "main");
    // The message may come in either of two wordings, depending on the copy concerned, so the two
    // counts are added.
    EXPECT_GE(TestLog::Take("Part of ") + TestLog::Take("[cloud save] Part of the "), 1);
    // The count is not checked, as just one row has a snapshot that is not JSON.
    TestLog::Take("[cloud save] The snapshot of user.json cannot be read");
    EXPECT_EQ(SaveManager::Instance()->UserState().MaxCase, GetParam().MaxCase);
    EXPECT_EQ(SaveManager::Instance()->UserState().CompletedLevels.size(), GetParam().CompletedLevels);
    EXPECT_EQ(Files::Read(snapshot), Files::Read(file));
    EXPECT_THAT(Files::Read(file), HasSubstr(R"("MaxCase":)" + std::to_string(GetParam().MaxCase)));
    // The copy that could be read in part only is kept as it was.
    using Brassweir::SaveSystem::Runtime::Legibility;
    // Decides whose text to expect aside. In the three rows where the file is the partly readable
    // copy, it is the file's own. In the other two it is the snapshot's, which is kept beside the
    // local file as well, because completing it replaces it in the account.
    const bool fileIsDamaged = SaveManager::JudgeRecord("user.json", GetParam().File).Verdict == Legibility::Partly;
    EXPECT_EQ(Files::Read(file.string() + ".corrupt"), fileIsDamaged ? GetParam().File : GetParam().Snapshot);
}

// In NewerSnapshotTakesFromWholeFile the snapshot's MaxCase is the text "2", not a number, so the
// 2 comes from the file, while the snapshot's own three levels win over the file's two. In
// NewerFileTakesFromWholeSnapshot the file keeps its MaxCase of 2 against the snapshot's 1 and
// takes the five levels, its own list being a mere "x". The numbers differ so that each result
// shows which copy it came from.
INSTANTIATE_TEST_SUITE_P(
    Copies, PartlyReadableCopy,
    testing::Values(
        TwoCopies{"OlderFileOverUnreadableSnapshot", R"({"MaxCase":2,"MaxLevel":"two"})", R"({"MaxCase":3,"Compl)",
                  false, 2},
        TwoCopies{"NewerFileOverWholeSnapshot", R"({"MaxCase":2,"MaxLevel":"two"})", R"({"MaxCase":1})", true, 2},
        TwoCopies{"NewerSnapshotOverWholeFile", R"({"MaxCase":1})", R"({"MaxCase":2,"MaxLevel":"two"})", false, 2},
        TwoCopies{"NewerSnapshotTakesFromWholeFile", R"({"MaxCase":2,"CompletedLevels":["0_0","0_1"]})",
                  R"({"MaxCase":"2","CompletedLevels":["0_0","0_1","0_2"]})", false, 2, 3},
        TwoCopies{"NewerFileTakesFromWholeSnapshot", R"({"MaxCase":2,"CompletedLevels":"x"})",
                  R"({"MaxCase":1,"CompletedLevels":["0_0","0_1","0_2","0_3","1_0"]})", true, 2, 5}),
    [](const auto& each) { return each.param.Name; });

/// What holds no record in the place of the local file: a folder older or newer than the snapshot, or a loop of
/// links whose time cannot even be read. Each gives way to the snapshot.
enum class InThePlace { OlderFolder, NewerFolder, LinkLoop };
/// Named for the newer of the two, where that can be read.
const char* const IN_THE_PLACE[] = {"Snapshot", "Folder", "LinkLoop"};

class NoFileInAFilesPlace : public PlatformStartup, public testing::WithParamInterface<InThePlace> {};

TEST_P(NoFileInAFilesPlace, GivesWayToItsSnapshot) {
    const fs::path file = host.DataFolder / "save/Android/user.json";
    const fs::path snapshot = host.DataFolder / "game_service/local_player/snapshots/marlowind_user";
    const auto now = fs::file_time_type::clock::now();
    Files::Write(snapshot, R"({"MaxCase":2})");
    // Only the folder can be given an age: setting the time of the link would follow it round the
    // loop and throw.
    if (GetParam() == InThePlace::LinkLoop) {
        fs::create_directories(file.parent_path());
        // The target is the link's own name, looked up in the link's own folder, so it leads back
        // to itself. That folder must exist first, as creating a link does not create it.
        fs::create_symlink(file.filename(), file);
    } else {
        const bool folderIsNewer = GetParam() == InThePlace::NewerFolder;
        fs::create_directories(file);
        fs::last_write_time(file, now - (folderIsNewer ? 1h : 2h));
        fs::last_write_time(snapshot, now - (folderIsNewer ? 2h : 1h));
    }

    Start("startup_android");
    ASSERT_EQ(Scene::Name(), "main");
    EXPECT_EQ(TestLog::Take("user.json"), 1);
    EXPECT_EQ(SaveManager::Instance()->UserState().MaxCase, 2);
    // Reading succeeds only if the folder or link has been moved away and a regular file put in
    // its place.
    EXPECT_EQ(Files::Read(file), R"({"MaxCase":2})");
    const fs::path setAside = file.string() + ".corrupt";
    // is_symlink looks at the link itself. is_directory would follow it, and a loop cannot be
    // followed to an end.
    EXPECT_TRUE(GetParam() == InThePlace::LinkLoop ? fs::is_symlink(setAside) : fs::is_directory(setAside));
    EXPECT_EQ(Files::Read(snapshot), R"({"MaxCase":2})");
}

// The names are looked up by the enumerator's number, so IN_THE_PLACE must keep the order of
// InThePlace: OlderFolder is 0 and gives "Snapshot".
INSTANTIATE_TEST_SUITE_P(Newer, NoFileInAFilesPlace,
                         testing::Values(InThePlace::OlderFolder, InThePlace::NewerFolder, InThePlace::LinkLoop),
                         [](const auto& each) { return IN_THE_PLACE[static_cast<int>(each.param)]; });

/// What a start on a full disk makes of an unreadable file beside a snapshot that reads: it plays on with the
/// snapshot's progress, keeps the file as it was, and never writes anything with less over the snapshot.
class FullDiskOnAndroid : public PlatformStartup, public testing::WithParamInterface<bool> {};

// Goes through a start and two quits: the first quit while the disk is full, the second once it
// has room. The damaged text must be readable somewhere at each check, and the snapshot must not
// lose progress.
TEST_P(FullDiskOnAndroid, CostsNoCopyThatReads) {
    const bool noNamesLeft = GetParam();
    // The saves' own disk: the service's accounts lie elsewhere, as they do on a real account.
    SmallDisk disk(host.DataFolder / "save", 256 * 1024, 64);
    // Where the small disk cannot be mounted, the test is skipped with the reason, since an
    // ordinary disk would not run full.
    if (!disk.Mounted()) GTEST_SKIP() << disk.Refusal();
    const fs::path file = host.DataFolder / "save/Android/user.json";
    const fs::path snapshot = host.DataFolder / "game_service/local_player/snapshots/marlowind_user";
    Files::Write(snapshot, R"({"MaxCase":2,"CompletedLevels":["0_0","0_1"]})");
    // It cannot be read, and there is less room left than it takes: no copy of it fits.
    const std::string damaged = "{" + std::string(150 * 1024, 'x');
    Files::Write(file, damaged);
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(snapshot, now - 2h);
    fs::last_write_time(file, now - 1h);
    // Nor, with no names left, a second name for it.
    if (noNamesLeft) disk.Fill();
    // The saves advance with the engine's steps, so it is stepped until the task is done, and then
    // for one more second.
    const auto quit = [this] {
        const Task<> saves = SaveManager::Instance()->SaveBeforeQuitAsync();
        while (saves.IsRunning()) Step();
        StepSeconds(1);
    };

    Start("startup_android");
    ASSERT_EQ(Scene::Name(), "main");
    EXPECT_EQ(SaveManager::Instance()->UserState().MaxCase, 2);
    // The snapshot has no MaxLevel, so this makes it 1, a value that only a save from this run can
    // put on disk.
    ++SaveManager::Instance()->UserState().MaxLevel;
    quit();
    // These messages are taken without a count, as the test does not fix how often a full disk is
    // reported.
    TestLog::Take("user.json");
    TestLog::Take("No space left on device");
    EXPECT_THAT(Files::Read(snapshot), HasSubstr(R"("MaxCase":2)"));
    const fs::path aside = file.string() + ".corrupt";
    // With a name to spare, the text is found under .corrupt, since a second name needs no room
    // for the contents; otherwise it must still be in its old place. A .corrupt that exists must
    // be complete, so a copy cut short by the full disk fails here.
    EXPECT_EQ(fs::exists(aside) ? Files::Read(aside) : Files::Read(file), damaged) << "the damaged file is lost";

    // Once there is room, the next save keeps the file aside and writes the progress over it.
    disk.Free();
    quit();
    TestLog::Take("user.json");
    EXPECT_EQ(Files::Read(aside), damaged);
    // The two members are matched as neighbours, so this also relies on the order in which the
    // record writes them.
    EXPECT_THAT(Files::Read(file), HasSubstr(R"("MaxCase":2,"MaxLevel":1)"));
    EXPECT_EQ(Files::Read(snapshot), Files::Read(file));
}

INSTANTIATE_TEST_SUITE_P(Disk, FullDiskOnAndroid, testing::Bool(),
                         [](const auto& each) { return each.param ? "NoNamesLeft" : "NamesLeft"; });

TEST_F(PlatformStartup, OnAndroidAFailedSignInLeavesSavesLocal) {
    // A regular file at this path keeps the service from creating anything below it, which makes
    // the sign-in fail.
    Files::Write(host.DataFolder / "game_service", "a file where the service's folder should be");
    Start("startup_android");
    ASSERT_EQ(Scene::Name(), "main");
    EXPECT_EQ(TestLog::Take("[Android] Google Play auth failed, using local-only save"), 1);
    EXPECT_EQ(PlatformManager::Instance()->GetUserId(), "Android_Offline");
    SaveManager::Instance()->SaveUser();
    EXPECT_TRUE(std::filesystem::exists(host.DataFolder / "save/android/user.json"));
}

TEST_F(PlatformStartup, APlatformThatRegistersNothingStopsStartUpAfterTenSeconds) {
    // Replaces the desktop platform's scene with one whose manager registers no platform here, so
    // start-up waits in vain.
    WriteContent("scenes/startup/desktop.json", R"({"name": "Platform", "components": {"IOSPlatformManager": {}}})");
    Start("startup");
    // Start has already run 2 seconds, so this makes 9.9, just short of the limit; the 0.3 below
    // makes 10.2, just past it.
    StepSeconds(7.9);
    EXPECT_EQ(TestLog::Take("Bootstrap failed"), 0);
    StepSeconds(0.3);
    EXPECT_EQ(TestLog::Take("Bootstrap failed for PlatformManager"), 1);
    EXPECT_FALSE(SaveManager::Instance()->Initialized());
    EXPECT_FALSE(WebServiceProvider::Current());

    // The records were never loaded, so quitting now must not write them.
    EXPECT_TRUE(SaveManager::Instance()->SaveAllAsync().HasSucceeded());
    EXPECT_FALSE(std::filesystem::exists(host.DataFolder / "save"));
}

} // namespace
