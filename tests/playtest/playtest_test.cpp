/*
 * Tests the playtest scripts and the players behind them against a fixture scene. The script tests
 * go through FailureOf, which writes a script to a temporary folder, plays it and returns the
 * reason it failed, so they need only compare texts. The device test leaves scripts out and has a
 * mouse, a touch and a gamepad player click the same targets through a Driver.
 */
#include "engine/core/content.h"
#include "engine/core/files.h"
#include "engine/ui/controls/button.h"
#include "game/controls/input_manager.h"
#include "playtest/driver.h"
#include "playtest/runner.h"
#include "support/engine_test.h"

using namespace Playtest;
using testing::HasSubstr;

namespace {

class PlaytestTest : public testing::Test, public Tracked {
protected:
    PlaytestTest() {
        // The overlay and the working folder belong to the whole process, so the destructor has to
        // put both back for the tests that follow.
        Content::SetOverlay(FIXTURE);
        std::filesystem::current_path(folder.Path()); // a failure leaves a picture there
    }
    ~PlaytestTest() override {
        std::filesystem::current_path(workingFolder);
        Content::SetOverlay({});
    }

    /// What the script's failure says; empty when it passes.
    std::string FailureOf(const std::string& script) {
        Files::Write(folder.Path() / "s.playtest", script);
        try {
            const Runner runner(folder.Path() / "s.playtest", false);
            testing::internal::CaptureStderr();
            const bool passed = runner.Play(0, folder.Path() / "saves");
            const std::string said = testing::internal::GetCapturedStderr();
            // A failure reaches the caller in one of two ways: printed to the error stream by a
            // run that did not pass, or thrown as a Failure.
            return passed ? "" : said;
        } catch (const Failure& failure) {
            return failure.what();
        }
    }

    // Read before the constructor's body changes the working folder. The destructor's body returns
    // there before the temporary folder is destroyed.
    std::filesystem::path workingFolder = std::filesystem::current_path();
    TemporaryFolder folder;
};

// Nothing else refers to this object: building it is what makes the command known to scripts. The
// warning it logs lets a script provoke a complaint from the game.
const Commands COMMANDS{{"complain", "", [](Driver&, const Arguments&) { Log::Warning("Out of tea"); }}};

TEST_F(PlaytestTest, AFailureNamesScriptLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"click Covered", "s.playtest:2: click Covered: Covered is covered by Lid"},
        {"click Hidden", "Hidden is hidden"},
        {"click Disabled", "Disabled is disabled"},
        {"click Row/Near", "Row/Near does not exist"},
        {"screen 200 1080\nclick Crate", "s.playtest:3: click Crate: Crate is off the screen"},
        {"expect text First On", "reads \"One\""},
        {"expect hidden First", "is still visible"},
        {"save a.json '{\"n\": 1}'\nexpect save a.json /n 2", "/n is 1"},
        {"complain\nwait 1", "s.playtest:2: complain: the game complained\n  unexpected in the log: Out of tea"},
        {"wait 1\nseed 3", "before the game starts"},
        {"wait soon", "not a number"},
        {"click First[", "not a selector"},
        {"click", "s.playtest:2: expected: click TARGET"},
        {"dance", "unknown command"},
        {"type 'open", "quote is not closed"},
        {"include s.playtest", "includes itself"},
        {"together key enter; click Hidden", "Hidden is hidden, and within one frame nothing can be waited for"},
        {"together key enter;; key enter", "a command is missing"},
        {"together key enter; seed 3", "\"seed\" is not something a player does"},
    };
    for (const auto& [script, reason] : cases) {
        EXPECT_THAT(FailureOf(std::string("timeout 0.2\n") + script), HasSubstr(reason)) << script;
    }
}

TEST_F(PlaytestTest, AWarningCanBeExpectedOrAllowed) {
    EXPECT_EQ(FailureOf("complain\nexpect log tea"), "");
    // The allowance comes before the warning and the expectation after it. With neither, the
    // warning fails the script, as among the cases above.
    EXPECT_EQ(FailureOf("allow tea\ncomplain"), "");
}

TEST_F(PlaytestTest, EveryDeviceReachesElementsAndSceneObjects) {
    for (const auto makePlayer : {MakeMousePlayer, MakeTouchPlayer, MakeGamepadPlayer}) {
        Driver driver(folder.Path(), false);
        driver.Hands = makePlayer(driver);
        driver.Start();

        std::vector<std::string> pressed;
        const std::vector<std::string> route{"Third", "Far", "First", "Near"};
        // All six are listened to although the route clicks four, so a click that lands on a
        // neighbour shows up in pressed.
        for (const char* name : {"First", "Second", "Third", "Near", "Middle", "Far"}) {
            OnActivate(*Target(name).Elements().at(0), this, [&pressed, name] { pressed.push_back(name); });
        }
        for (const std::string& name : route) driver.Hands->Click(Target(name));
        EXPECT_EQ(pressed, route);

        const Ref<InputManager> input = InputManager::Instance();
        input->RequestInput(CurrentActionMap::Gameplay);
        // The start value lies far from the crate at (5, -3), so an interaction that does not
        // happen fails the distance check as well.
        Vec2 interactedAt{0, 0};
        input->Gameplay().Interact().Performed.Add(this, [&] { interactedAt = input->CurrentWorldPosition(); });
        driver.Hands->Click(Target("Crate"));
        EXPECT_LT(Distance(interactedAt, {5, -3}), 0.05f);
        EXPECT_EQ(driver.GameLog.Unexpected(), "");
    }
}

} // namespace
