/*
 * Holds what hosts have in common: it sorts window events from device events, lends out the
 * frame's draw list and serves screenshot requests. Pause and focus are remembered here, so that
 * the scene hears of changes rather than of events.
 */
#include "engine/host/host.h"

#include <SDL.h>

#include <utility>

#include "engine/core/background.h"
#include "engine/core/log.h"
#include "engine/render/png.h"
#include "engine/scene/scene.h"

void Host::Deliver(const SDL_Event& event) {
    // SDL turns SIGINT and SIGTERM into this event too.
    if (event.type == SDL_QUIT) return Quit();
    if (event.type != SDL_WINDOWEVENT) return devices.Translate(event);

    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_LOST: return SetFocused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetPaused(false); // not every window manager says that it has restored the window
            return SetFocused(true);
        default: return;
    }
}

DrawList& Host::BeginDrawing() {
    drawList.Begin(ScreenSize());
    return drawList;
}

void Host::EndDrawing() {
    Guarded([&] { Present(Sprite::TakePreloads()); });
}

void Host::TakeScreenshots() {
    // The queue is emptied first, so a request is tried once even if it fails. The pixels are
    // taken here, while the lambda is being made; just the writing is left to the background.
    for (const std::filesystem::path& file : std::exchange(screenshotFiles, {})) {
        Guarded([&] { Background::Run([file, pixels = Screenshot()] { Png::Write(file, pixels); }); });
    }
}

// The old value decides: a restored event followed by a focus event notifies the scene of one
// resume.
void Host::SetPaused(bool value) {
    if (std::exchange(paused, value) != value) Scene::NotifyPause(value);
}

void Host::SetFocused(bool value) {
    if (std::exchange(focused, value) != value) Scene::NotifyFocus(value);
}
