#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

/// What the markup around a character says about it.
struct TextFormat {
    bool Bold = false;
    bool Italic = false;
    std::optional<Color> Tint;

    bool operator==(const TextFormat&) const = default;
};

/// Characters and, for each of them, its format.
struct RichText {
    std::u32string Characters;
    std::vector<TextFormat> Formats;

    static RichText Plain(std::string_view text);
    /// Tags may overlap or stay open. A stray closing tag is dropped; anything else in brackets is text.
    static RichText Parse(std::string_view markup);
};
