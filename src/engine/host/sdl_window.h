#pragma once

#include <string>

#include "engine/render/renderer.h"

/// A window and its renderer. All windows of a process are of the first one's kind.
class SdlWindow {
public:
    enum class Kind { OnDisplay, Offscreen };

    /// Throws, with one line for the player, when there is no display or no graphics driver.
    SdlWindow(Kind kind, const std::string& title, glm::ivec2 size);

    SDL_Window* Handle() const { return window.get(); }
    Renderer& GetRenderer() { return renderer; }
    const Renderer& GetRenderer() const { return renderer; }

private:
    SdlHandle<SDL_Window> window;
    Renderer renderer;
};
