#include "engine/render/batches.h"

#include <glm/common.hpp>

#include <algorithm>

namespace {

// Bounds the search, which would otherwise grow with the square of the number of pieces.
constexpr int FURTHEST_MOVE = 12;

bool Overlap(const Rect& a, const Rect& b) {
    return a.X < b.XMax() && b.X < a.XMax() && a.Y < b.YMax() && b.Y < a.YMax();
}

Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

/// A batch, with the ground that it covers.
class OpenBatch {
public:
    bool Accepts(const TextureRegion* region) const {
        if (!region) return takesPlainColor;
        return batch.Texture ? batch.Texture == region->Texture.get() : region->IsOnPage;
    }

    bool Touches(const Rect& bounds) const {
        return std::ranges::any_of(covered, [&](const Rect& patch) { return Overlap(patch, bounds); });
    }

    void Add(int place, const Mesh::Piece& piece, const TextureRegion* region) {
        if (region) {
            batch.Texture = region->Texture.get();
            takesPlainColor = region->IsOnPage;
        }
        batch.Pieces.push_back(place);

        // Neighbours, such as the glyphs of a line, count as one patch.
        const float reach = std::min(piece.Bounds.Height, 24.0f);
        const Rect around{piece.Bounds.X - reach, piece.Bounds.Y, piece.Bounds.Width + 2 * reach, piece.Bounds.Height};
        if (piece.With.Pixels && !covered.empty() && Overlap(covered.back(), around)) {
            covered.back() = Union(covered.back(), piece.Bounds);
        } else {
            covered.push_back(piece.Bounds);
        }
    }

    Batch Close() { return std::move(batch); }

private:
    Batch batch;
    bool takesPlainColor = true;
    std::vector<Rect> covered;
};

OpenBatch& BatchFor(std::vector<OpenBatch>& batches, const Rect& bounds, const TextureRegion* region) {
    OpenBatch* found = nullptr;
    for (auto batch = batches.rbegin(); batch != batches.rend() && batch - batches.rbegin() < FURTHEST_MOVE; ++batch) {
        if (batch->Accepts(region)) found = &*batch;
        // Plain colour fits almost anywhere. It sinks as far as it can, out of the way of what will lie on it.
        if ((found && region) || batch->Touches(bounds)) break;
    }
    return found ? *found : batches.emplace_back();
}

} // namespace

std::vector<Batch> MakeBatches(const Mesh& mesh, std::span<const TextureRegion* const> regions) {
    std::vector<OpenBatch> open;
    for (std::size_t i = 0; i < mesh.Pieces.size(); ++i) {
        const bool isUnreadablePicture = regions[i] && !regions[i]->Texture;
        if (!isUnreadablePicture)
            BatchFor(open, mesh.Pieces[i].Bounds, regions[i]).Add(int(i), mesh.Pieces[i], regions[i]);
    }
    std::vector<Batch> batches;
    for (OpenBatch& batch : open) batches.push_back(batch.Close());
    return batches;
}
