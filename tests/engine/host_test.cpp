/*
 * Checks how the host passes on window events, paces its frames and opens pages in an outside
 * program. The pacer and one opener test are given times to work with, so they need not wait for
 * them; the other opener tests start real programs and poll them until they end.
 */
#include <SDL2/SDL_events.h>

#include <thread>

#include "engine/core/task.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/page_opener.h"
#include "support/engine_test.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct Witness : Component {
    std::vector<std::string> Heard;

    void OnApplicationPause(bool paused) override { Heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { Heard.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { Save(); }
    // Takes a real second, longer than a single frame, so "saved" is heard only if the engine
    // keeps running after the request to close.
    Task<> Save() {
        co_await RealSeconds(1);
        Heard.push_back("saved");
    }
};

using HostTest = EngineTest;

TEST_F(HostTest, WindowEventsNotifyOnceAndClosingWaitsForTheQuitWork) {
    const Ref<Witness> witness = Scene::Create("Witness")->Add<Witness>();
    // The first two events tell a window that is already active nothing new, so they pass in
    // silence. At the end "resume" is heard before "focus", although the focus event is delivered
    // first.
    for (const Uint8 what : {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_LOST,
                             SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_RESTORED}) {
        host.Deliver({.window = {.type = SDL_WINDOWEVENT, .event = what}});
    }
    host.Deliver({.type = SDL_QUIT});
    engine.Run();
    EXPECT_THAT(witness->Heard, ElementsAre("blur", "pause", "resume", "focus", "saved"));
}

TEST(FramePacerTest, RestsOnAStillScreenAndDoesNotHurryAfterAStall) {
    FramePacer pacer;
    FramePacer::Clock::time_point now = pacer.NextFrame(FramePacer::Clock::time_point(1h), 0);
    const auto wait = [&](int refreshRate) {
        // NextFrame gets the old `now` before the exchange replaces it, so the difference is the
        // wait for one frame, rounded down to whole milliseconds.
        const auto before = std::exchange(now, pacer.NextFrame(now, refreshRate));
        return std::chrono::floor<std::chrono::milliseconds>(now - before);
    };

    // An unknown refresh rate of 0 is taken as 60 a second: 16.7 ms, rounded down.
    EXPECT_EQ(wait(0), 16ms);
    for (int frame = 0; frame < 100; ++frame) wait(0);
    // After a hundred frames without activity the pacer rests at about 15 frames a second, even on
    // a fast screen. Activity brings back the full rate, 6.9 ms at 144.
    EXPECT_EQ(wait(144), 66ms);
    now -= 40ms; // a press ends the wait early
    pacer.NoteActivity();
    EXPECT_EQ(wait(144), 6ms);

    now += 5s;
    // After a stall of five seconds one frame is due at once, and the next waits its full time
    // again: missed frames are not made up.
    EXPECT_EQ(wait(0), 0ms);
    EXPECT_EQ(wait(0), 16ms);
}

/// What the opener makes of a program that ends as `program` does with its one argument, and what it logged.
std::pair<PageOpening::Status, int> OpenWith(const std::string& program, const std::string& argument) {
    PageOpener opener(program, 10s);
    const std::shared_ptr<const PageOpening> opening = opener.Open(argument);
    for (const auto giveUp = PageOpener::Clock::now() + 10s; PageOpener::Clock::now() < giveUp;) {
        // The state moves on only while someone watches, so the loop polls until the program has
        // ended or ten seconds are over.
        opener.Watch();
        if (opening->State != PageOpening::Status::Opening) break;
        std::this_thread::sleep_for(5ms);
    }
    return {opening->State, TestLog::Take("Cannot open " + argument)};
}

TEST(PageOpenerTest, APageOpensOnlyWhenItsOpenerSaysSo) {
    using enum PageOpening::Status;
    // `true` ends with status 0 and `false` with 1, while the third program cannot be started at
    // all. Both failures are logged once.
    EXPECT_EQ(OpenWith("true", "file:///site/codes.html"), std::pair(Opened, 0));
    EXPECT_EQ(OpenWith("false", "file:///site/codes.html"), std::pair(Failed, 1));
    EXPECT_EQ(OpenWith("no-such-opener", "file:///site/codes.html"), std::pair(Failed, 1));
    // The address is one argument, never read by a shell, which would run the second command.
    EXPECT_EQ(OpenWith("test", "page.html; exit 1"), std::pair(Opened, 0));
}

TEST(PageOpenerTest, AnOpenerThatStaysHasOpenedItsPageOnceItsPatienceIsOver) {
    PageOpener opener("sleep", 2s);
    const std::shared_ptr<const PageOpening> opening = opener.Open("1");
    opener.Watch();
    EXPECT_EQ(opening->State, PageOpening::Status::Opening);
    // A time three seconds ahead exceeds the patience of two without any real waiting.
    opener.Watch(PageOpener::Clock::now() + 3s);
    EXPECT_EQ(opening->State, PageOpening::Status::Opened);
}

} // namespace
