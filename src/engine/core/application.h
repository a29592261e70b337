#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

struct DisplayMode {
    int Width = 0;
    int Height = 0;
    int RefreshRate = 0;
};

/// The keyboard that a touch device shows on its screen. The host keeps it up to date.
struct OnScreenKeyboard {
    enum class Status { Visible, Done, Canceled };

    Status State = Status::Visible;
    std::string Text;
};

/// A page handed to the system's browser. The host keeps it up to date: whether it opened is known only later.
struct PageOpening {
    enum class Status { Opening, Opened, Failed };

    Status State = Status::Opening;
};

/// What the machine does for the game. The SDL host and the stepped host each provide it.
class HostServices {
public:
    virtual ~HostServices() = default;

    /// In pixels.
    virtual glm::ivec2 ScreenSize() const = 0;
    /// In screen pixels, which count y from the bottom.
    virtual Rect SafeArea() const = 0;
    virtual bool IsHandheld() const = 0;
    virtual bool IsFullscreen() const = 0;
    /// The mode of the display itself, whatever the window's size.
    virtual DisplayMode CurrentDisplayMode() const = 0;
    virtual void SetResolution(int width, int height, bool fullscreen) = 0;
    /// Writes the frame being made to a PNG file, once it is drawn.
    virtual void CaptureScreenshot(const std::filesystem::path& file) = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    /// None on a device that has no such keyboard.
    virtual std::shared_ptr<OnScreenKeyboard> OpenOnScreenKeyboard(const std::string& text) = 0;
    virtual std::shared_ptr<const PageOpening> OpenUrl(const std::string& url) = 0;

    /// Where this player's files are kept.
    virtual std::filesystem::path PersistentDataPath() const = 0;
    /// The user's language code, such as "es".
    virtual std::string PreferredLanguage() const = 0;
    /// Ends the game after this frame, with the quit notification.
    virtual void Quit() = 0;
};

/// The running program.
class Application {
public:
    static HostServices& Host();
    static std::string_view Version();
    static bool IsDebugBuild();
    static bool HasArgument(std::string_view argument);
    static void Quit() { Host().Quit(); }
    /// As the game quits, the engine waits for the work that the quit notification starts, never past its own
    /// bound, nor past this moment of the real clock (Time::RealNow). The earliest moment given holds.
    static void LimitQuitWait(double realTime);
    static double QuitWaitLimit();

    /// Called by the engine as it starts and ends.
    static void Attach(HostServices* host, std::vector<std::string> arguments);
};

/// Screen positions are pixels from the bottom left corner.
class Screen {
public:
    static int Width() { return Application::Host().ScreenSize().x; }
    static int Height() { return Application::Host().ScreenSize().y; }
    static Vec2 Size() { return Application::Host().ScreenSize(); }
    static Rect SafeArea() { return Application::Host().SafeArea(); }
};
