/*
 * Empties a mesh and compares two by value, vertices as raw bytes and the rest member by member.
 */
#include "engine/render/mesh.h"

#include <cstring>

void Mesh::Clear() {
    Vertices.clear();
    Indices.clear();
    Pieces.clear();
}

bool Mesh::operator==(const Mesh& other) const {
    static_assert(sizeof(Vertex) == 2 * sizeof(Vec2) + 4, "compared as bytes, so it may have no padding");
    // The sizes must match first, since memcmp reads this mesh's byte count from both.
    return Vertices.size() == other.Vertices.size() && Pieces == other.Pieces && Indices == other.Indices &&
           (Vertices.empty() ||
            std::memcmp(Vertices.data(), other.Vertices.data(), Vertices.size() * sizeof(Vertex)) == 0);
}
