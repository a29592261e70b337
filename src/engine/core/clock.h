#pragma once

#include <cstdint>

/// The game's clocks, in seconds. They move once a frame, by what the host hands in.
/// Game time follows the time scale; real time does not.
class Time {
public:
    static double Now() { return clocks.game; }
    static double RealNow() { return clocks.real; }
    static float Delta() { return clocks.gameDelta; }
    static float RealDelta() { return clocks.realDelta; }
    static std::int64_t Frame() { return clocks.frame; }

    static float Scale() { return clocks.scale; }
    static void SetScale(float scale) { clocks.scale = scale; }

    /// Begins the next frame.
    static void Advance(double realSeconds);
    static void Reset() { clocks = {}; }

private:
    struct Clocks {
        double game = 0;
        double real = 0;
        float gameDelta = 0;
        float realDelta = 0;
        float scale = 1;
        std::int64_t frame = 0;
    };
    static Clocks clocks;
};
