#pragma once

#include <span>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/mesh.h"

/// Triangles that one call draws.
struct Batch {
    /// None for plain colour.
    SDL_Texture* Texture = nullptr;
    /// By their places in the mesh, rising.
    std::vector<int> Pieces;
};

/// Groups a mesh's pieces, given each one's region, by texture. A piece joins an earlier batch only past batches
/// that it doesn't touch, so the frame looks as if it were drawn in order.
std::vector<Batch> MakeBatches(const Mesh& mesh, std::span<const TextureRegion* const> regions);
