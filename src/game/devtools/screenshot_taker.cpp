/*
 * Polls a key and writes the frame to a PNG file with the local time in its name.
 */
#include "game/devtools/screenshot_taker.h"

#include <fmt/chrono.h>

#include "engine/core/application.h"
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"

REGISTER_COMPONENT(ScreenshotTaker);

void ScreenshotTaker::Read(const Data& data) {
    data.Read("screenshotKey", screenshotKey);
    data.Read("screenshotFolder", screenshotFolder);
}

void ScreenshotTaker::Awake() {
    // A child object is left alone and goes with its scene.
    if (!Object().Parent()) Object().KeepAcrossScenes();
}

void ScreenshotTaker::Update() {
    if (screenshotKey.WasPressed()) TakeScreenshot();
}

Task<> ScreenshotTaker::TakeScreenshot() {
    // Waits until the frame is finished, so the capture does not happen in the middle of Update.
    co_await EndOfFrame();
    const std::string folder = Content::Root().string() + screenshotFolder;
    // Does nothing if the folder exists. A root of /game/content with the default suffix leads to
    // /game/Screenshots~.
    std::filesystem::create_directories(folder);
    const std::string file =
        fmt::format("{}/screenshot_{:%Y%m%d_%H%M%S}.png", folder, fmt::localtime(std::time(nullptr)));
    Application::Host().CaptureScreenshot(file);
    Log::Info("Screenshot saved to: {}", file);
}
