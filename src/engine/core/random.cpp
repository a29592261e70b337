/*
 * Draws numbers from one shared generator, which has no lock, so threads must not draw at the same
 * time.
 */
#include "engine/core/random.h"

#include <random>

namespace {
std::mt19937 generator;
} // namespace

void Random::Seed(std::uint32_t seed) {
    generator.seed(seed);
}

int Random::Range(int min, int max) {
    // This distribution includes both ends, hence `max - 1`: Range(0, 3) draws 0, 1 or 2.
    return max > min ? std::uniform_int_distribution(min, max - 1)(generator) : min;
}

float Random::Range(float min, float max) {
    return max > min ? std::uniform_real_distribution(min, max)(generator) : min;
}
