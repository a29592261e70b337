#pragma once

#include <cstdint>

/// The one source of chance, so that a seed repeats a whole run.
class Random {
public:
    static void Seed(std::uint32_t seed);
    /// From `min` up to but not including `max`; `min` when the range is empty.
    static int Range(int min, int max);
    static float Range(float min, float max);
};
