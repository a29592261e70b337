/*
 * Rasterises glyphs with cairo into white bitmaps and keeps them by face, glyph, size and sideways
 * shift. A request is answered from the map if it can be; otherwise the glyph is drawn and stored.
 * When the stored pixels have passed a limit, the next miss empties the whole cache first.
 */
#include "engine/render/glyph_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/render/fonts.h"

namespace {

constexpr std::size_t MOST_BYTES = 32 << 20;
// A clear border, so that the glyph's edges fade out when the picture is filtered.
constexpr int MARGIN = 1;

GlyphCache::Picture Rasterise(const GlyphCache::Key& key) {
    cairo_matrix_t size, identity;
    cairo_matrix_init_scale(&size, key.PixelSize, key.PixelSize);
    cairo_matrix_init_identity(&identity);
    const Owned<cairo_scaled_font_t, cairo_scaled_font_destroy> font(
        cairo_scaled_font_create(Fonts::Instance().Face(key.Face), &size, &identity, Fonts::Instance().Options()));

    cairo_glyph_t glyph{key.Index, 0, 0};
    cairo_text_extents_t ink{};
    cairo_scaled_font_glyph_extents(font.get(), &glyph, 1, &ink);
    // With a bearing of 1.3, a shift of 0.25 and a width of 8, the ink spans 1.55 to 9.55, so left
    // is 0 and width is 11. A glyph with no ink still gets a picture of margins.
    const int left = int(std::floor(ink.x_bearing + key.Shift)) - MARGIN;
    const int top = int(std::floor(ink.y_bearing)) - MARGIN;
    const int width = int(std::ceil(ink.x_bearing + key.Shift + ink.width)) + MARGIN - left;
    const int height = int(std::ceil(ink.y_bearing + ink.height)) + MARGIN - top;

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
    cairo_set_scaled_font(pen.get(), font.get());
    // As an outline, because cairo would round a glyph's position to whole pixels.
    glyph = {key.Index, key.Shift - double(left), -double(top)};
    cairo_glyph_path(pen.get(), &glyph, 1);
    cairo_fill(pen.get());
    cairo_surface_flush(surface.get());

    auto bitmap = std::make_shared<Bitmap>();
    bitmap->Size = {width, height};
    bitmap->Pixels.resize(std::size_t(width * height) * Bitmap::CHANNELS);
    const unsigned char* row = cairo_image_surface_get_data(surface.get());
    auto pixel = bitmap->Pixels.begin();
    // Cairo may pad its rows, hence the stride. Without image data the loop is skipped and the
    // bitmap stays clear.
    for (int y = 0; row && y < height; ++y, row += cairo_image_surface_get_stride(surface.get())) {
        // Coverage in every channel is premultiplied white, which a tint can simply multiply.
        for (int x = 0; x < width; ++x) pixel = std::fill_n(pixel, Bitmap::CHANNELS, row[x]);
    }
    return {bitmap, {float(left), float(top), float(width), float(height)}};
}

} // namespace

std::size_t GlyphCache::Hash::operator()(const Key& key) const noexcept {
    // Sizes and shifts come in quarters of a pixel.
    return ((std::size_t(key.Index) * 64 + key.Face) * 2048 + std::size_t(key.PixelSize * 4)) * 4 +
           std::size_t(key.Shift * 4);
}

GlyphCache& GlyphCache::Instance() {
    static GlyphCache cache;
    return cache;
}

const GlyphCache::Picture& GlyphCache::Get(const Key& key) {
    if (const auto known = pictures.find(key); known != pictures.end()) return known->second;
    // This ends the life of every reference handed out before; bitmaps that others still share
    // live on.
    if (bytes > MOST_BYTES) *this = {};

    const Picture& picture = pictures[key] = Rasterise(key);
    bytes += picture.Pixels->Pixels.size();
    return picture;
}
