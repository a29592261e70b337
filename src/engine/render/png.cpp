/*
 * Moves images between files and bitmaps through SDL_image. Read brings the pixels to RGBA byte
 * order and premultiplies them, while Write passes the bytes on as they are.
 */
#include "engine/render/png.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/sdl_handle.h"

namespace {

/// SDL_image sets itself up on first use, and that is not safe on two threads at once.
void PrepareLibrary() {
    // The language runs a local static's initialiser once and makes other threads wait for it.
    [[maybe_unused]] static const int prepared = IMG_Init(IMG_INIT_PNG);
}

} // namespace

Bitmap Png::Read(const std::filesystem::path& file) {
    PrepareLibrary();
    SdlHandle<SDL_Surface> surface = OwnOrThrow(IMG_Load(file.c_str()), file.native());
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = OwnOrThrow(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), file.native());
    }

    // Rows of four-byte pixels have no padding.
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    // Copies the pixels, so the surface may go when the function returns.
    Bitmap bitmap{{surface->w, surface->h}, {pixels, pixels + std::ptrdiff_t(surface->pitch) * surface->h}};
    for (std::uint8_t *pixel = bitmap.Pixels.data(), *end = pixel + bitmap.Pixels.size(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = std::uint8_t((pixel[channel] * alpha + 127) / 255);
    }
    return bitmap;
}

void Png::Write(const std::filesystem::path& file, const Bitmap& bitmap) {
    PrepareLibrary();
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    auto* pixels = const_cast<std::uint8_t*>(bitmap.Pixels.data()); // only read
    // The surface borrows the bitmap's memory, and freeing it leaves that memory alone.
    const auto surface =
        OwnOrThrow(SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.Size.x, bitmap.Size.y, 32,
                                                      bitmap.Size.x * Bitmap::CHANNELS, SDL_PIXELFORMAT_RGBA32),
                   file.native());
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) ThrowSdlError(file.native());
}
