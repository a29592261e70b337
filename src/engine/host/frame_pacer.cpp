#include "engine/host/frame_pacer.h"

#include <algorithm>

namespace {
constexpr int USUAL_RATE = 60;
constexpr int RESTING_RATE = 15;
constexpr int FRAMES_BEFORE_REST = 60;
} // namespace

FramePacer::Clock::time_point FramePacer::NextFrame(Clock::time_point now, int refreshRate) {
    int rate = USUAL_RATE;
    // A shade faster than the display, so that where vsync works it is vsync that sets the pace.
    if (stillFrames == 0 && refreshRate > 0) rate = refreshRate + 1;
    if (stillFrames == FRAMES_BEFORE_REST) rate = RESTING_RATE;
    stillFrames = std::min(stillFrames + 1, FRAMES_BEFORE_REST);

    // Never more than one period away: input may have cut the last wait short.
    const auto period = Clock::duration(std::chrono::seconds(1)) / rate;
    due = std::clamp(due + period, now, now + period);
    return due;
}
