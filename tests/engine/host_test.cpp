#include <SDL2/SDL_events.h>

#include "engine/core/task.h"
#include "engine/host/frame_pacer.h"
#include "support/engine_test.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct Witness : Component {
    std::vector<std::string> Heard;

    void OnApplicationPause(bool paused) override { Heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { Heard.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { Save(); }
    Task<> Save() {
        co_await RealSeconds(1);
        Heard.push_back("saved");
    }
};

using HostTest = EngineTest;

TEST_F(HostTest, WindowEventsNotifyOnceAndClosingWaitsForTheQuitWork) {
    const Ref<Witness> witness = Scene::Create("Witness")->Add<Witness>();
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
        const auto before = std::exchange(now, pacer.NextFrame(now, refreshRate));
        return std::chrono::floor<std::chrono::milliseconds>(now - before);
    };

    EXPECT_EQ(wait(0), 16ms);
    for (int frame = 0; frame < 100; ++frame) wait(0);
    EXPECT_EQ(wait(144), 66ms);
    now -= 40ms; // a press ends the wait early
    pacer.NoteActivity();
    EXPECT_EQ(wait(144), 6ms);

    now += 5s;
    EXPECT_EQ(wait(0), 0ms);
    EXPECT_EQ(wait(0), 16ms);
}

} // namespace
