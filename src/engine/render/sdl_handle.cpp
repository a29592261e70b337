/*
 * Frees each kind of SDL object with its own function, chosen by the pointer's type, and turns
 * SDL's last error into an exception.
 */
#include "engine/render/sdl_handle.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void ThrowSdlError(std::string_view what) {
    // Call this before other SDL functions, which may replace the message.
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}
