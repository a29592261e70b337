#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"

/// Pixels in memory: a glyph, a frame of video, a decoded picture, a screenshot.
struct Bitmap {
    static constexpr int CHANNELS = 4;

    glm::ivec2 Size{0, 0};
    /// Red, green, blue and alpha, premultiplied, row by row from the top.
    std::vector<std::uint8_t> Pixels;

    Color At(int x, int y) const {
        const std::uint8_t* pixel = &Pixels.at(static_cast<std::size_t>(y * Size.x + x) * CHANNELS);
        return Color{float(pixel[0]), float(pixel[1]), float(pixel[2]), float(pixel[3])} * (1.0f / 255);
    }
};
