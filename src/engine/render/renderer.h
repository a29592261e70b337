#pragma once

#include "engine/render/mesh.h"
#include "engine/render/sdl_handle.h"
#include "engine/render/texture_cache.h"

/// Draws meshes in a window, in as few calls as their order allows.
class Renderer {
public:
    /// Throws when there is no graphics driver.
    Renderer(SDL_Window& window, bool vsync);

    /// In pixels.
    glm::ivec2 OutputSize() const;

    /// Where a frame of that size appears in the window: in the middle, as large as fits.
    Rect AreaOf(glm::ivec2 size) const;
    /// Readies the frame, unless the window shows it already. Answers whether it did. `now` is in real seconds.
    bool Prepare(const Mesh& mesh, glm::ivec2 size, double now);
    /// Has the graphics driver draw and show the frame that was prepared.
    void Present();
    /// The window's content has been lost: the next frame is drawn whatever it holds.
    void Invalidate() { isStale = true; }

    /// Draws the frame off the screen and reads it back.
    Bitmap Capture(const Mesh& mesh, glm::ivec2 size, double now);

    void Preload(const std::shared_ptr<const Sprite::Picture>& picture, double now) { textures.Preload(picture, now); }

    /// Of the frame drawn last.
    int DrawCalls() const { return drawCalls; }

private:
    SdlHandle<SDL_Texture> CreateTarget(glm::ivec2 size);
    void DrawStretched(const Mesh& mesh, glm::ivec2 size, double now);
    void Draw(const Mesh& mesh, TextureCache::Resizing resizing, double now);
    void Gather(const Mesh& mesh, const Mesh::Piece& piece, const TextureRegion* region);

    SdlHandle<SDL_Renderer> renderer;
    TextureCache textures;
    /// What a frame of another size than the window's is drawn on first.
    SdlHandle<SDL_Texture> canvas;
    glm::ivec2 canvasSize{0, 0};
    Mesh shown;
    bool isStale = true;
    int drawCalls = 0;
    /// Of the batch being gathered. `Uv` is in fractions of its texture.
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};
