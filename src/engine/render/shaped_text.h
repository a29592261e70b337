#pragma once

#include <optional>
#include <vector>

#include "engine/render/text_layout.h"

/// The result of shaping, in the layout's units from its top left.
struct TextLayout::Shaped {
    struct PlacedGlyph {
        int Face = 0;
        unsigned Index = 0;
        /// On the baseline.
        Vec2 Origin{0, 0};
        Rect Ink;
        int Character = 0;
        std::optional<Color> Tint;
    };

    struct Caret {
        float X = 0;
        int Line = 0;
    };

    float FontSize = 0;
    float LineHeight = 0;
    Vec2 Size{0, 0};
    /// Only those that leave ink.
    std::vector<PlacedGlyph> Glyphs;
    /// One before each character, and one at the end.
    std::vector<Caret> Carets;

    /// Pixels per unit when it was last drawn: tells text at rest from text that is being scaled.
    mutable std::optional<float> LastScale;
};
