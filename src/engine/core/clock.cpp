#include "engine/core/clock.h"

#include <algorithm>

namespace {
// After a stall the game goes on from where it was instead of leaping ahead.
constexpr double LONGEST_GAME_STEP = 1.0 / 3.0;
} // namespace

Time::Clocks Time::clocks;

void Time::Advance(double realSeconds) {
    const double gameSeconds = std::min(realSeconds, LONGEST_GAME_STEP) * clocks.scale;
    clocks.real += realSeconds;
    clocks.game += gameSeconds;
    clocks.realDelta = static_cast<float>(realSeconds);
    clocks.gameDelta = static_cast<float>(gameSeconds);
    ++clocks.frame;
}
