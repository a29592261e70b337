/*
 * Packs small bitmaps into rows on shared square pages and gives large ones a texture of their
 * own. Add chooses between the two; Allocate finds a shelf, or opens one, on a new page if need
 * be. The atlas holds its pages weakly, so the regions handed out keep them alive. Room on a
 * living page is not reused: it comes back only when the whole page goes.
 */
#include "engine/render/atlas.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/sdl_handle.h"

namespace {

constexpr int WHITE_SIDE = 2;

void Upload(SDL_Texture& texture, glm::ivec2 at, const Bitmap& bitmap) {
    const SDL_Rect area{at.x, at.y, bitmap.Size.x, bitmap.Size.y};
    SDL_UpdateTexture(&texture, &area, bitmap.Pixels.data(), bitmap.Size.x * Bitmap::CHANNELS);
}

/// With its outermost pixels repeated all round, so that filtering never reaches a neighbour on the page.
Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded{bitmap.Size + 2};
    padded.Pixels.reserve(std::size_t(padded.Size.x) * padded.Size.y * Bitmap::CHANNELS);
    const std::ptrdiff_t pitch = std::ptrdiff_t(bitmap.Size.x) * Bitmap::CHANNELS;
    for (int y = -1; y <= bitmap.Size.y; ++y) {
        // Rows -1 and Size.y repeat the first and last, so 3 by 2 pixels become 5 by 4. The bitmap
        // must have at least one pixel.
        const auto row = bitmap.Pixels.begin() + std::clamp(y, 0, bitmap.Size.y - 1) * pitch;
        padded.Pixels.insert(padded.Pixels.end(), row, row + Bitmap::CHANNELS);
        padded.Pixels.insert(padded.Pixels.end(), row, row + pitch);
        padded.Pixels.insert(padded.Pixels.end(), row + pitch - Bitmap::CHANNELS, row + pitch);
    }
    return padded;
}

} // namespace

TextureRegion Atlas::Add(const Bitmap& bitmap) {
    // With pages of 1024, anything wider than 512 or taller than 256 stands alone. This also
    // ensures that a padded bitmap fits on a fresh page.
    if (bitmap.Size.x > pageSide / 2 || bitmap.Size.y > pageSide / 4) {
        const auto texture = CreateTexture(bitmap.Size);
        Upload(*texture, {0, 0}, bitmap);
        return {texture, {0, 0, 1, 1}};
    }
    const Bitmap padded = Padded(bitmap);
    glm::ivec2 at;
    const auto page = Allocate(padded.Size, at);
    Upload(*page, at, padded);
    // Skips the padding, so the region covers just the bitmap's own pixels.
    return {page, Rect::FromCorners(Vec2(at + 1) / float(pageSide), Vec2(at + 1 + bitmap.Size) / float(pageSide)),
            true};
}

int Atlas::PageCount() const {
    return static_cast<int>(std::ranges::count_if(pages, [](const auto& page) { return !page.expired(); }));
}

std::shared_ptr<SDL_Texture> Atlas::CreateTexture(glm::ivec2 size) const {
    auto texture =
        OwnOrThrow(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y),
                   "Cannot make a texture");
    SDL_BlendMode premultiplied = SDL_BLENDMODE_INVALID;
    // The renderer's blend mode of this moment is copied, so it must be set before the first
    // texture is made.
    SDL_GetRenderDrawBlendMode(&renderer, &premultiplied);
    SDL_SetTextureBlendMode(texture.get(), premultiplied);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

std::shared_ptr<SDL_Texture> Atlas::Allocate(glm::ivec2 size, glm::ivec2& at) {
    // Must come first: a shelf chosen below then has a living page to lock.
    std::erase_if(shelves, [](const Shelf& shelf) { return shelf.page.expired(); });
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        const bool fits = shelf.height >= size.y && shelf.filled + size.x <= pageSide;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }

    // A little taller than needed, so that bitmaps of about one height share it.
    const int height = size.y + size.y / 8;
    std::shared_ptr<SDL_Texture> newest = pages.empty() ? nullptr : pages.back().lock();
    const bool hasRoomForShelf = newest && nextTop + height <= pageSide;
    // A bitmap 10 high avoids a shelf of more than 20 while the newest page has room for a better
    // one, but takes it rather than open another page.
    if (!best || (best->height > 2 * size.y && hasRoomForShelf)) {
        if (!hasRoomForShelf) {
            newest = CreateTexture({pageSide, pageSide});
            Upload(*newest, {0, 0},
                   {{WHITE_SIDE, WHITE_SIDE},
                    std::vector<std::uint8_t>(std::size_t{WHITE_SIDE} * WHITE_SIDE * Bitmap::CHANNELS, 255)});
            std::erase_if(pages, [](const auto& page) { return page.expired(); });
            pages.push_back(newest);
            nextTop = WHITE_SIDE;
        }
        // Until the caller gets its pointer, `newest` is all that keeps a new page alive.
        best = &shelves.emplace_back(Shelf{newest, nextTop, height});
        nextTop += height;
    }
    at = {best->filled, best->top};
    best->filled += size.x;
    return best->page.lock();
}
