#pragma once

#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    /// "Inter", "League Spartan", "Courier Prime", "Comic Neue", "Old Standard" or "Blankenburg".
    std::string Font = "Inter";
    float Size = 24;
    int Weight = 400;
    bool Italic = false;
    float LetterSpacing = 0;
    /// A factor of the size; 0 is the font's own.
    float LineHeight = 0;
    TextAlign Align = TextAlign::Left;
    /// Reads <b>, <i>, <color=#rrggbbaa> and <style="Name"> (content/ui/text_styles.json) as markup.
    bool RichText = true;

    bool operator==(const TextStyle&) const = default;
};

/// One drawn glyph, in the layout's units from its top left.
struct Glyph {
    Rect Box;
    /// Its character's position in the text without markup.
    int Character = 0;
    Color Tint;
};

/// Text that has been shaped and wrapped. It measures the same at every scale, and is drawn sharp at each.
class TextLayout {
public:
    static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

    TextLayout() = default;
    /// Wraps at `width`, and aligns within it when it is limited. Invalid UTF-8 and broken markup are harmless.
    TextLayout(std::string_view text, const TextStyle& style, float width = UNLIMITED);

    /// Of the longest line and of all lines together. Wrapping again at this width breaks no further line.
    Vec2 Size() const;
    int CharacterCount() const;
    /// The place of a caret before that character, with no width.
    Rect CaretAt(int character) const;
    /// The caret position nearest to a point.
    int CharacterAt(Vec2 point) const;

    /// The text as it is seen, without its markup.
    static std::string StripMarkup(std::string_view text);

    struct Shaped;

private:
    friend class DrawList;
    std::shared_ptr<const Shaped> shaped;
};
