/*
 * Runs the game in an SDL window. Each frame begins with a wait that the pacer sets, followed by
 * polling; input and newly presented pictures tell the pacer to keep up its speed, and a still
 * screen lets it slow down. MeasureWindow keeps the screen size and the scale for pointer
 * positions in step with the window, and must run after each change to either the window or the
 * stretched size.
 */
#include "engine/host/sdl_host.h"

#include <SDL.h>

#include <glm/common.hpp>

#include <random>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace {

constexpr glm::ivec2 FIRST_SIZE{1280, 720};
constexpr glm::ivec2 LEAST_SIZE{640, 360};

// For memory that SDL allocates and that must go back through SDL_free.
template <class T>
using SdlMemory = std::unique_ptr<T, decltype([](T* memory) { SDL_free(memory); })>;

// Events after which the window is measured and drawn afresh, even if the game's picture has not
// changed.
bool LosesPixels(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET;
}

/// Not SDL_WaitEventTimeout, which wakes every millisecond while a gamepad is plugged in.
void SleepUntilOrInput(FramePacer::Clock::time_point due) {
    constexpr std::chrono::milliseconds LONGEST_NAP(34);
    // A wait of 66 ms naps for 34, looks for input, then sleeps the last 32 in one go. Looking
    // leaves the events in the queue for PollDevices. Waits at usual frame rates are shorter than
    // one nap and skip this.
    while (due - FramePacer::Clock::now() > LONGEST_NAP) {
        std::this_thread::sleep_for(LONGEST_NAP);
        SDL_PumpEvents();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
    }
    std::this_thread::sleep_until(due);
}

} // namespace

// The parameter has been moved from by the time the window is made, so the title comes from the
// member.
SdlHost::SdlHost(Identity identity)
    : identity(std::move(identity)), window(SdlWindow::Kind::OnDisplay, this->identity.Product, FIRST_SIZE) {
    SDL_SetWindowMinimumSize(window.Handle(), LEAST_SIZE.x, LEAST_SIZE.y);
    Guarded([this] { ShowIcon(); });
    MeasureWindow();
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("Gamepads won't work: {}", SDL_GetError());
    frameStart = FramePacer::Clock::now();
}

SdlHost::~SdlHost() {
    // The devices belong to the base class, which outlives this class's members and this body.
    // Without this call the pads would be closed after their subsystem had quit.
    devices.CloseAll();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

double SdlHost::WaitForNextFrame() {
    SleepUntilOrInput(pacer.NextFrame(FramePacer::Clock::now(), CurrentDisplayMode().RefreshRate));
    // Measures from one wake-up to the next, so the time covers both the frame's work and the
    // wait.
    const auto before = std::exchange(frameStart, FramePacer::Clock::now());
    return std::chrono::duration<double>(frameStart - before).count();
}

void SdlHost::PollDevices() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        pacer.NoteActivity();
        if (LosesPixels(event)) {
            MeasureWindow();
            window.GetRenderer().Invalidate();
        }
        Deliver(event);
    }
    pages.Watch();
}

void SdlHost::Present(std::span<const std::shared_ptr<const Sprite::Picture>> preloads) {
    Renderer& renderer = window.GetRenderer();
    for (const auto& picture : preloads) renderer.Preload(picture, Time::RealNow());
    // Preloading goes on while paused, but nothing is shown. A frame that needs no presenting
    // returns here without noting activity, which is what lets the pacer come to rest.
    if (IsPaused() || !renderer.Prepare(Drawn(), screenSize, Time::RealNow())) return;
    renderer.Present();
    pacer.NoteActivity();
}

Bitmap SdlHost::Screenshot() {
    return window.GetRenderer().Capture(Drawn(), screenSize, Time::RealNow());
}

std::uint32_t SdlHost::RandomSeed() const {
    return std::random_device()();
}

bool SdlHost::IsFullscreen() const {
    // The desktop kind of full screen contains this bit too, so either kind answers true.
    return (SDL_GetWindowFlags(window.Handle()) & SDL_WINDOW_FULLSCREEN) != 0;
}

DisplayMode SdlHost::CurrentDisplayMode() const {
    SDL_DisplayMode mode{};
    // Falls back to the screen's own size and a rate of 0, which the pacer takes as unknown.
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.Handle()), &mode) != 0)
        return {screenSize.x, screenSize.y, 0};
    return {mode.w, mode.h, mode.refresh_rate};
}

void SdlHost::SetResolution(int width, int height, bool fullscreen) {
    SDL_SetWindowFullscreen(window.Handle(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const DisplayMode display = CurrentDisplayMode();
    const bool isSmaller = width < display.Width || height < display.Height;
    // Full screen keeps the desktop's mode, so a smaller resolution is stretched instead: on a
    // 1920x1080 display, 1280x720 is remembered here and 1920x1080 is not.
    stretchedSize = fullscreen && isSmaller ? std::optional(glm::ivec2(width, height)) : std::nullopt;
    if (!fullscreen) {
        // The scale must be that of the window out of full screen before the next line divides by
        // it.
        MeasureWindow();
        // Sizes are asked for in pixels, but SDL takes points: 2560x1440 at 2 pixels per point is
        // 1280x720.
        const glm::ivec2 wanted = Vec2(width, height) / devices.PixelsPerPoint;
        // The lower limit is applied last and wins on a display smaller than it.
        const glm::ivec2 size = glm::max(glm::min(wanted, {display.Width, display.Height}), LEAST_SIZE);
        const int centered = SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window.Handle()));
        SDL_RestoreWindow(window.Handle());
        SDL_SetWindowSize(window.Handle(), size.x, size.y);
        SDL_SetWindowPosition(window.Handle(), centered, centered);
    }
    MeasureWindow();
    window.GetRenderer().Invalidate();
}

std::string SdlHost::Clipboard() const {
    const SdlMemory<char> text(SDL_GetClipboardText());
    // The result is copied before the memory is freed; no text gives an empty one.
    return text ? text.get() : "";
}

void SdlHost::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
}

// SDL's preference folder. SDL_GetPrefPath won't name it when it can't be made, and then no error could.
std::filesystem::path SdlHost::PersistentDataPath() const {
    const char* dataHome = SDL_getenv("XDG_DATA_HOME");
    const char* home = SDL_getenv("HOME");
    // An empty variable counts as unset. Without a home folder, the path starts at the working
    // directory.
    const auto base = dataHome && *dataHome ? dataHome : std::filesystem::path(home ? home : ".") / ".local/share";
    return base / identity.Company / identity.Product;
}

std::string SdlHost::PreferredLanguage() const {
    const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales());
    // The first entry is the most preferred, and an empty list begins with a null language. The
    // country is left out: Brazilian Portuguese gives pt.
    return locales && locales->language ? locales->language : "en";
}

void SdlHost::ShowIcon() {
    Bitmap image = BakedPicture::Read(PictureDecoder::BakedFile(identity.Icon), 1).Image;
    // The surface borrows the image's pixels, so the image is declared first and outlives it.
    const SdlHandle<SDL_Surface> icon(SDL_CreateRGBSurfaceWithFormatFrom(
        image.Pixels.data(), image.Size.x, image.Size.y, 32, image.Size.x * Bitmap::CHANNELS, SDL_PIXELFORMAT_RGBA32));
    if (icon) SDL_SetWindowIcon(window.Handle(), icon.get());
}

void SdlHost::MeasureWindow() {
    glm::ivec2 points;
    SDL_GetWindowSize(window.Handle(), &points.x, &points.y);
    const Renderer& renderer = window.GetRenderer();
    // A window without area counts as one pixel, which keeps the divisions below from dividing by
    // zero.
    const glm::ivec2 output = glm::max(renderer.OutputSize(), 1);
    screenSize = stretchedSize.value_or(output);

    // The whole window in screen pixels, black bars included. If a 1280x720 screen covers
    // 1920x1080 of a 1920x1200 output, this is 1280x800, and the margin becomes (0, 40).
    const Vec2 wholeWindow = Vec2(output) * Vec2(screenSize) / renderer.AreaOf(screenSize).Size();
    devices.PixelsPerPoint = wholeWindow / Vec2(glm::max(points, 1));
    devices.Margin = (wholeWindow - Vec2(screenSize)) * 0.5f;
}
