#pragma once

#include <chrono>

/// Says when the next frame is due: at the display's rate while things move, and more rarely on a still screen.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Something was drawn, or the player did something.
    void NoteActivity() { stillFrames = 0; }

    /// `refreshRate` is 0 when the display doesn't tell.
    Clock::time_point NextFrame(Clock::time_point now, int refreshRate);

private:
    Clock::time_point due;
    int stillFrames = 0;
};
