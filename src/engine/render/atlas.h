#pragma once

#include <memory>
#include <vector>

#include "engine/render/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

/// Where pixels lie on the graphics card. A texture is freed with its last region.
struct TextureRegion {
    std::shared_ptr<SDL_Texture> Texture;
    /// In fractions of the texture.
    Rect Uv;
    /// On an atlas page, whose first texel is white so that plain shapes can join its batches.
    bool IsOnPage = false;
};

/// Uploads bitmaps: small ones side by side on shared pages, a large one to a texture of its own.
class Atlas {
public:
    Atlas(SDL_Renderer& renderer, int pageSide) : renderer(renderer), pageSide(pageSide) {}

    TextureRegion Add(const Bitmap& bitmap);

    int PageCount() const;

private:
    /// A row of a page, filled from the left.
    struct Shelf {
        std::weak_ptr<SDL_Texture> page;
        int top = 0;
        int height = 0;
        int filled = 0;
    };

    std::shared_ptr<SDL_Texture> CreateTexture(glm::ivec2 size) const;
    /// Finds room, and answers its page.
    std::shared_ptr<SDL_Texture> Allocate(glm::ivec2 size, glm::ivec2& at);

    SDL_Renderer& renderer;
    int pageSide;
    std::vector<Shelf> shelves;
    std::vector<std::weak_ptr<SDL_Texture>> pages;
    /// Of the newest page, where the next shelf goes.
    int nextTop = 0;
};
