/*
 * Reduces a buffer of stereo samples, left and right in turn, to single numbers that a test can
 * compare.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

/// Measurements of what SoundEngine::Render returns.
namespace Mix {

constexpr int RATE = 44100;

// The root mean square over both channels together. The mix must hold samples, since the sum is
// divided by their number.
inline double Level(const std::vector<float>& mix) {
    double energy = 0;
    for (const float sample : mix) energy += sample * sample;
    return std::sqrt(energy / static_cast<double>(mix.size()));
}

inline float Peak(const std::vector<float>& mix) {
    return std::abs(std::ranges::max(mix, {}, [](float sample) { return std::abs(sample); }));
}

/// The amplitude of one pitch in the left channel.
inline double Amplitude(const std::vector<float>& mix, double hertz) {
    double sine = 0, cosine = 0;
    for (std::size_t frame = 0; frame < mix.size() / 2; ++frame) {
        const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(frame) / RATE;
        sine += mix[2 * frame] * std::sin(phase);
        cosine += mix[2 * frame] * std::cos(phase);
    }
    // A sine of amplitude 0.5 over one second sums to 0.5 * 44100 / 2 = 11025, and 4 * 11025 /
    // 88200 gives 0.5 back.
    return 4 * std::hypot(sine, cosine) / static_cast<double>(mix.size());
}

/// When the last audible sample comes.
inline double Seconds(const std::vector<float>& mix) {
    const auto last = std::find_if(mix.rbegin(), mix.rend(), [](float sample) { return std::abs(sample) > 0.001f; });
    // Counts the samples up to and including the last audible one, so a silent mix gives 0.
    return static_cast<double>(mix.rend() - last) / 2 / RATE;
}

} // namespace Mix
