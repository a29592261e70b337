#pragma once

#include <optional>
#include <string>

#include "engine/host/frame_pacer.h"
#include "engine/host/host.h"
#include "engine/host/page_opener.h"
#include "engine/host/sdl_window.h"

/// The player's machine: a window, the devices and the real clock.
class SdlHost : public Host {
public:
    struct Identity {
        std::string Company;
        /// The window's title. With the company it names the folder of the player's files.
        std::string Product;
        /// A picture's name.
        std::string Icon;
    };

    /// Throws, with one line for the player, when no window can be opened.
    explicit SdlHost(Identity identity);
    ~SdlHost() override;

    double WaitForNextFrame() override;
    void PollDevices() override;
    std::uint32_t RandomSeed() const override;

    glm::ivec2 ScreenSize() const override { return screenSize; }
    Rect SafeArea() const override { return Rect::FromCorners({0, 0}, screenSize); }
    bool IsHandheld() const override { return false; }
    bool IsFullscreen() const override;
    DisplayMode CurrentDisplayMode() const override;
    /// Full screen leaves the display's mode alone: a smaller picture is stretched to fit it.
    void SetResolution(int width, int height, bool fullscreen) override;
    Bitmap Screenshot() override;

    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    std::shared_ptr<OnScreenKeyboard> OpenOnScreenKeyboard(const std::string&) override { return nullptr; }
    std::shared_ptr<const PageOpening> OpenUrl(const std::string& url) override { return pages.Open(url); }
    std::filesystem::path PersistentDataPath() const override;
    std::string PreferredLanguage() const override;

private:
    void Present(std::span<const std::shared_ptr<const Sprite::Picture>> preloads) override;
    void ShowIcon();
    void MeasureWindow();

    Identity identity;
    SdlWindow window;
    glm::ivec2 screenSize{1, 1};
    /// Of the picture, while it is stretched over a full screen.
    std::optional<glm::ivec2> stretchedSize;
    FramePacer pacer;
    FramePacer::Clock::time_point frameStart;
    /// Not SDL_OpenURL, which does not wait to hear whether the page opened.
    PageOpener pages{"xdg-open"};
};
