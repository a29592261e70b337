#pragma once

#include <filesystem>

#include "engine/render/bitmap.h"

/// Both may be called from any thread. A failure throws, naming the file.
class Png {
public:
    static Bitmap Read(const std::filesystem::path& file);
    /// For opaque pixels. Makes the file's folder if need be.
    static void Write(const std::filesystem::path& file, const Bitmap& bitmap);
};
