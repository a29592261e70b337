#pragma once

#include <string>

#include "engine/render/renderer.h"

/// SDL's video subsystem, a window and its renderer.
class SdlWindow {
public:
    enum class Kind { OnDisplay, Offscreen };

    /// Throws, with one line for the player, when there is no display or no graphics driver.
    SdlWindow(Kind kind, const std::string& title, glm::ivec2 size);

    SDL_Window* Handle() const { return window.get(); }
    Renderer& GetRenderer() { return renderer; }
    const Renderer& GetRenderer() const { return renderer; }

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video();
    };

    Video video;
    SdlHandle<SDL_Window> window;
    Renderer renderer;
};
