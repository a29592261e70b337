#include "engine/host/sdl_window.h"

#include <SDL.h>

namespace {

/// Once, for the life of the process: graphics drivers leak when they are unloaded.
void StartVideo(SdlWindow::Kind kind) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (kind == SdlWindow::Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself SDL would settle for a driver that shows nothing, and Wayland prints
        // a complaint of its own outside a desktop. SDL_VIDEODRIVER still has the last word.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("There is no display to open a window on");
    if (SDL_GL_LoadLibrary(nullptr) != 0) ThrowSdlError("Cannot start OpenGL");
}

SdlHandle<SDL_Window> CreateWindow(SdlWindow::Kind kind, const std::string& title, glm::ivec2 size) {
    StartVideo(kind);
    return OwnOrThrow(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                      "Cannot open a window");
}

} // namespace

SdlWindow::SdlWindow(Kind kind, const std::string& title, glm::ivec2 size)
    : window(CreateWindow(kind, title, size)), renderer(*window, kind == Kind::OnDisplay) {}
