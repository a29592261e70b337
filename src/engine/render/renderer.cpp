/*
 * Turns a mesh into SDL draw calls, either for the window or for a texture that is read back.
 * Prepare skips the work if the window already shows the mesh; otherwise it draws straight to the
 * window, or through `canvas` when the frame has another size. Both ways, and Capture, end in
 * Draw, which resolves the paints to texture regions, groups the pieces into batches and has
 * Gather collect the vertices of each. Present must follow Prepare for the result to appear.
 */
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
    // The result is source + target * (1 - source alpha), as premultiplied colour needs. SDL
    // applies this mode to geometry without a texture; a texture brings a blend mode of its own.
    SDL_SetRenderDrawBlendMode(
        renderer.get(),
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    // SDL_RenderClear fills with this colour, so the margins around a stretched frame are black.
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    return renderer;
}

} // namespace

// `renderer` is declared before `textures` and `canvas`, so it is made before them and destroyed
// after them. Keep that order, as SDL textures belong to their renderer.
Renderer::Renderer(SDL_Window& window, bool vsync) : renderer(CreateRenderer(window, vsync)), textures(*renderer) {}

glm::ivec2 Renderer::OutputSize() const {
    glm::ivec2 size{0, 0};
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    return size;
}

Rect Renderer::AreaOf(glm::ivec2 size) const {
    // At least 1, so that a window without an area still gives a usable scale.
    const Vec2 output = glm::max(OutputSize(), 1);
    // The smaller ratio fits both ways: a 1920x1080 frame in a 1600x1200 window is scaled by 0.833
    // to 1600x900, with 150 pixels left above and below.
    const Vec2 fitted = Vec2(size) * std::min(output.x / float(size.x), output.y / float(size.y));
    return Rect::FromCorners((output - fitted) * 0.5f, (output + fitted) * 0.5f);
}

bool Renderer::Prepare(const Mesh& mesh, glm::ivec2 size, double now) {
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
    }
    // Runs even when nothing was drawn, so that time also passes for the textures under a still
    // picture.
    textures.Evict(now);
    return draws;
}

void Renderer::Present() {
    SDL_RenderPresent(renderer.get());
}

Bitmap Renderer::Capture(const Mesh& mesh, glm::ivec2 size, double now) {
    const auto target = CreateTarget(size);
    // Destroying the texture makes the window the target again.
    if (SDL_SetRenderTarget(renderer.get(), target.get()) != 0) ThrowSdlError("Cannot capture the screen");
    // Set before drawing, so that the next Prepare draws again even if the capture throws.
    isStale = true;
    Draw(mesh, TextureCache::Resizing::Wait, now);

    // Widened before multiplying, so the product is not computed in int.
    Bitmap bitmap{size, std::vector<std::uint8_t>(std::size_t(size.x) * size.y * Bitmap::CHANNELS)};
    // Reads from the current target, so `target` must still be bound here.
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
    // The canvas is kept from frame to frame and made anew only for another size.
    if (!canvas || canvasSize != size) {
        canvas = CreateTarget(size);
        canvasSize = size;
        SDL_SetTextureScaleMode(canvas.get(), SDL_ScaleModeLinear);
    }
    SDL_SetRenderTarget(renderer.get(), canvas.get());
    Draw(mesh, TextureCache::Resizing::ShowOtherSize, now);
    // Null stands for the window, which the copy below needs as its target.
    SDL_SetRenderTarget(renderer.get(), nullptr);

    const Rect area = AreaOf(size);
    const SDL_FRect destination{area.X, area.Y, area.Width, area.Height};
    SDL_RenderClear(renderer.get());
    SDL_RenderCopyF(renderer.get(), canvas.get(), nullptr, &destination);
}

void Renderer::Draw(const Mesh& mesh, TextureCache::Resizing resizing, double now) {
    // Runs parallel to mesh.Pieces, so one place indexes both. A piece of plain colour may have a
    // null region.
    const std::vector<const TextureRegion*> regions = textures.Resolve(mesh, resizing, now);

    SDL_RenderClear(renderer.get());
    drawCalls = 0;
    for (const Batch& batch : MakeBatches(mesh, regions)) {
        vertices.clear();
        indices.clear();
        for (const int place : batch.Pieces) Gather(mesh, mesh.Pieces[place], regions[place]);
        // A batch must bring at least one vertex, or front() has nothing to refer to.
        const Vertex& first = vertices.front();
        // Positions, tints and Uvs lie interleaved in one array, hence the same stride for all
        // three. SDL copies them as it queues the call, so the buffers can be refilled for the
        // next batch.
        SDL_RenderGeometryRaw(renderer.get(), batch.Texture, &first.Position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(first.Tint.data()), sizeof(Vertex), &first.Uv.x,
                              sizeof(Vertex), static_cast<int>(vertices.size()), indices.data(),
                              static_cast<int>(indices.size()), sizeof(int));
        ++drawCalls;
    }
}

void Renderer::Gather(const Mesh& mesh, const Mesh::Piece& piece, const TextureRegion* region) {
    const int start = static_cast<int>(vertices.size());
    const auto source = mesh.Vertices.begin() + piece.FirstVertex;
    vertices.insert(vertices.end(), source, source + piece.VertexCount);

    const auto own = std::span(mesh.Indices).subspan(piece.First, piece.Count);
    indices.resize(indices.size() + own.size());
    // Mesh indices count from the mesh's first vertex, batch indices from the batch's. For a piece
    // whose vertices start at 100, appended after 8 others, the shift is -92 and index 103 becomes
    // 11.
    const int shift = start - piece.FirstVertex;
    std::ranges::transform(own, indices.end() - piece.Count, [shift](int index) { return index + shift; });

    // Plain colour goes to (0, 0), where every atlas page is white.
    const Rect area = region ? region->Uv : Rect{};
    // Maps fractions of the paint to fractions of the texture: 0.5 in a region from 0.5 to 0.75
    // becomes 0.625.
    for (Vertex& vertex : std::span(vertices).subspan(start)) {
        // SDL refuses a whole batch for one coordinate that rounding has pushed outside.
        vertex.Uv = area.Min() + glm::clamp(vertex.Uv, 0.0f, 1.0f) * area.Size();
    }
}
