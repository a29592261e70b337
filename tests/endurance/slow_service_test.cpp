#include <chrono>

#include "endurance/sitting.h"
#include "endurance/slow_game_service.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "game/saving/save_manager.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Records = std::map<std::string, std::string>;
using Clock = std::chrono::steady_clock;

const char* const RECORDS[] = {"settings.json", "user.json", "flags.json", "level_0_0.json"};
/// Long enough for every call to time out.
constexpr float DEAD = 1000;
/// What a frame or two and the test's own steps may add to a bound, on a machine that is busy with other tests.
constexpr double LEEWAY = 1;
/// Longer than a write or a frame takes on such a machine, and far shorter than a call of the slow service.
constexpr double PROMPT = 1;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Presses the button through the screen's own handler, and answers when.
Clock::time_point Press(Sitting& game, const std::string& button) {
    const Playtest::Aim aim = game.Hands->Reach(Playtest::Target(button));
    const Clock::time_point pressed = Clock::now();
    aim.Subject->Send<ClickEvent>();
    return pressed;
}

/// The real game on Android, signed in to a SlowGameService.
class SlowService : public testing::Test {
protected:
    /// Each sitting of a test that plays several has a folder of its own.
    std::unique_ptr<Sitting> Sit(const std::string& data = "data") {
        SlowGameService::Delay = 0;
        SlowGameService::Blocks = false;
        saves = folder.Path() / data / "save/Android";
        if (!fs::exists(saves / "settings.json"))
            Files::Write(saves / "settings.json", R"({"CutscenesEnabled":false})");
        auto game = std::make_unique<Sitting>(folder.Path() / data);
        game->FirstScene = "startup_android";
        return game;
    }

    /// From now on the game runs on the real clock, and the service answers as late as that.
    static void SlowDown(Sitting& game, float delay, bool blocks = false) {
        SlowGameService::Delay = delay;
        SlowGameService::Blocks = blocks;
        game.Machine.RealClock = true;
    }

    void RemoveRecords() const {
        for (const char* name : RECORDS) fs::remove(saves / name);
    }

    /// The ones that are there.
    Records ReadRecords() const {
        Records records;
        for (const char* name : RECORDS) {
            if (fs::exists(saves / name)) records[name] = Files::Read(saves / name);
        }
        return records;
    }

    TemporaryFolder folder;
    OnSlowService service{folder.Path()};
    fs::path saves = folder.Path() / "data/save/Android";
};

TEST_F(SlowService, NeitherHoldsUpTheLocalSavesNorQuitting) {
    const auto game = Sit();
    game->Do("enter 1 1; explore 3");
    SlowGameService::Delay = 4;

    RemoveRecords();
    game->Do("window background");
    game->Step(2);
    const Records saved = ReadRecords();
    EXPECT_EQ(saved.size(), std::size(RECORDS));

    RemoveRecords();
    const double start = Time::RealNow();
    game->Quit();
    EXPECT_LE(Time::RealNow() - start, SaveManager::QuitUploadSeconds + 0.1);
    EXPECT_EQ(ReadRecords(), saved);

    // What did not reach the service then goes up as the game starts again.
    SlowGameService::Delay = 0;
    const auto again = Sit();
    again->Do("expect visible SelectPuzzleBtn");
    for (const char* name : {"settings", "user", "flags"}) {
        const fs::path snapshot = folder.Path() / "data/game_service/local_player/snapshots" / ("marlowind_"s + name);
        EXPECT_EQ(Files::Read(snapshot), saved.at(name + ".json"s)) << name;
    }
    again->Quit();
}

TEST_F(SlowService, AServiceThatBlocksHoldsUpNeitherALocalSaveNorTheFrames) {
    const auto game = Sit();
    game->Do("enter 1 1; explore 3");
    SlowDown(*game, 3, true);
    game->Do("window background"); // every record goes up, one service call after another
    game->Step(10);
    RemoveRecords();

    const Clock::time_point start = Clock::now();
    SaveManager::Instance()->SaveUser();
    EXPECT_LT(SecondsSince(start), PROMPT);
    EXPECT_TRUE(fs::exists(saves / "user.json"));

    SaveManager::Instance()->RequestSaveLevel();
    float longestFrame = 0;
    while (SecondsSince(start) < 1.5) {
        game->Step();
        longestFrame = std::max(longestFrame, Time::RealDelta());
    }
    EXPECT_LT(longestFrame, PROMPT);
    EXPECT_TRUE(fs::exists(saves / "level_0_0.json"));
    game->Quit();
}

TEST_F(SlowService, QuittingFromTheConfirmationWaitsForTheServiceOnceFromThePressToTheEnd) {
    for (const bool blocks : {false, true}) {
        SCOPED_TRACE(blocks ? "a service that blocks" : "a service that answers late");
        const auto game = Sit(blocks ? "blocks" : "late");
        game->Do("enter 1 1; explore 3; click PauseButton; click PauseView/QuitButton");
        SlowDown(*game, 4, blocks);
        RemoveRecords();

        const Clock::time_point pressed = Press(*game, "ConfirmExitView/ConfirmBtn");
        game->WaitUntil([&] { return game->Machine.IsQuitRequested(); }, "the game has not quit");
        game->Quit();
        EXPECT_LT(SecondsSince(pressed), SaveManager::QuitUploadSeconds + LEEWAY);
        EXPECT_EQ(ReadRecords().size(), std::size(RECORDS));
    }
}

TEST_F(SlowService, LeavingALevelWaitsForItsLocalWriteButForADeadServiceNoLongerThanAQuit) {
    const struct {
        const char* Sitting;
        const char* Before;
        const char* Button;
        const char* Record;
    } WAYS[] = {
        {"abandoned", "enter 1 1; explore 3; click PauseButton; click PauseView/LevelSelectButton",
         "ConfirmExitView/ConfirmBtn", "level_0_0.json"},
        {"solved", "enter 1 1; solve; confirm", "LevelCompleteView/LevelSelectButton", "user.json"},
    };
    for (const auto& way : WAYS) {
        SCOPED_TRACE(way.Sitting);
        // The way out takes its own time as well, with a service that answers at once.
        const auto secondsToTheCases = [&](float delay) {
            const auto game = Sit(way.Sitting + std::string(delay > 0 ? "_dead" : ""));
            game->Do(way.Before);
            SlowDown(*game, delay);
            RemoveRecords();

            const Clock::time_point pressed = Press(*game, way.Button);
            game->Do("expect clickable CaseSelectView/ConfirmBtn");
            const double seconds = SecondsSince(pressed);
            EXPECT_TRUE(fs::exists(saves / way.Record));
            game->Quit();
            return seconds;
        };
        const double prompt = secondsToTheCases(0);
        EXPECT_LT(secondsToTheCases(DEAD) - prompt, SaveManager::QuitUploadSeconds + LEEWAY);
    }
}

} // namespace
