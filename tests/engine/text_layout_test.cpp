/*
 * Lays out marked-up text without an engine and checks sizes, line breaks, carets and the glyphs
 * that reach a DrawList. The rich text tests look one stage earlier, at what the parser keeps of
 * the markup and which format each character gets. Layout and parser both count characters, not
 * bytes, so indices skip tags and take an accented letter as one.
 */
#include "engine/render/text_layout.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "engine/render/draw_list.h"
#include "engine/render/rich_text.h"

namespace {

constexpr auto CLUE = "Whoever had the <b>brandy</b> never left the balcony, ¿verdad? Office hours are well-known.";

TEST(TextLayout, EveryFamilyAndWeightIsAFontOfItsOwn) {
    std::set<float> widths;
    const std::pair<const char*, int> fonts[] = {
        {"Inter", 400},          {"Inter", 600},          {"Inter", 700},         {"League Spartan", 400},
        {"League Spartan", 700}, {"League Spartan", 900}, {"Courier Prime", 400}, {"Comic Neue", 400},
        {"Comic Neue", 700},     {"Old Standard", 400},   {"Old Standard", 700},  {"Blankenburg", 400}};
    for (const auto& [font, weight] : fonts) {
        const TextLayout text("Tallowmere Gazette", {.Font = font, .Weight = weight});
        // A missing font replaced by another one would repeat a width that is already in the set,
        // and insert would return false.
        EXPECT_TRUE(widths.insert(text.Size().x).second) << font << " " << weight;
    }
}

TEST(TextLayout, WrapsWithinTheWidthAndBreaksNoFurtherAtItsOwnWidth) {
    for (const float spacing : {0.0f, 2.0f}) {
        const TextStyle style{.Size = 27, .LetterSpacing = spacing};
        for (float width = 60; width < 1500; width += 7) {
            const Vec2 size = TextLayout(CLUE, style, width).Size();
            EXPECT_LE(size.x, width + 0.1f);
            // A box sized to its text must not wrap once more through rounding, so a layout at the
            // measured width has to keep the same height.
            EXPECT_EQ(TextLayout(CLUE, style, size.x).Size().y, size.y) << width << " spaced " << spacing;
        }
    }
}

TEST(TextLayout, CaretsCountCharactersAndFollowLinesAndAlignment) {
    // Four characters: a, ñ, the line break and b. The second line starts at 20 * 2 = 40, and
    // caret 2, after ñ, stands at the right edge of 300.
    const TextLayout text("añ\n<b>b</b>", {.Size = 20, .LineHeight = 2, .Align = TextAlign::Right}, 300);
    ASSERT_EQ(text.CharacterCount(), 4);
    EXPECT_NEAR(text.CaretAt(2).X, 300, 0.01);
    EXPECT_EQ(text.CaretAt(3).Y, 40);
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(text.CharacterAt(text.CaretAt(i).Center()), i);
    EXPECT_GT(TextLayout("", {}).CaretAt(0).Height, 0);
}

TEST(TextLayout, GrowingTextSharesAFewRastersAndIsPixelExactOnceAtRest) {
    const TextLayout text("H", {.Size = 20});
    const auto draw = [&](float scale) {
        DrawList list;
        list.Begin({1000, 1000});
        list.Push(Affine::Scaling(Vec2(scale)));
        list.DrawText(text, {10.3f, 10.3f});
        return list.Triangles();
    };
    std::set<std::shared_ptr<const Bitmap>> rasters;
    // The set holds the pointers, so a raster stays alive and its address cannot be reused and
    // pass for the same one. 101 scales from 1 to 2 have to share four.
    for (int frame = 0; frame <= 100; ++frame) rasters.insert(draw(1 + float(frame) / 100).Pieces.at(0).With.Pixels);
    EXPECT_LE(rasters.size(), 4);

    // Scale 2 was also the last frame of the loop, so the text has now stopped growing. Its place,
    // 10.3 * 2 = 20.6, is no whole pixel, so the glyph must be moved onto one.
    const Mesh atRest = draw(2);
    const Mesh::Piece& glyph = atRest.Pieces.at(0);
    EXPECT_NEAR(glyph.Bounds.Height, float(glyph.With.Pixels->Size.y), 0.01);
    EXPECT_NEAR(glyph.Bounds.Y, std::round(glyph.Bounds.Y), 0.01);
}

TEST(TextLayout, ACharacterThatNoFontHasIsDrawnAsABoxInItsOwnRoom) {
    for (const char* font : {"Inter", "League Spartan", "Courier Prime", "Comic Neue", "Old Standard", "Blankenburg"}) {
        const TextLayout text("A\U0001F642B", {.Font = font});
        std::vector<Glyph> drawn;
        DrawList list;
        list.Begin({1000, 1000});
        list.DrawText(text, {0, 0},
                      {.GlyphHook = [&](std::span<Glyph> glyphs) { drawn.assign(glyphs.begin(), glyphs.end()); }});
        ASSERT_EQ(drawn.size(), 3) << font;
        EXPECT_EQ(drawn[1].Character, 1) << font;
        EXPECT_GT(drawn[1].Box.X, text.CaretAt(1).X) << font;
        EXPECT_LT(drawn[1].Box.XMax(), text.CaretAt(2).X) << font;
        EXPECT_GT(drawn[1].Box.Height, 0) << font;
    }
}

TEST(RichText, BrokenMarkupAndBytesAreHarmless) {
    // Unknown tags and bad colours stay as text, while tags that are known but unmatched vanish,
    // as does an unknown style around its text. Each broken byte becomes one replacement
    // character.
    const std::pair<const char*, const char*> cases[] = {{"<b>open", "open"},
                                                         {"stray</i></color>", "stray"},
                                                         {"1 < 2 <b>></b>", "1 < 2 >"},
                                                         {"<color=nonsense>x<u>", "<color=nonsense>x<u>"},
                                                         {"<style=\"Unknown\">x</style><", "x<"},
                                                         {"a\xff\xc3", "a\uFFFD\uFFFD"}};
    for (const auto& [markup, seen] : cases) {
        EXPECT_EQ(TextLayout::StripMarkup(markup), seen);
        EXPECT_EQ(TextLayout(markup, {}).Size().y, TextLayout("x", {}).Size().y);
    }
}

TEST(RichText, HiddenTextStaysHiddenAcrossOverlappingStyles) {
    const auto text =
        RichText::Parse(R"(<style="Keyword1">a<color=#00000000>b</style>c<style="Keyword2">d</style></color>e)");
    EXPECT_TRUE(text.Formats[0].Bold);
    EXPECT_EQ(text.Formats[0].Tint->A, 1);
    for (int hidden : {1, 2, 3}) EXPECT_EQ(text.Formats[hidden].Tint->A, 0);
    EXPECT_FALSE(text.Formats[2].Bold);
    EXPECT_EQ(text.Formats[4], TextFormat());
}

} // namespace
