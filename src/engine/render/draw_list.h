#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>

#include "engine/core/geometry.h"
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

    /// With smooth edges at any turn and scale.
    void DrawBox(const Rect& area, const BoxLook& look);
    void DrawSprite(const Sprite& sprite, const Rect& area, const SpriteLook& look = {});
    void DrawText(const TextLayout& text, Vec2 topLeft, const TextLook& look = {});
};
