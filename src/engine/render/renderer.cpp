#include "engine/render/renderer.h"

#include <SDL.h>
#include <glm/common.hpp>

#include <algorithm>

#include "engine/render/batches.h"

namespace {

SdlHandle<SDL_Renderer> CreateRenderer(SDL_Window& window, bool vsync) {
    // SDL's own software renderer can't blend premultiplied colour.
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    auto renderer = OwnOrThrow(SDL_CreateRenderer(&window, -1, flags), "Cannot start OpenGL");
    SDL_SetRenderDrawBlendMode(
        renderer.get(),
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    return renderer;
}

} // namespace

Renderer::Renderer(SDL_Window& window, bool vsync) : renderer(CreateRenderer(window, vsync)), textures(*renderer) {}

glm::ivec2 Renderer::OutputSize() const {
    glm::ivec2 size{0, 0};
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    return size;
}

Rect Renderer::AreaOf(glm::ivec2 size) const {
    const Vec2 output = glm::max(OutputSize(), 1);
    const Vec2 fitted = Vec2(size) * std::min(output.x / float(size.x), output.y / float(size.y));
    return Rect::FromCorners((output - fitted) * 0.5f, (output + fitted) * 0.5f);
}

bool Renderer::Present(const Mesh& mesh, glm::ivec2 size, double now) {
    const bool draws = isStale || mesh != shown || textures.HasBetterSizes();
    if (draws) {
        shown = mesh;
        isStale = false;
        if (size == OutputSize()) {
            canvas.reset();
            Draw(mesh, TextureCache::Resizing::ShowOtherSize, now);
        } else {
            DrawStretched(mesh, size, now);
        }
        SDL_RenderPresent(renderer.get());
    }
    textures.Evict(now);
    return draws;
}

Bitmap Renderer::Capture(const Mesh& mesh, glm::ivec2 size, double now) {
    const auto target = CreateTarget(size);
    // Destroying the texture makes the window the target again.
    if (SDL_SetRenderTarget(renderer.get(), target.get()) != 0) ThrowSdlError("Cannot capture the screen");
    isStale = true;
    Draw(mesh, TextureCache::Resizing::Wait, now);

    Bitmap bitmap{size, std::vector<std::uint8_t>(std::size_t(size.x) * size.y * Bitmap::CHANNELS)};
    if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.Pixels.data(),
                             size.x * Bitmap::CHANNELS) != 0) {
        ThrowSdlError("Cannot capture the screen");
    }
    textures.Evict(now);
    return bitmap;
}

SdlHandle<SDL_Texture> Renderer::CreateTarget(glm::ivec2 size) {
    return OwnOrThrow(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
        "Cannot draw off the screen");
}

void Renderer::DrawStretched(const Mesh& mesh, glm::ivec2 size, double now) {
    if (!canvas || canvasSize != size) {
        canvas = CreateTarget(size);
        canvasSize = size;
        SDL_SetTextureScaleMode(canvas.get(), SDL_ScaleModeLinear);
    }
    SDL_SetRenderTarget(renderer.get(), canvas.get());
    Draw(mesh, TextureCache::Resizing::ShowOtherSize, now);
    SDL_SetRenderTarget(renderer.get(), nullptr);

    const Rect area = AreaOf(size);
    const SDL_FRect destination{area.X, area.Y, area.Width, area.Height};
    SDL_RenderClear(renderer.get());
    SDL_RenderCopyF(renderer.get(), canvas.get(), nullptr, &destination);
}

void Renderer::Draw(const Mesh& mesh, TextureCache::Resizing resizing, double now) {
    const std::vector<const TextureRegion*> regions = textures.Resolve(mesh, resizing, now);

    // Plain colour keeps (0, 0), where every atlas page is white.
    uvs.assign(mesh.Vertices.size(), {0, 0});
    for (std::size_t i = 0; i < regions.size(); ++i) {
        if (!regions[i]) continue;
        const Vec2 origin = regions[i]->Uv.Min(), size = regions[i]->Uv.Size();
        for (const int index : std::span(mesh.Indices).subspan(mesh.Pieces[i].First, mesh.Pieces[i].Count)) {
            // SDL refuses a whole batch for one coordinate that rounding has pushed outside.
            uvs[index] = origin + glm::clamp(mesh.Vertices[index].Uv, 0.0f, 1.0f) * size;
        }
    }

    SDL_RenderClear(renderer.get());
    drawCalls = 0;
    for (const Batch& batch : MakeBatches(mesh, regions)) {
        // From the batch's lowest vertex to its highest, because SDL checks every vertex that it is shown.
        const auto [lowest, highest] = std::ranges::minmax(batch.Indices);
        indices.clear();
        for (const int index : batch.Indices) indices.push_back(index - lowest);
        const Vertex& first = mesh.Vertices[lowest];
        SDL_RenderGeometryRaw(renderer.get(), batch.Texture, &first.Position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(first.Tint.data()), sizeof(Vertex), &uvs[lowest].x,
                              sizeof(Vec2), highest - lowest + 1, indices.data(), static_cast<int>(indices.size()),
                              sizeof(int));
        ++drawCalls;
    }
}
