#include "engine/render/draw_list.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
}

} // namespace

void DrawList::Begin(Vec2 screenSize) {
    mesh.Vertices.clear();
    mesh.Indices.clear();
    mesh.Pieces.clear();
    outerStates.clear();
    clipEdges.clear();
    state = {.visible = Rect::FromCorners({0, 0}, screenSize)};
}

void DrawList::Push(const Affine& transform, float opacity) {
    outerStates.push_back(state);
    state.transform = state.transform * transform;
    state.opacity *= std::clamp(opacity, 0.0f, 1.0f);
}

void DrawList::PushClip(const Rect& area) {
    outerStates.push_back(state);
    state.visible = area.IsEmpty() ? Rect{} : state.visible.Intersection(state.transform.BoundsOf(area));
    for (const HalfPlane& edge : EdgesOf(area)) clipEdges.push_back(edge);
    state.clipEdgeCount = clipEdges.size();
}

void DrawList::Pop() {
    if (outerStates.empty()) throw std::logic_error("DrawList::Pop has no matching Push.");
    state = outerStates.back();
    outerStates.pop_back();
    clipEdges.resize(state.clipEdgeCount);
}

void DrawList::PopAll() {
    while (!outerStates.empty()) Pop();
}

bool DrawList::IsVisible(const Rect& area) const {
    const Affine& transform = state.transform;
    const float areaScale = std::abs(transform.XAxis.x * transform.YAxis.y - transform.XAxis.y * transform.YAxis.x);
    const Rect pixels = transform.BoundsOf(area);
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
    const Affine& transform = state.transform;
    return std::abs(transform.XAxis.y) <= LEAST_SLANT * std::abs(transform.XAxis.x) &&
           std::abs(transform.YAxis.x) <= LEAST_SLANT * std::abs(transform.YAxis.y);
}

std::array<DrawList::HalfPlane, 4> DrawList::EdgesOf(const Rect& area) const {
    const Vec2 center = state.transform * area.Center();
    const auto edge = [&](Vec2 point, Vec2 along) {
        const Vec2 start = state.transform * point;
        Vec2 normal{-along.y, along.x};
        if (glm::dot(normal, center - start) < 0) normal = -normal;
        return HalfPlane{normal, -glm::dot(normal, start)};
    };
    const Vec2 across = state.transform.XAxis, down = state.transform.YAxis;
    return {edge(area.Min(), across), edge(area.Min(), down), edge(area.Max(), across), edge(area.Max(), down)};
}

bool DrawList::CrossesClip(const Rect& pixels) const {
    return std::ranges::any_of(clipEdges, [&](const HalfPlane& edge) {
        const Vec2 farthestOut{edge.normal.x > 0 ? pixels.X : pixels.XMax(),
                               edge.normal.y > 0 ? pixels.Y : pixels.YMax()};
        return edge.Depth(farthestOut) < 0;
    });
}

void DrawList::AddRectangle(const Paint& paint, const Rect& area, Color tint) {
    const Corner corners[] = {{area.Min(), {0, 0}, tint},
                              {{area.XMax(), area.Y}, {1, 0}, tint},
                              {{area.X, area.YMax()}, {0, 1}, tint},
                              {area.Max(), {1, 1}, tint}};
    AddGrid(paint, corners, 2);
}

void DrawList::AddGrid(const Paint& paint, std::span<const Corner> corners, int columns) {
    gridInPixels.assign(corners.begin(), corners.end());
    Vec2 min = state.transform * corners.front().position, max = min;
    for (Corner& corner : gridInPixels) {
        corner.position = state.transform * corner.position;
        min = glm::min(min, corner.position);
        max = glm::max(max, corner.position);
    }
    const Rect bounds = Rect::FromCorners(min, max);

    // Clipping here, not in the driver, keeps a batch whole across clips, and lets a clip be turned.
    const bool clipped = CrossesClip(bounds);
    const int firstIndex = static_cast<int>(mesh.Indices.size());
    const int firstVertex = static_cast<int>(mesh.Vertices.size());
    const auto addTriangle = [&](int a, int b, int c) {
        const Corner &first = gridInPixels[a], &second = gridInPixels[b], &third = gridInPixels[c];
        if (first.position == second.position) return; // where a row narrows to a point
        if (clipped) return AddClippedTriangle(first, second, third);
        for (const int corner : {a, b, c}) mesh.Indices.push_back(firstVertex + corner);
    };
    if (!clipped) {
        for (const Corner& corner : gridInPixels) AddVertex(corner);
    }
    for (int row = 0; row + columns < std::ssize(corners); row += columns) {
        for (int at = row; at + 1 < row + columns; ++at) {
            addTriangle(at, at + 1, at + columns);
            addTriangle(at + columns, at + columns + 1, at + 1);
        }
    }

    const int count = static_cast<int>(mesh.Indices.size()) - firstIndex;
    if (count > 0) mesh.Pieces.push_back({paint, firstIndex, count, bounds.Intersection(state.visible)});
}

void DrawList::AddClippedTriangle(const Corner& a, const Corner& b, const Corner& c) {
    polygon.assign({a, b, c});
    for (const HalfPlane& edge : clipEdges) CutPolygon(edge);
    const int first = static_cast<int>(mesh.Vertices.size());
    for (const Corner& corner : polygon) AddVertex(corner);
    for (int i = 2; i < std::ssize(polygon); ++i) {
        mesh.Indices.insert(mesh.Indices.end(), {first, first + i - 1, first + i});
    }
}

void DrawList::CutPolygon(const HalfPlane& edge) {
    if (std::ranges::all_of(polygon, [&](const Corner& corner) { return edge.Depth(corner.position) >= 0; })) return;
    const std::ptrdiff_t count = std::ssize(polygon);
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const Corner from = polygon[i], to = polygon[(i + 1) % count];
        const float fromDepth = edge.Depth(from.position), toDepth = edge.Depth(to.position);
        if (fromDepth >= 0) polygon.push_back(from);
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;
        const float t = fromDepth / (fromDepth - toDepth);
        polygon.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.tint, to.tint, t)});
    }
    polygon.erase(polygon.begin(), polygon.begin() + count);
}

void DrawList::AddVertex(const Corner& inPixels) {
    const Color tint = inPixels.tint * state.opacity;
    mesh.Vertices.push_back(
        {inPixels.position, inPixels.uv, {ToByte(tint.R), ToByte(tint.G), ToByte(tint.B), ToByte(tint.A)}});
}
