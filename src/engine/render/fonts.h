#pragma once

#include <pango/pangocairo.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/text_layout.h"

/// Owns an object of a C library that is freed by `Release`.
template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

/// The game's typefaces, and nothing of the machine's own. Only the text code includes this.
class Fonts {
public:
    /// All text is shaped at this size and then scaled, so that it measures the same at every scale.
    static constexpr float SHAPING_SIZE = 64;

    /// In fractions of the font size.
    struct Metrics {
        float LineHeight = 0;
        float CapitalHeight = 0;
    };

    static Fonts& Instance();

    /// An empty layout in the style's font, at the shaping size.
    Owned<PangoLayout, g_object_unref> NewLayout(const TextStyle& style) const;
    const Metrics& MetricsOf(const TextStyle& style);

    /// A small number that stands for the font's face from now on.
    int FaceNumber(PangoFont* font);
    cairo_font_face_t* Face(int number) const { return faces[number].get(); }
    /// Grey, unhinted glyphs.
    const cairo_font_options_t* Options() const { return pango_cairo_context_get_font_options(context.get()); }

private:
    Fonts();

    Owned<PangoContext, g_object_unref> context;
    std::map<std::string, Metrics> metrics;
    std::vector<Owned<cairo_font_face_t, cairo_font_face_destroy>> faces;
};
