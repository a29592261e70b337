#include <chrono>

#include "endurance/sitting.h"
#include "endurance/slow_game_service.h"
#include "engine/core/files.h"
#include "game/saving/save_manager.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;

/// The real game on Android, signed in to a SlowGameService.
class LateUpload : public testing::Test {
protected:
    LateUpload() { Files::Write(folder.Path() / "data/save/Android/settings.json", R"({"CutscenesEnabled":false})"); }

    std::unique_ptr<Sitting> Sit() const {
        auto game = std::make_unique<Sitting>(folder.Path() / "data");
        game->FirstScene = "startup_android";
        game->Do("expect visible SelectPuzzleBtn");
        return game;
    }

    TemporaryFolder folder;
    OnSlowService service{folder.Path()};
    fs::path file = folder.Path() / "data/save/Android/user.json";
    fs::path snapshot = folder.Path() / "data/game_service/local_player/snapshots/marlowind_user";
};

TEST_F(LateUpload, ThatGoesThroughAfterTheLastWriteBeforeQuittingLosesToThatWriteAtTheNextStart) {
    const auto game = Sit();
    // On the real clock, each call takes as long as quitting waits: the first upload's commit ends while the game
    // quits, and the upload that quitting starts behind it cannot.
    game->Machine.RealClock = true;
    SlowGameService::Delay = SaveManager::QuitUploadSeconds;
    SaveManager::Instance()->UserState().MaxCase = 1;
    const auto saved = std::chrono::steady_clock::now();
    SaveManager::Instance()->SaveUser();
    const std::string older = Files::Read(file);
    // By the real clock, however long the frames take: the first upload has opened its snapshot, and commits.
    const auto commitsFrom = saved + std::chrono::duration<double>(1.25 * SlowGameService::Delay);
    while (std::chrono::steady_clock::now() < commitsFrom) game->Step();
    ASSERT_FALSE(fs::exists(snapshot) && Files::Read(snapshot) == older) << "the upload went through too soon";

    SaveManager::Instance()->UserState().MaxCase = 2;
    game->Quit();
    ASSERT_EQ(Files::Read(snapshot), older) << "the upload did not go through while the game quit";
    ASSERT_NE(Files::Read(file), older);

    SlowGameService::Delay = 0;
    const auto again = Sit();
    EXPECT_EQ(SaveManager::Instance()->UserState().MaxCase, 2);
    again->Step(10);
    EXPECT_EQ(Files::Read(snapshot), Files::Read(file));
    again->Quit();
}

/// Another device on the same account plays on after this one's upload went through, and a kill at the removal of
/// this device's mark left it in place.
class SecondDevice : public LateUpload, public testing::WithParamInterface<bool> {};

TEST_P(SecondDevice, IsJudgedByTheClockOverAMarkThatAKillLeft) {
    const bool theirsIsNewer = GetParam();
    const fs::path mark = file.string() + ".unsent";
    std::string markAsItWas;
    {
        const auto game = Sit();
        SlowGameService::Delay = 0.5;
        SaveManager::Instance()->UserState().MaxCase = 1;
        SaveManager::Instance()->SaveUser();
        // While the upload is under way the mark is there; once it has gone through, a kill would have left it.
        game->Step();
        ASSERT_TRUE(fs::exists(mark));
        markAsItWas = Files::Read(mark);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (fs::exists(mark) && std::chrono::steady_clock::now() < giveUp) game->Step();
        ASSERT_FALSE(fs::exists(mark)) << "the upload did not go through";
        game->Quit();
    }
    Files::Write(mark, markAsItWas);
    SlowGameService::Delay = 0;
    const std::string theirs = R"({"MaxCase":2,"CompletedLevels":["0_0","0_1","0_2","0_3","1_0","1_1"]})";
    Files::Write(snapshot, theirs);
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(file, now - std::chrono::hours(theirsIsNewer ? 2 : 1));
    fs::last_write_time(snapshot, now - std::chrono::hours(theirsIsNewer ? 1 : 2));

    const auto again = Sit();
    EXPECT_EQ(SaveManager::Instance()->UserState().MaxCase, theirsIsNewer ? 2 : 1);
    again->Step(10);
    EXPECT_EQ(Files::Read(snapshot), Files::Read(file));
    EXPECT_EQ(Files::Read(file) == theirs, theirsIsNewer);
    again->Quit();
}

INSTANTIATE_TEST_SUITE_P(Progress, SecondDevice, testing::Bool(),
                         [](const auto& each) { return each.param ? "TheirsIsNewer" : "MineIsNewer"; });

} // namespace
