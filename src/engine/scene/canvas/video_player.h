#pragma once

#include <optional>
#include <string>

#include "engine/scene/canvas/canvas.h"
#include "engine/video/video_file.h"

/// Shows a video on a canvas, whole and undistorted, over and over. It starts on its first frame and runs on real time.
/// A video that cannot be played is one warning, and then draws nothing.
/// Authored: the content files "video" and "soundTrack" (may be left out).
class VideoPlayer : public CanvasGraphic {
public:
    /// Of the sound track, from 0 to 1. It is taken up whenever the video begins.
    float Volume = 1;

    /// None unless it is playing.
    const std::shared_ptr<const Bitmap>& Picture() const { return picture; }

    void Read(const Data& data) override;
    void Draw(DrawList& list, const Rect& area) override;

private:
    void Update() override;
    void OnDisable() override { Stop(); }

    void Begin();
    void Advance(double seconds);
    void Stop();

    std::string video;
    std::string soundTrack;
    std::optional<VideoFile> file;
    std::shared_ptr<const Bitmap> picture;
    double secondsToNextFrame = 0;
};
