#include "engine/core/files.h"
#include "engine/localization/localization.h"
#include "game/platform/platform_manager.h"
#include "game/platform/web_service.h"
#include "game/saving/save_manager.h"
#include "support/engine_test.h"

namespace {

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
