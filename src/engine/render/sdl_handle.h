#pragma once

#include <memory>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

/// Throws "`what`: SDL's reason".
[[noreturn]] void ThrowSdlError(std::string_view what);

/// Takes what an SDL function has made, or throws if it has made nothing.
template <class T>
SdlHandle<T> OwnOrThrow(T* made, std::string_view what) {
    if (!made) ThrowSdlError(what);
    return SdlHandle<T>(made);
}
