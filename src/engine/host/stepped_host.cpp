/*
 * Runs the game without a real machine: frames take a pretended time unless RealClock asks for
 * waiting, and requests are answered from public fields. Screenshot opens an offscreen window the
 * first time and keeps it, and DrawCalls then reads that window's renderer.
 */
#include "engine/host/stepped_host.h"

#include <thread>
#include <utility>

#include "engine/core/background.h"
#include "engine/core/clock.h"
#include "engine/host/sdl_window.h"

SteppedHost::SteppedHost() = default;
SteppedHost::~SteppedHost() = default;

double SteppedHost::WaitForNextFrame() {
    using Clock = std::chrono::steady_clock;
    if (!RealClock) {
        Worker::DrainAll(); // work in the background always takes exactly one frame
        frameStart = Clock::now();
        return FrameSeconds;
    }
    // A frame that overran has already missed its wake-up time, so this returns at once: 30 ms of
    // work is reported as about 0.03, not 1/60.
    std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(FrameSeconds));
    const Clock::time_point before = std::exchange(frameStart, Clock::now());
    return std::chrono::duration<double>(frameStart - before).count();
}

bool SteppedHost::IsWatched() const {
    // With FramesPerDrawing at 3, frames 0, 3 and 6 are watched. It must not be 0, which cannot
    // divide.
    return Time::Frame() % FramesPerDrawing == 0;
}

Rect SteppedHost::SafeArea() const {
    // Screen pixels count y from the bottom.
    return Rect::FromCorners({Notch.Left, Notch.Bottom}, Vec2(Size) - Vec2(Notch.Right, Notch.Top));
}

void SteppedHost::SetResolution(int width, int height, bool fullscreen) {
    Fullscreen = fullscreen;
    Size = {width, height};
}

Bitmap SteppedHost::Screenshot() {
    // One pixel is enough for the window, as the capture is given its own size.
    if (!offscreen) offscreen = std::make_unique<SdlWindow>(SdlWindow::Kind::Offscreen, "", glm::ivec2(1, 1));
    return offscreen->GetRenderer().Capture(Drawn(), Size, Time::RealNow());
}

int SteppedHost::DrawCalls() const {
    return offscreen ? offscreen->GetRenderer().DrawCalls() : 0;
}

std::shared_ptr<OnScreenKeyboard> SteppedHost::OpenOnScreenKeyboard(const std::string& text) {
    if (Handheld) Keyboard = std::make_shared<OnScreenKeyboard>(OnScreenKeyboard::Status::Visible, text);
    return Keyboard;
}

std::shared_ptr<const PageOpening> SteppedHost::OpenUrl(const std::string& url) {
    OpenedUrls.push_back(url);
    return std::make_shared<PageOpening>(CanOpenUrls ? PageOpening::Status::Opened : PageOpening::Status::Failed);
}
