/*
 * Draws shaped text as one tinted rectangle for each visible glyph, with pictures from the glyph
 * cache. It first picks a raster size: the exact one for upright text at a steady scale, otherwise
 * one of a few shared sizes that are then stretched. The glyphs are copied to a scratch list where
 * the look may change them, and that list is walked in step with the shaped glyphs.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/draw_list.h"
#include "engine/render/glyph_cache.h"
#include "engine/render/shaped_text.h"

namespace {

constexpr float LARGEST_PIXEL_SIZE = 384;
constexpr float STEPS_PER_PIXEL = 4;
constexpr float SIZES_PER_OCTAVE = 2;

float Quantised(float pixels) {
    return std::round(pixels * STEPS_PER_PIXEL) / STEPS_PER_PIXEL;
}

/// The next of a few sizes, which serve all text that is turned, squeezed or changing its size.
float SharedSize(float pixelSize) {
    // Sizes grow by half octaves from 8: 20 pixels gives a step of 9, and so a size of about 22.6.
    const float step = std::ceil(std::log2(std::max(pixelSize, 8.0f)) * SIZES_PER_OCTAVE);
    return std::min(std::exp2(step / SIZES_PER_OCTAVE), LARGEST_PIXEL_SIZE);
}

void ListGlyphs(const TextLayout::Shaped& text, const TextLook& look, std::vector<Glyph>& glyphs) {
    glyphs.clear();
    for (const auto& glyph : text.Glyphs) {
        Color tint = glyph.Tint ? glyph.Tint->WithAlpha(glyph.Tint->A * look.Tint.A) : look.Tint;
        // Hidden glyphs stay in the list, because DrawText pairs it with the shaped glyphs by
        // index; a hook must keep the order too.
        if (look.VisibleCharacters >= 0 && glyph.Character >= look.VisibleCharacters) tint.A = 0;
        glyphs.push_back({glyph.Ink, glyph.Character, tint});
    }
    if (look.GlyphHook) look.GlyphHook(glyphs);
}

} // namespace

void DrawList::DrawText(const TextLayout& text, Vec2 topLeft, const TextLook& look) {
    if (!text.shaped) return;
    const TextLayout::Shaped& shaped = *text.shaped;
    const Vec2 scale = PixelsPerUnit();
    const float pixelSize = shaped.FontSize * std::max(scale.x, scale.y);
    // Written this way round, the test also turns away a size that is not a number.
    if (!(pixelSize >= 1)) return;

    // Text at rest is rasterised for the very pixels that it covers.
    const bool atRest = std::exchange(shaped.LastScale, scale.x).value_or(scale.x) == scale.x;
    const Affine toPixels = Transform();
    // The first drawing counts as at rest, having no earlier scale to differ from. Mirrored or
    // unevenly scaled text cannot map texels one to one onto pixels.
    const bool exact = atRest && IsUpright() && pixelSize <= LARGEST_PIXEL_SIZE && toPixels.XAxis.x > 0 &&
                       std::abs(toPixels.XAxis.x - toPixels.YAxis.y) < 1e-3f * scale.x;
    const float rasterSize = exact ? Quantised(pixelSize) : SharedSize(pixelSize);
    const float unitsPerTexel = exact ? 1 / scale.x : shaped.FontSize / rasterSize;

    ListGlyphs(shaped, look, glyphs);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const auto& placed = shaped.Glyphs[i];
        const Rect& box = glyphs[i].Box;
        if (glyphs[i].Tint.A <= 0 || !IsVisible(Rect::FromCorners(topLeft + box.Min(), topLeft + box.Max()))) continue;

        // Follows the box if the hook has moved it.
        Vec2 origin = topLeft + placed.Origin + (box.Min() - placed.Ink.Min());
        float shift = 0;
        if (exact) {
            const Vec2 pixel = toPixels * origin;
            // Rounding to quarters before the floor keeps the shift below 1: 10.3 gives 10 and
            // 0.25, while 10.9 gives 11 and 0.
            const Vec2 corner{std::floor(Quantised(pixel.x)), std::round(pixel.y)};
            shift = Quantised(pixel.x) - corner.x;
            origin += (corner - pixel) * unitsPerTexel;
        }
        const auto& picture = GlyphCache::Instance().Get({placed.Face, placed.Index, rasterSize, shift});
        AddRectangle(
            {.Pixels = picture.Pixels},
            Rect::FromCorners(origin + picture.Area.Min() * unitsPerTexel, origin + picture.Area.Max() * unitsPerTexel),
            Premultiplied(glyphs[i].Tint));
    }
}
