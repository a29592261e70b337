/*
 * Runs the game one frame at a time and lets commands wait in game time. Starting, waiting and
 * taking a screenshot all pass through Step, which gives the current player and then the optional
 * hook a turn before each frame. Start has to come before anything that steps, because Step uses
 * the engine directly.
 */
#include "playtest/driver.h"

#include <cmath>

#include "game/app/game.h"

namespace Playtest {
namespace {
constexpr int LOOKS_WITHIN_A_FRAME = 10;
// The frame that takes the reports, and two to see what they did, as after any press.
constexpr int FRAMES_AFTER_TOGETHER = 3;
} // namespace

Driver::Driver(std::filesystem::path saveFolder, bool echoLog) : GameLog(echoLog), Hands(MakeMousePlayer(*this)) {
    Machine.DataFolder = std::move(saveFolder);
}

void Driver::Start() {
    if (engine) return;
    engine = StartGame(Machine, GameArguments, FirstScene);
    Step();
}

void Driver::Stop() {
    if (engine) engine->Shutdown();
    engine.reset();
}

void Driver::Step(int frames) {
    if (holdsFrames) return;
    for (int i = 0; i < frames && !Machine.IsQuitRequested(); ++i) {
        Hands->BeforeFrame();
        if (BeforeFrame) BeforeFrame();
        RunFrame(*engine);
    }
}

void Driver::StepSeconds(double seconds) {
    // Rounds to the nearest whole frame: with frames of 0.02 s, 0.5 s becomes 25 frames, and less
    // than half a frame becomes none.
    Step(static_cast<int>(std::lround(seconds / Machine.FrameSeconds)));
}

void Driver::WaitWhile(const std::function<Obstacle()>& obstacle) {
    if (holdsFrames) {
        // An aim must be seen at rest a few times; it is, since nothing moves between frames.
        Obstacle reason;
        for (int look = 0; look < LOOKS_WITHIN_A_FRAME; ++look) {
            if (!(reason = obstacle())) return;
        }
        Fail("{}, and within one frame nothing can be waited for", *reason);
    }
    // The obstacle is asked before the time is checked, so a condition that comes true on the last
    // frame still passes.
    for (double waited = 0; const Obstacle reason = obstacle(); waited += Machine.FrameSeconds) {
        if (Machine.IsQuitRequested()) Fail("{}, and the game has quit", *reason);
        if (waited >= Timeout) Fail("{} (waited {} s)", *reason, Timeout);
        Step();
    }
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view otherwise) {
    WaitWhile([&] { return condition() ? Obstacle() : Obstacle(otherwise); });
}

void Driver::InOneFrame(const std::function<void()>& actions) {
    holdsFrames = true;
    try {
        actions();
    } catch (...) {
        // Without this, a failure in the actions would leave Step doing nothing, and the picture
        // taken of that failure needs a frame.
        holdsFrames = false;
        throw;
    }
    holdsFrames = false;
    Step(FRAMES_AFTER_TOGETHER);
}

void Driver::Shot(const std::filesystem::path& file) {
    Machine.CaptureScreenshot(absolute(file));
    Step();
}

} // namespace Playtest
