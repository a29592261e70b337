#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/host/host.h"

class SdlWindow;

/// A host whose every frame takes the same pretended time, so that tests run the real game
/// repeatably and as fast as they can. Its machine is plain data for the test to set and inspect.
class SteppedHost : public Host {
public:
    double FrameSeconds = 1.0 / 60;
    /// Frames come no more often than every FrameSeconds and take the time that they really take, and work in
    /// the background is not finished for them: for what a slow machine or service does to the player.
    bool RealClock = false;
    /// Drawing is half of a frame's work, and changes nothing: a long test need not do it each time.
    int FramesPerDrawing = 1;
    std::uint32_t Seed = 1;
    glm::ivec2 Size{1920, 1080};
    Insets Notch;
    DisplayMode Display{1920, 1080, 60};
    bool Fullscreen = false;
    bool Handheld = false;
    std::string Language = "en";
    std::string ClipboardText;
    std::filesystem::path DataFolder;
    std::vector<std::string> OpenedUrls;
    /// False for a machine without a browser, on which no page opens.
    bool CanOpenUrls = true;
    std::shared_ptr<OnScreenKeyboard> Keyboard;
    SoundOutput Output = SoundOutput::None;
    /// What the last frame asked to have decoded.
    std::vector<std::shared_ptr<const Sprite::Picture>> Preloads;

    SteppedHost();
    ~SteppedHost() override;

    double WaitForNextFrame() override;
    void PollDevices() override {}
    std::uint32_t RandomSeed() const override { return Seed; }
    SoundOutput Sound() const override { return Output; }

    glm::ivec2 ScreenSize() const override { return Size; }
    Rect SafeArea() const override;
    bool IsHandheld() const override { return Handheld; }
    bool IsFullscreen() const override { return Fullscreen; }
    DisplayMode CurrentDisplayMode() const override { return Display; }
    void SetResolution(int width, int height, bool fullscreen) override;
    Bitmap Screenshot() override;

    std::string Clipboard() const override { return ClipboardText; }
    void SetClipboard(const std::string& text) override { ClipboardText = text; }
    std::shared_ptr<OnScreenKeyboard> OpenOnScreenKeyboard(const std::string& text) override;
    std::shared_ptr<const PageOpening> OpenUrl(const std::string& url) override;
    std::filesystem::path PersistentDataPath() const override { return DataFolder; }
    std::string PreferredLanguage() const override { return Language; }

    /// How many calls the last screenshot took to draw.
    int DrawCalls() const;

private:
    void Present(std::span<const std::shared_ptr<const Sprite::Picture>> preloads) override {
        Preloads.assign(preloads.begin(), preloads.end());
    }

    bool IsWatched() const override;

    std::chrono::steady_clock::time_point frameStart = std::chrono::steady_clock::now();
    /// None until the first screenshot: most tests need no graphics driver, and decode no picture.
    std::unique_ptr<SdlWindow> offscreen;
};
