#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/picture.h"

struct Vertex {
    /// Pixels from the top left.
    Vec2 Position{0, 0};
    /// Fractions of the paint from its top left.
    Vec2 Uv{0, 0};
    /// Premultiplied. Colour without alpha adds light.
    std::array<std::uint8_t, 4> Tint{};
};

/// What triangles are filled with: a picture, a bitmap, or with neither their own colour.
struct Paint {
    std::shared_ptr<const Sprite::Picture> Picture;
    /// How many times the baked picture is halved to suit its size on the screen.
    int Halvings = 0;
    std::shared_ptr<const Bitmap> Pixels;

    bool operator==(const Paint&) const = default;
};

/// A frame as the back end takes it: clipped triangles, back to front.
struct Mesh {
    /// A run of indices with one paint, three to a triangle.
    struct Piece {
        Paint With;
        int First = 0;
        int Count = 0;
        /// The vertices that they use.
        int FirstVertex = 0;
        int VertexCount = 0;
        /// In pixels, around the triangles.
        Rect Bounds;

        bool operator==(const Piece&) const = default;
    };

    std::vector<Vertex> Vertices;
    std::vector<int> Indices;
    std::vector<Piece> Pieces;

    void Clear();
    bool operator==(const Mesh& other) const;
};
