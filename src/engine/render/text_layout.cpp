#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/unicode.h"
#include "engine/render/fonts.h"
#include "engine/render/rich_text.h"
#include "engine/render/shaped_text.h"

namespace {

/// Lets a line fit the very width that it was measured to have, in spite of rounding.
constexpr float WRAP_TOLERANCE = 0.05f;
constexpr float WIDEST_IN_PANGO_UNITS = 1e9f;
/// Every font's first glyph stands for those that it lacks.
constexpr PangoGlyph MISSING_GLYPH = 0;

/// Has Pango shape and break one text, and places the lines itself.
class Shaper {
public:
    Shaper(RichText source, const TextStyle& style, float width)
        : text(std::move(source)),
          style(style),
          width(width),
          unit(std::max(style.Size, 0.01f) / Fonts::SHAPING_SIZE / PANGO_SCALE) {
        for (char32_t character : text.Characters) {
            byteOffsets.push_back(int(bytes.size()));
            bytes += Unicode::Encode(std::u32string(1, character ? character : U' '));
        }
        byteOffsets.push_back(int(bytes.size()));
    }

    TextLayout::Shaped Shape() {
        const auto layout = Fonts::Instance().NewLayout(style);
        pango_layout_set_text(layout.get(), bytes.data(), int(bytes.size()));
        pango_layout_set_attributes(layout.get(), Attributes().get());
        const float room = std::max(width, 0.0f) + WRAP_TOLERANCE;
        if (const float limit = room / unit; limit < WIDEST_IN_PANGO_UNITS) {
            pango_layout_set_width(layout.get(), int(limit));
            pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        }

        const Fonts::Metrics& metrics = Fonts::Instance().MetricsOf(style);
        shaped.FontSize = style.Size;
        shaped.LineHeight = style.Size * (style.LineHeight > 0 ? style.LineHeight : metrics.LineHeight);
        shaped.Carets.resize(byteOffsets.size());
        // Capitals sit in the middle of the line, so that a caption is centred on its button in any font.
        const float baseline = (shaped.LineHeight + style.Size * metrics.CapitalHeight) / 2;

        std::vector<PangoLayoutLine*> lines;
        for (GSList* link = pango_layout_get_lines_readonly(layout.get()); link; link = link->next) {
            lines.push_back(static_cast<PangoLayoutLine*>(link->data));
            shaped.Size.x = std::max(shaped.Size.x, WidthOf(lines.back()));
        }
        // Pango counts the letter spacing at a line's ends when it breaks the line, and trims it afterwards.
        shaped.Size.x = std::max(shaped.Size.x, std::min(shaped.Size.x + style.LetterSpacing, width));
        shaped.Size.y = shaped.LineHeight * float(lines.size());
        for (int i = 0; i < std::ssize(lines); ++i) PlaceLine(lines[i], i, baseline + shaped.LineHeight * float(i));
        return std::move(shaped);
    }

private:
    // Colours are not Pango's business: they would split its runs, and move letters as a text is typed out.
    Owned<PangoAttrList, pango_attr_list_unref> Attributes() const {
        Owned<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
        pango_attr_list_insert(list.get(), pango_attr_insert_hyphens_new(false));
        pango_attr_list_insert(list.get(), pango_attr_font_features_new("liga=0,clig=0,calt=0"));
        if (style.LetterSpacing != 0) {
            pango_attr_list_insert(list.get(), pango_attr_letter_spacing_new(int(style.LetterSpacing / unit)));
        }
        const auto add = [&](PangoAttribute* attribute, std::size_t character) {
            attribute->start_index = byteOffsets[character];
            attribute->end_index = byteOffsets[character + 1];
            pango_attr_list_change(list.get(), attribute);
        };
        for (std::size_t i = 0; i < text.Formats.size(); ++i) {
            if (text.Formats[i].Bold && style.Weight < 700) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD), i);
            if (text.Formats[i].Italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC), i);
        }
        return list;
    }

    float WidthOf(PangoLayoutLine* line) const {
        PangoRectangle extents;
        pango_layout_line_get_extents(line, nullptr, &extents);
        return float(extents.width) * unit;
    }

    int CharacterAtByte(int offset) const {
        return int(std::ranges::lower_bound(byteOffsets, offset) - byteOffsets.begin());
    }

    void PlaceLine(PangoLayoutLine* line, int number, float baseline) {
        const float slack = (std::isfinite(width) ? width : shaped.Size.x) - WidthOf(line);
        Vec2 pen{style.Align == TextAlign::Left ? 0 : style.Align == TextAlign::Center ? slack / 2 : slack, baseline};

        int nextCaret = CharacterAtByte(line->start_index);
        const auto placeCaretsUpTo = [&](int character) {
            for (; nextCaret <= character; ++nextCaret) shaped.Carets[nextCaret] = {pen.x, number};
        };
        for (GSList* link = line->runs; link; link = link->next) {
            const auto& run = *static_cast<PangoGlyphItem*>(link->data);
            for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
                const int character = CharacterAtByte(run.item->offset + run.glyphs->log_clusters[i]);
                placeCaretsUpTo(character);
                PlaceGlyph(run.item->analysis.font, run.glyphs->glyphs[i], pen, character);
                pen.x += float(run.glyphs->glyphs[i].geometry.width) * unit;
            }
        }
        placeCaretsUpTo(CharacterAtByte(line->start_index + line->length));
    }

    void PlaceGlyph(PangoFont* font, const PangoGlyphInfo& glyph, Vec2 pen, int character) {
        if (!font || glyph.glyph == PANGO_GLYPH_EMPTY) return;
        // A character that none of our fonts has (an emoji, say) shows the font's own box for a missing glyph, in
        // the middle of the room that Pango gives it, rather than a gap that looks like nothing at all.
        const bool isMissing = glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG;
        const PangoGlyph index = isMissing ? MISSING_GLYPH : glyph.glyph;
        PangoRectangle ink, logical;
        pango_font_get_glyph_extents(font, index, &ink, &logical);
        if (ink.width <= 0 || ink.height <= 0) return;

        Vec2 origin = pen + Vec2(glyph.geometry.x_offset, glyph.geometry.y_offset) * unit;
        if (isMissing) origin.x += float(glyph.geometry.width - logical.width) / 2 * unit;
        const Vec2 corner = origin + Vec2(ink.x, ink.y) * unit;
        shaped.Glyphs.push_back({Fonts::Instance().FaceNumber(font), index, origin,
                                 Rect::FromCorners(corner, corner + Vec2(ink.width, ink.height) * unit), character,
                                 text.Formats[character].Tint});
    }

    RichText text;
    const TextStyle& style;
    float width;
    /// One of Pango's units, in the layout's.
    float unit;
    std::string bytes;
    std::vector<int> byteOffsets;
    TextLayout::Shaped shaped;
};

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, float width)
    : shaped(std::make_shared<Shaped>(
          Shaper(style.RichText ? RichText::Parse(text) : RichText::Plain(text), style, width).Shape())) {}

Vec2 TextLayout::Size() const {
    return shaped ? shaped->Size : Vec2(0);
}

int TextLayout::CharacterCount() const {
    return shaped ? int(shaped->Carets.size()) - 1 : 0;
}

Rect TextLayout::CaretAt(int character) const {
    if (!shaped) return {};
    const Shaped::Caret& caret = shaped->Carets[std::clamp(character, 0, CharacterCount())];
    return {caret.X, shaped->LineHeight * float(caret.Line), 0, shaped->LineHeight};
}

int TextLayout::CharacterAt(Vec2 point) const {
    if (!shaped) return 0;
    const auto distance = [&](const Shaped::Caret& caret) {
        const float middle = shaped->LineHeight * (float(caret.Line) + 0.5f);
        return std::pair(std::abs(point.y - middle), std::abs(point.x - caret.X));
    };
    return int(std::ranges::min_element(shaped->Carets, {}, distance) - shaped->Carets.begin());
}

std::string TextLayout::StripMarkup(std::string_view text) {
    return Unicode::Encode(RichText::Parse(text).Characters);
}
