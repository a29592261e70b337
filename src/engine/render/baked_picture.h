#pragma once

#include <filesystem>

#include "engine/render/bitmap.h"

/// The file that the build makes of a picture: its pixels, then the same halved again and again (rounding up), each
/// size compressed by itself. A frame so decodes only the size that it shows, many times faster than it could a PNG.
/// All may be called from any thread. A failure throws, naming the file.
class BakedPicture {
public:
    static constexpr int MOST_HALVINGS = 6;

    struct Level {
        Bitmap Image;
        /// The fraction of the image that the picture fills: less than 1 where halving has rounded up.
        Vec2 Covered{1, 1};
    };

    static void Write(const std::filesystem::path& file, Bitmap bitmap);
    static Level Read(const std::filesystem::path& file, int halvings);
};
