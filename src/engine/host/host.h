#pragma once

#include <cstdint>

#include "engine/core/application.h"
#include "engine/host/sdl_devices.h"
#include "engine/render/draw_list.h"
#include "engine/sound/sound_engine.h"

/// The machine as the frame loop sees it.
class Host : public HostServices {
public:
    /// Answers the real seconds since the frame before.
    virtual double WaitForNextFrame() = 0;
    /// Hands on what the window and the devices have reported.
    virtual void PollDevices() = 0;
    virtual std::uint32_t RandomSeed() const = 0;
    virtual SoundOutput Sound() const { return SoundOutput::Speakers; }

    /// Acts on one event of the window or of a device.
    void Deliver(const SDL_Event& event);

    bool WantsDrawing() const { return IsWatched() || !screenshotFiles.empty(); }
    /// The frame's list, emptied.
    DrawList& BeginDrawing();
    /// Shows it.
    void EndDrawing();
    /// Starts writing the files that CaptureScreenshot has asked for.
    void TakeScreenshots();
    /// What the last frame drew.
    const Mesh& Drawn() const { return drawList.Triangles(); }
    /// The last frame's pixels.
    virtual Bitmap Screenshot() = 0;
    void CaptureScreenshot(const std::filesystem::path& file) final { screenshotFiles.push_back(file); }

    void Quit() final { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

protected:
    /// `preloads` are pictures that later frames will draw.
    virtual void Present(std::span<const std::shared_ptr<const Sprite::Picture>> preloads) = 0;

    /// Whether anyone will see this frame.
    virtual bool IsWatched() const { return true; }

    bool IsPaused() const { return paused; }

    SdlDevices devices;

private:
    void SetPaused(bool value);
    void SetFocused(bool value);

    DrawList drawList;
    std::vector<std::filesystem::path> screenshotFiles;
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
};
