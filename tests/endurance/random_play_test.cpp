/*
 * Lets a RandomPlayer loose on the game for several sittings that share a save folder, and then
 * has a CarefulPlayer prove that the game can still be finished. The seed drives the player's
 * choices and also goes to the machine, so a failure can be sought again under the same number.
 * When a sitting throws, the player's diary and, if the game still runs, a screenshot are written,
 * and the remaining sittings are dropped.
 */
#include <cstdlib>

#include "endurance/careful_player.h"
#include "endurance/random_player.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "support/engine_test.h"

namespace {

// A variable that is set but does not begin with a number makes std::stoi throw.
int NumberFromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : otherwise;
}

/// Random play in several sittings on one save folder. Half of them are cut off wherever they stand;
/// after the others, and the last, a careful player must be able to finish a level and reach the main menu.
class RandomPlay : public testing::TestWithParam<int> {
protected:
    void PlaySitting(Sitting& game, bool isLast) {
        constexpr double FRAME_RATES[] = {20, 30, 30, 60};
        game.Machine.Seed = GetParam();
        game.Machine.Handheld = player.Below(5) == 0;
        // Gives frames of 0.05, 0.033 or 0.017 seconds, with 30 a second twice as likely as either
        // of the others.
        game.Machine.FrameSeconds = 1 / player.OneOf(FRAME_RATES);
        game.Start();
        game.TakePointer();
        device = "before recovering";
        if (player.Below(2)) game.Do(AnyLevel());

        player.Play(game, 10 + player.Below(110));
        randomSeconds += Time::RealNow();
        // The last sitting is always recovered, unless random play has already asked the game to
        // quit.
        if (!game.Machine.IsQuitRequested() && (isLast || player.Below(2))) Recover(game);
        // One sitting in four ends without Quit, as if the game had been killed.
        if (player.Below(4)) game.Quit();
    }

    void Recover(Sitting& game) {
        constexpr const char* DEVICES[] = {"device touch", "device gamepad", "device mouse"};
        // Random play may have left a window of one pixel, in which nothing could be aimed at.
        game.Do("screen 1280 720; wait 1");
        if (game.Machine.IsQuitRequested()) return;
        // On a handheld the draw stops short of the mouse, the last entry.
        device = DEVICES[player.Below(game.Machine.Handheld ? 2 : 3)];
        game.Do(device);

        CarefulPlayer careful(game);
        careful.Settle();
        if (!IsInLevel()) game.Do(AnyLevel());
        careful.FinishLevel();
        careful.GoToMainMenu();
        game.CheckLog();
    }

    std::string AnyLevel() {
        const int caseNumber = 1 + player.Below(3);
        return IsNewPlayer() ? "enter 1 1" : fmt::format("enter {} {}", caseNumber, 1 + player.Below(5));
    }
    // Of the default seeds 1 to 4, this is seed 4 alone. A new player has no record written
    // beforehand and enters 1 1.
    bool IsNewPlayer() const { return GetParam() % 4 == 0; }

    TemporaryFolder folder;
    RandomPlayer player{static_cast<unsigned>(GetParam())};
    std::string device;
    double randomSeconds = 0;
};

TEST_P(RandomPlay, LeavesAGameThatCanBeFinished) {
    if (!IsNewPlayer()) Files::Write(folder.Path() / "save/Standalone/user.json", R"({"MaxCase": 2, "MaxLevel": 4})");

    const int sittings = NumberFromEnvironment("ENDURANCE_SITTINGS", 2);
    for (int sitting = 1; sitting <= sittings; ++sitting) {
        // Declared outside the try block, so the game is still there for the report and the
        // screenshot.
        Sitting game(folder.Path());
        try {
            PlaySitting(game, sitting == sittings);
        } catch (const std::exception& failure) {
            const std::string name = fmt::format("random_play_{}.failure", GetParam());
            Files::Write(name + ".txt", player.Diary());
            ADD_FAILURE() << fmt::format("Sitting {}, {}: {}\n  {}\n  See {}.txt and .png", sitting, device,
                                         failure.what(), Situation(), name);
            if (game.IsRunning()) game.Shot(name + ".png");
            break;
        }
    }
    fmt::print("{:.0f} game seconds of random play\n", randomSeconds);
}

const int FIRST_SEED = NumberFromEnvironment("ENDURANCE_FIRST_SEED", 1);
INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay,
                         testing::Range(FIRST_SEED, FIRST_SEED + NumberFromEnvironment("ENDURANCE_SEEDS", 4)),
                         testing::PrintToStringParamName());

} // namespace
