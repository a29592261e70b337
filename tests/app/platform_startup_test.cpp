#include "engine/core/files.h"
#include "engine/localization/localization.h"
#include "game/platform/platform_manager.h"
#include "game/platform/web_service.h"
#include "game/puzzle/flag_system.h"
#include "game/saving/save_manager.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

/// The shipped start-up scenes, followed by an empty main scene.
class PlatformStartup : public EngineTest {
protected:
    PlatformStartup() { WriteContent("scenes/main.json", R"({"name": "Main"})"); }

    void Start(const char* scene) {
        Scene::Load(scene);
        StepSeconds(2);
    }
};

TEST_F(PlatformStartup, OnDesktopSavesAndWebPagesOutliveTheStartUpScene) {
    Files::Write(host.DataFolder / "save/Standalone/settings.json", R"({"Language":1})");
    Start("startup");
    ASSERT_EQ(Scene::Name(), "main");
    EXPECT_TRUE(Localization::IsReady());
    EXPECT_EQ(Localization::SelectedLocale(), "es");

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
    Step(10);
    EXPECT_THAT(Files::Read(snapshot), HasSubstr(R"("MaxCase":2)"));
    EXPECT_EQ(Files::Read(snapshot), Files::Read(host.DataFolder / "save/Android/user.json"));
}

/// Which copy of each record is the newer one, and damaged.
enum class Damaged { File, Snapshot };

class DamagedCopy : public PlatformStartup, public testing::WithParamInterface<Damaged> {};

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
        fs::last_write_time(fileOf(record), now - (fileIsDamaged ? 1h : 2h));
        fs::last_write_time(snapshotOf(record), now - (fileIsDamaged ? 2h : 1h));
    }

    Start("startup_android");
    ASSERT_EQ(Scene::Name(), "main");
    EXPECT_EQ(TestLog::Take("[cloud save] "), 3);
    EXPECT_EQ(SaveManager::Instance()->Settings().ButtonScale, 2);
    EXPECT_EQ(SaveManager::Instance()->UserState().MaxCase, 2);
    EXPECT_TRUE(FlagSystem::HasFlag("seen"));
    for (const Record& record : records) {
        SCOPED_TRACE(record.File);
        EXPECT_EQ(Files::Read(fileOf(record)), record.Good);
        EXPECT_EQ(Files::Read(snapshotOf(record)), record.Good);
        const fs::path setAside = fileOf(record).string() + ".corrupt";
        if (GetParam() == Damaged::File) {
            EXPECT_EQ(Files::Read(setAside), damaged);
        } else {
            EXPECT_FALSE(fs::exists(setAside));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Newer, DamagedCopy, testing::Values(Damaged::File, Damaged::Snapshot),
                         [](const auto& each) { return each.param == Damaged::File ? "File" : "Snapshot"; });

/// A folder in the place of the local file, older or newer than the snapshot: either way it reads as no record.
class FolderInAFilesPlace : public PlatformStartup, public testing::WithParamInterface<bool> {};

TEST_P(FolderInAFilesPlace, GivesWayToItsSnapshot) {
    const bool folderIsNewer = GetParam();
    const fs::path file = host.DataFolder / "save/Android/user.json";
    const fs::path snapshot = host.DataFolder / "game_service/local_player/snapshots/marlowind_user";
    const auto now = fs::file_time_type::clock::now();
    fs::create_directories(file);
    Files::Write(snapshot, R"({"MaxCase":2})");
    fs::last_write_time(file, now - (folderIsNewer ? 1h : 2h));
    fs::last_write_time(snapshot, now - (folderIsNewer ? 2h : 1h));

    Start("startup_android");
    ASSERT_EQ(Scene::Name(), "main");
    EXPECT_EQ(TestLog::Take("user.json"), 1);
    EXPECT_EQ(SaveManager::Instance()->UserState().MaxCase, 2);
    EXPECT_EQ(Files::Read(file), R"({"MaxCase":2})");
    EXPECT_TRUE(fs::is_directory(file.string() + ".corrupt"));
    EXPECT_EQ(Files::Read(snapshot), R"({"MaxCase":2})");
}

INSTANTIATE_TEST_SUITE_P(Newer, FolderInAFilesPlace, testing::Bool(),
                         [](const auto& each) { return each.param ? "Folder" : "Snapshot"; });

TEST_F(PlatformStartup, OnAndroidAFailedSignInLeavesSavesLocal) {
    Files::Write(host.DataFolder / "game_service", "a file where the service's folder should be");
    Start("startup_android");
    ASSERT_EQ(Scene::Name(), "main");
    EXPECT_EQ(TestLog::Take("[Android] Google Play auth failed, using local-only save"), 1);
    EXPECT_EQ(PlatformManager::Instance()->GetUserId(), "Android_Offline");
    SaveManager::Instance()->SaveUser();
    EXPECT_TRUE(std::filesystem::exists(host.DataFolder / "save/android/user.json"));
}

TEST_F(PlatformStartup, APlatformThatRegistersNothingStopsStartUpAfterTenSeconds) {
    WriteContent("scenes/startup/desktop.json", R"({"name": "Platform", "components": {"IOSPlatformManager": {}}})");
    Start("startup");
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
