/*
 * Turns shapes into one mesh in screen pixels, with a piece for each shape that leaves any
 * triangles. Begin starts a frame; Push and PushClip save the state that Pop restores, and all
 * drawing goes through AddGrid under the state of that moment. Clip edges lie on one shared stack,
 * of which each state remembers only its length. The scratch polygon and grid are overwritten by
 * each use.
 */
#include "engine/render/draw_list.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

std::uint8_t ToByte(float channel) {
    // NaN fails the comparison and becomes 0, like negatives. The added half rounds: 0.5 gives
    // 128.
    return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
}

std::array<std::uint8_t, 4> ToBytes(Color color) {
    return {ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A)};
}

/// Hands `add` the two triangles of each cell of a grid, as numbers of its corners.
void ForEachTriangle(const auto& corners, int columns, const auto& add) {
    // The last row only closes the cells above it. Four corners in two columns give the triangles
    // 0, 1, 2 and 2, 3, 1.
    for (int row = 0; row + columns < std::ssize(corners); row += columns) {
        for (int at = row; at + 1 < row + columns; ++at) {
            const int below = at + columns;
            // A triangle with two corners in one place, as where a row narrows to a point, has no area.
            const auto differ = [&](int a, int b) { return corners[a].position != corners[b].position; };
            if (differ(at, at + 1) && differ(at, below)) add(at, at + 1, below);
            if (differ(below, below + 1) && differ(at + 1, below + 1)) add(below, below + 1, at + 1);
        }
    }
}

} // namespace

void DrawList::Begin(Vec2 screenSize) {
    mesh.Clear();
    outerStates.clear();
    clipEdges.clear();
    // The screen adds no clip edges: a shape that reaches past it is not cut, only the bounds of
    // its piece are.
    state = {.visible = Rect::FromCorners({0, 0}, screenSize)};
}

void DrawList::Push(const Affine& transform, float opacity) {
    outerStates.push_back(state);
    // The new transform applies first and the outer ones after it, so coordinates are relative to
    // the enclosing Push.
    state.transform = state.transform * transform;
    state.opacity *= std::clamp(opacity, 0.0f, 1.0f);
}

void DrawList::PushClip(const Rect& area) {
    outerStates.push_back(state);
    // Only a bounding box, for quick rejection. The exact shape of a turned clip is in its edges,
    // which are stored in pixels and so stay put under later transforms.
    state.visible = area.IsEmpty() ? Rect{} : state.visible.Intersection(state.transform.BoundsOf(area));
    for (const HalfPlane& edge : EdgesOf(area)) clipEdges.push_back(edge);
    state.clipEdgeCount = clipEdges.size();
}

void DrawList::Pop() {
    if (outerStates.empty()) throw std::logic_error("DrawList::Pop has no matching Push.");
    state = outerStates.back();
    outerStates.pop_back();
    // Must follow the restoring of the state, since the outer length is the one to cut back to.
    clipEdges.resize(state.clipEdgeCount);
}

void DrawList::PopAll() {
    while (!outerStates.empty()) Pop();
}

bool DrawList::IsVisible(const Rect& area) const {
    const Affine& transform = state.transform;
    const float areaScale = std::abs(transform.XAxis.x * transform.YAxis.y - transform.XAxis.y * transform.YAxis.x);
    const Rect pixels = transform.BoundsOf(area);
    // A transform that flattens everything draws nothing, and DrawBox relies on this before it
    // divides by the scale. The sum is finite only if both of its terms are.
    return state.opacity > 0 && areaScale > 1e-9f && std::isfinite(pixels.XMax() + pixels.YMax()) && !area.IsEmpty() &&
           !pixels.Intersection(state.visible).IsEmpty();
}

void DrawList::DrawBitmap(const std::shared_ptr<const Bitmap>& bitmap, const Rect& area, Color tint) {
    if (!bitmap || bitmap->Pixels.empty() || tint.A <= 0 || !IsVisible(area)) return;
    AddRectangle({.Pixels = bitmap}, area, Premultiplied(tint));
}

Vec2 DrawList::PixelsPerUnit() const {
    return {glm::length(state.transform.XAxis), glm::length(state.transform.YAxis)};
}

bool DrawList::IsUpright() const {
    constexpr float LEAST_SLANT = 1e-4f;
    // Relative to the axis, so that scale does not matter. Mirroring counts as upright, a quarter
    // turn does not.
    const Affine& transform = state.transform;
    return std::abs(transform.XAxis.y) <= LEAST_SLANT * std::abs(transform.XAxis.x) &&
           std::abs(transform.YAxis.x) <= LEAST_SLANT * std::abs(transform.YAxis.y);
}

std::array<DrawList::HalfPlane, 4> DrawList::EdgesOf(const Rect& area) const {
    const Vec2 center = state.transform * area.Center();
    const auto edge = [&](Vec2 point, Vec2 along) {
        const Vec2 start = state.transform * point;
        Vec2 normal{-along.y, along.x};
        // Points the normal inwards even when the transform mirrors. For a left edge at x = 10 it
        // becomes (1, 0) with offset -10, so x = 4 has depth -6. Normals are not of unit length,
        // so only the signs and ratios of depths mean anything.
        if (glm::dot(normal, center - start) < 0) normal = -normal;
        return HalfPlane{normal, -glm::dot(normal, start)};
    };
    const Vec2 across = state.transform.XAxis, down = state.transform.YAxis;
    // The first corner lies on the top and left edges and the last on the bottom and right, so two
    // points serve for all four.
    return {edge(area.Min(), across), edge(area.Min(), down), edge(area.Max(), across), edge(area.Max(), down)};
}

bool DrawList::CrossesClip(const Rect& pixels) const {
    return std::ranges::any_of(clipEdges, [&](const HalfPlane& edge) {
        // The corner of the box that lies deepest against the normal: if even this one is inside,
        // the whole box is. A box wholly outside counts as crossing too, and is then cut away to
        // nothing.
        const Vec2 farthestOut{edge.normal.x > 0 ? pixels.X : pixels.XMax(),
                               edge.normal.y > 0 ? pixels.Y : pixels.YMax()};
        return edge.Depth(farthestOut) < 0;
    });
}

void DrawList::AddRectangle(Paint paint, const Rect& area, Color tint) {
    const Corner corners[] = {{area.Min(), {0, 0}, tint},
                              {{area.XMax(), area.Y}, {1, 0}, tint},
                              {{area.X, area.YMax()}, {0, 1}, tint},
                              {area.Max(), {1, 1}, tint}};
    AddGrid(std::move(paint), corners, 2);
}

void DrawList::AddGrid(Paint paint, std::span<const Corner> corners, int columns) {
    const int firstIndex = static_cast<int>(mesh.Indices.size());
    const int firstVertex = static_cast<int>(mesh.Vertices.size());
    const Rect bounds = AddVertices(corners, state.transform);

    // Clipping here, not in the driver, keeps a batch whole across clips, and lets a clip be turned.
    if (CrossesClip(bounds)) {
        // Takes back the whole vertices, which were needed for the bounds; the cut triangles bring
        // their own.
        mesh.Vertices.resize(firstVertex);
        AddClippedGrid(corners, columns);
    } else {
        // Room for the most there could be, two triangles per corner, trimmed below. A rectangle
        // reserves 24 and keeps 6.
        mesh.Indices.resize(firstIndex + 6 * corners.size());
        int* next = mesh.Indices.data() + firstIndex;
        ForEachTriangle(corners, columns, [&](int a, int b, int c) {
            *next++ = firstVertex + a;
            *next++ = firstVertex + b;
            *next++ = firstVertex + c;
        });
        mesh.Indices.resize(next - mesh.Indices.data());
    }

    const int count = static_cast<int>(mesh.Indices.size()) - firstIndex;
    // Wholly clipped or without area: its vertices go, and no empty piece is left for the batches.
    if (count == 0) return mesh.Vertices.resize(firstVertex);
    // The bounds decide which batches a piece may pass, so cutting them to the visible part lets
    // more pieces join.
    mesh.Pieces.push_back({std::move(paint), firstIndex, count, firstVertex,
                           static_cast<int>(mesh.Vertices.size()) - firstVertex, bounds.Intersection(state.visible)});
}

void DrawList::AddClippedGrid(std::span<const Corner> corners, int columns) {
    gridInPixels.assign(corners.begin(), corners.end());
    for (Corner& corner : gridInPixels) corner.position = state.transform * corner.position;
    // The grid in pixels keeps the order of the corners, so the same numbers fit both.
    ForEachTriangle(corners, columns, [&](int a, int b, int c) {
        AddClippedTriangle(gridInPixels[a], gridInPixels[b], gridInPixels[c]);
    });
}

void DrawList::AddClippedTriangle(const Corner& a, const Corner& b, const Corner& c) {
    polygon.assign({a, b, c});
    // Each edge cuts what the last one left, so nested clips leave only their common part.
    for (const HalfPlane& edge : clipEdges) CutPolygon(edge);
    const int first = static_cast<int>(mesh.Vertices.size());
    // These corners are already in pixels; the state's transform must not be applied a second
    // time.
    AddVertices(polygon, {});
    for (int i = 2; i < std::ssize(polygon); ++i) {
        // A fan from the first corner, which works because a cut triangle stays convex: five
        // corners give three triangles. Fewer than three give none.
        mesh.Indices.insert(mesh.Indices.end(), {first, first + i - 1, first + i});
    }
}

void DrawList::CutPolygon(const HalfPlane& edge) {
    // Also returns for an empty polygon, so the remainder below never divides by zero.
    if (std::ranges::all_of(polygon, [&](const Corner& corner) { return edge.Depth(corner.position) >= 0; })) return;
    const std::ptrdiff_t count = std::ssize(polygon);
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        // Copies, because push_back may move the polygon's storage. The result grows behind the
        // old corners, which are erased at the end.
        const Corner from = polygon[i], to = polygon[(i + 1) % count];
        const float fromDepth = edge.Depth(from.position), toDepth = edge.Depth(to.position);
        if (fromDepth >= 0) polygon.push_back(from);
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;
        // Exactly one depth is negative here, so the divisor is not zero. Depths of 3 and -1 cut
        // three quarters of the way along.
        const float t = fromDepth / (fromDepth - toDepth);
        polygon.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.tint, to.tint, t)});
    }
    polygon.erase(polygon.begin(), polygon.begin() + count);
}

Rect DrawList::AddVertices(std::span<const Corner> corners, const Affine& toPixels) {
    const std::size_t first = mesh.Vertices.size();
    mesh.Vertices.resize(first + corners.size());
    Vertex* next = mesh.Vertices.data() + first;

    // Starts inside out, so that the first corner sets both ends.
    Vec2 min(std::numeric_limits<float>::max()), max = -min;
    Color tint = CLEAR;
    std::array<std::uint8_t, 4> bytes{};
    for (const Corner& corner : corners) {
        if (corner.tint != tint) { // it seldom changes along a row
            tint = corner.tint;
            // Tints are premultiplied, so opacity scales all four channels.
            bytes = ToBytes(tint * state.opacity);
        }
        const Vec2 position = toPixels * corner.position;
        min = glm::min(min, position);
        max = glm::max(max, position);
        *next++ = {position, corner.uv, bytes};
    }
    return Rect::FromCorners(min, max);
}

// So that what moves behind a full screen does not make the frame differ from the last.
void DrawList::DropHiddenBy(const Rect& area) {
    constexpr float SLACK = 0.01f;
    // The outermost saved state still has the whole screen, whatever has been clipped since.
    const Rect screen = outerStates.empty() ? state.visible : outerStates.front().visible;
    const Rect hidden = state.transform.BoundsOf(area).Intersection(state.visible);
    if (hidden.Width < screen.Width - SLACK || hidden.Height < screen.Height - SLACK) return;
    // A turned clip may cut off the screen's corners though its bounding box covers them.
    // Shrinking keeps edges that run along the screen's border from counting.
    if (CrossesClip(screen.Shrunk({SLACK, SLACK, SLACK, SLACK}))) return;
    // Only the mesh goes; the state and clips stay, and drawing continues. The caller must add its
    // opaque rectangle after this, or it would be dropped as well.
    mesh.Clear();
}
