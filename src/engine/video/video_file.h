#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/bitmap.h"

/// The pictures of an Ogg Theora file, in order. A file that is missing, damaged or cut short throws, naming the file.
class VideoFile {
public:
    explicit VideoFile(const std::filesystem::path& file);
    ~VideoFile();

    double FrameSeconds() const;
    /// Decodes the next frame. False at the end of the video.
    bool NextFrame();
    /// The frame decoded last; none before the first. A frame that repeats its predecessor gives the same bitmap.
    std::shared_ptr<const Bitmap> Picture();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};
