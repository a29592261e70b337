/*
 * Decodes a video in step with real time and draws its current picture, fitted into the area.
 * Update opens the file on its first run and advances it on later ones; at the end Begin opens it
 * again, with the sound track. Stop drops both file and picture, so enabling the component again
 * starts from the first frame.
 */
#include "engine/scene/canvas/video_player.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component_registry.h"
#include "engine/sound/sound_engine.h"

REGISTER_COMPONENT(VideoPlayer);

void VideoPlayer::Read(const Data& data) {
    CanvasGraphic::Read(data);
    data.Read("video", video);
    data.Read("soundTrack", soundTrack);
}

void VideoPlayer::Update() {
    try {
        file ? Advance(Time::RealDelta()) : Begin();
        picture = file->Picture();
    } catch (const std::runtime_error& failure) {
        Log::Warning("The video cannot be played: {}", failure.what());
        // Leads to OnDisable and so to Stop, which leaves no picture to draw.
        SetEnabled(false);
    }
}

void VideoPlayer::Begin() {
    file.emplace(Content::Path(video));
    if (!file->NextFrame()) throw std::runtime_error(video + ": it has no frames");
    secondsToNextFrame = file->FrameSeconds();
    if (!soundTrack.empty()) SoundEngine::Instance().PlayFile(Content::Path(soundTrack), Volume);
}

void VideoPlayer::Advance(double seconds) {
    // Time left over is carried on: with 0.04 s per frame and 0.04 s to go, a step of 0.1 s takes
    // two frames and leaves 0.02 s.
    for (secondsToNextFrame -= seconds; secondsToNextFrame <= 0; secondsToNextFrame += file->FrameSeconds()) {
        if (!file->NextFrame()) return Begin();
    }
}

void VideoPlayer::Stop() {
    if (picture && !soundTrack.empty()) SoundEngine::Instance().StopFile();
    file.reset();
    picture.reset();
}

void VideoPlayer::Draw(DrawList& list, const Rect& area) {
    if (!picture) return;
    const Vec2 ratio = area.Size() / Vec2(picture->Size);
    // The smaller ratio lets the whole picture fit, with bars on the other axis.
    const Vec2 half = Vec2(picture->Size) * std::min(ratio.x, ratio.y) / 2.0f;
    list.DrawBitmap(picture, Rect::FromCorners(area.Center() - half, area.Center() + half), Tint);
}
