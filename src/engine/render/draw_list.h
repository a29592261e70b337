#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/mesh.h"
#include "engine/render/picture.h"
#include "engine/render/text_layout.h"

/// Top left, top right, bottom right, bottom left.
using CornerRadii = std::array<float, 4>;

struct BoxLook {
    Color Fill = CLEAR;
    CornerRadii Radii{};
    Insets BorderWidths;
    /// Left, top, right, bottom.
    std::array<Color, 4> BorderColors{CLEAR, CLEAR, CLEAR, CLEAR};
};

struct SpriteLook {
    Color Tint = WHITE;
    /// The part of the picture to show, in fractions of it from the top left.
    Rect Source{0, 0, 1, 1};
    /// Nine-slice borders in the picture's own units, drawn `SliceScale` times as large.
    Insets Slice;
    float SliceScale = 1;
    /// Where a slanted band of light crosses the picture: it enters at 0 and has left at 1.
    std::optional<float> Shine;
};

struct TextLook {
    /// For glyphs that the markup gives no colour.
    Color Tint = WHITE;
    /// Characters from this one on are not drawn; -1 is no limit.
    int VisibleCharacters = -1;
    /// May move and recolour the glyphs before they are drawn.
    std::function<void(std::span<Glyph>)> GlyphHook;
};

/// One frame's triangles, back to front. Untransformed, its units are pixels from the top left.
class DrawList {
public:
    /// Until the matching Pop, `transform` applies inside the present one and `opacity` multiplies.
    void Push(const Affine& transform, float opacity = 1);
    /// Until the matching Pop, nothing is drawn outside `area` (in the present units).
    void PushClip(const Rect& area);
    void Pop();
    void PopAll();

    /// With smooth edges at any turn and scale.
    void DrawBox(const Rect& area, const BoxLook& look);
    void DrawSprite(const Sprite& sprite, const Rect& area, const SpriteLook& look = {});
    void DrawText(const TextLayout& text, Vec2 topLeft, const TextLook& look = {});
    /// Small bitmaps share an atlas, so one for each glyph is cheap. Drawn pixels must never change. Edges
    /// are not smoothed: give a glyph a clear margin of one pixel.
    void DrawBitmap(const std::shared_ptr<const Bitmap>& bitmap, const Rect& area, Color tint = WHITE);

    /// From the present units to pixels.
    const Affine& Transform() const { return state.transform; }
    /// False when nothing drawn inside `area` could be seen.
    bool IsVisible(const Rect& area) const;

    /// Empties the list for a frame of that many pixels.
    void Begin(Vec2 screenSize);
    const Mesh& Triangles() const { return mesh; }

private:
    /// A vertex with a premultiplied tint.
    struct Corner {
        Vec2 position{0, 0};
        Vec2 uv{0, 0};
        Color tint;
    };
    /// The side of a line on which Depth is not negative.
    struct HalfPlane {
        Vec2 normal;
        float offset;

        float Depth(Vec2 point) const { return normal.x * point.x + normal.y * point.y + offset; }
    };
    struct State {
        Affine transform;
        float opacity = 1;
        std::size_t clipEdgeCount = 0;
        /// In pixels, around all that can be seen.
        Rect visible{-1e9f, -1e9f, 2e9f, 2e9f};
    };

    class Outline;

    /// How many pixels one of the present units covers along each axis.
    Vec2 PixelsPerUnit() const;
    bool IsUpright() const;

    void DrawFill(const Rect& area, const BoxLook& look);
    void DrawBorder(const Rect& area, const BoxLook& look);
    void DrawRow(const Sprite::Picture& row, const Rect& area, const SpriteLook& look);
    void DrawShine(const Paint& paint, const Rect& area, const SpriteLook& look);

    /// Every shape is a grid of corners, row by row, whose cells become two triangles each.
    void AddGrid(Paint paint, std::span<const Corner> corners, int columns);
    void AddRectangle(Paint paint, const Rect& area, Color tint);
    void AddClippedTriangle(const Corner& a, const Corner& b, const Corner& c);
    void AddClippedGrid(std::span<const Corner> corners, int columns);
    /// Answers the pixels that they span.
    Rect AddVertices(std::span<const Corner> corners, const Affine& toPixels);
    /// Forgets what has been drawn so far, if an opaque rectangle over `area` would hide it all.
    void DropHiddenBy(const Rect& area);
    std::array<HalfPlane, 4> EdgesOf(const Rect& area) const;
    bool CrossesClip(const Rect& pixels) const;
    void CutPolygon(const HalfPlane& edge);
    static Color Premultiplied(Color color) { return color.WithAlpha(1) * color.A; }

    Mesh mesh;
    State state;
    std::vector<State> outerStates;
    /// In pixels.
    std::vector<HalfPlane> clipEdges;
    // Kept only for their capacity.
    std::vector<Corner> grid, gridInPixels, polygon;
    std::vector<Glyph> glyphs;
};
