/*
 * Loads a fixed list of font files into a private fontconfig configuration and sets up the Pango
 * context from which text layouts are made. The constructor registers the fonts before the font
 * map is given the configuration. Layouts share one shaping size, with hinting and rounding off so
 * that their measurements can be scaled freely. Line metrics are measured once for each font name,
 * and font faces get lasting numbers by which the glyph cache refers to them.
 */
#include "engine/render/fonts.h"

#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"

namespace {

// In fractions of the font size.
constexpr float LEAST_LINE_HEIGHT = 1.15f;

/// A font file's name between the family's prefix and the extension, and its weight.
struct Cut {
    const char* Name;
    int Weight;
    bool Italic = false;
};

// The path is joined from the parts: Inter's prefix, its cut Medium and the extension give
// opentype/inter/Inter-Medium.otf below the fonts folder.
struct Family {
    const char* Name;
    const char* Prefix;
    const char* Extension;
    std::vector<Cut> Cuts;
};

// We say what each file is, because some describe themselves wrongly: every cut of Courier Prime claims to be light.
std::vector<Family> Families() {
    // clang-format off
    return {
        {"Inter", "opentype/inter/Inter-", ".otf",
         {{"Regular", 400}, {"Medium", 500}, {"SemiBold", 600}, {"Bold", 700}, {"ExtraBold", 800}, {"Black", 900},
          {"Italic", 400, true}, {"BoldItalic", 700, true}}},
        {"League Spartan", "opentype/league-spartan/LeagueSpartan-", ".otf",
         {{"Regular", 400}, {"Medium", 500}, {"SemiBold", 600}, {"Bold", 700}, {"ExtraBold", 800}, {"Black", 900}}},
        {"Courier Prime", "opentype/courier-prime/Courier Prime", ".otf",
         {{"", 400}, {" Bold", 700}, {" Italic", 400, true}, {" Bold Italic", 700, true}}},
        {"Comic Neue", "opentype/comic-neue/ComicNeue-", ".otf",
         {{"Regular", 400}, {"Bold", 700}, {"Italic", 400, true}, {"BoldItalic", 700, true}}},
        {"Old Standard", "truetype/fonts-oldstandard/OldStandard-", ".ttf",
         {{"Regular", 400}, {"Bold", 700}, {"Italic", 400, true}}},
        {"Blankenburg", "truetype/blankenburg/Blankenburg_UNZ1A", ".ttf", {{"", 400}}},
    };
    // clang-format on
}

// A font that fails to load is logged and left out, and the others still load.
void AddFont(FcConfig* config, const Family& family, const Cut& cut) {
    const std::string file = fmt::format("/usr/share/fonts/{}{}{}", family.Prefix, cut.Name, family.Extension);
    if (!std::filesystem::exists(file) ||
        !FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()))) {
        Log::Error("The font {} could not be read.", file);
        return;
    }
    const FcFontSet* fonts = FcConfigGetFonts(config, FcSetApplication);
    // Fontconfig appends what it has just added, so the new font is the last one. This relies on
    // each file holding a single face.
    FcPattern* font = fonts->fonts[fonts->nfont - 1];
    for (const char* property : {FC_FAMILY, FC_FAMILYLANG, FC_STYLE, FC_STYLELANG, FC_WEIGHT, FC_SLANT, FC_WIDTH}) {
        // Adding a value to a pattern keeps the ones already there, so the file's own claims have
        // to go first.
        FcPatternDel(font, property);
    }
    FcPatternAddString(font, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.Name));
    // Fontconfig has its own scale of weights, on which 400 becomes 80 and 700 becomes 200.
    FcPatternAddInteger(font, FC_WEIGHT, FcWeightFromOpenType(cut.Weight));
    FcPatternAddInteger(font, FC_SLANT, cut.Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddInteger(font, FC_WIDTH, FC_WIDTH_NORMAL);
}

} // namespace

#ifdef __SANITIZE_ADDRESS__
/// Fontconfig keeps offsets in place of pointers, so the leak checker takes the fonts that it holds for lost.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}

extern "C" const char* __lsan_default_options() {
    // Keeps the leak checker from listing the suppressions it has matched at exit.
    return "print_suppressions=0";
}
#endif

Fonts& Fonts::Instance() {
    // Never freed: Pango's own threads may still be using the fonts while the program ends.
    static Fonts* fonts = new Fonts;
    return *fonts;
}

Fonts::Fonts() {
    const Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    // Being current keeps fontconfig from ever scanning the machine's fonts.
    FcConfigSetCurrent(config.get());
    for (const Family& family : Families()) {
        for (const Cut& cut : family.Cuts) AddFont(config.get(), family, cut);
    }

    // The FreeType kind of map is the one that works through fontconfig, which the cast below
    // depends on. The context keeps its own reference to the map, so this one may go at the end.
    const Owned<PangoFontMap, g_object_unref> map(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map.get()), config.get());
    context.reset(pango_font_map_create_context(map.get()));
    pango_context_set_language(context.get(), pango_language_from_string("en"));
    // Rounding at the shaping size would become uneven gaps once the text is scaled.
    pango_context_set_round_glyph_positions(context.get(), false);

    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    // The glyph cache rasterises with these same options, through Options(), so the drawn shapes
    // agree with the measured ones.
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
}

Owned<PangoLayout, g_object_unref> Fonts::NewLayout(const TextStyle& style) const {
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    // Inter follows as the fallback for an unknown family or for characters that the font lacks.
    pango_font_description_set_family(font.get(), (style.Font + ",Inter").c_str());
    // An absolute size is in device units rather than points, so no screen resolution enters into
    // it.
    pango_font_description_set_absolute_size(font.get(), SHAPING_SIZE * PANGO_SCALE);
    pango_font_description_set_weight(font.get(), PangoWeight(std::clamp(style.Weight, 100, 900)));
    pango_font_description_set_style(font.get(), style.Italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);

    Owned<PangoLayout, g_object_unref> layout(pango_layout_new(context.get()));
    pango_layout_set_font_description(layout.get(), font.get());
    // The base direction comes from the context and does not flip with the first strong letter of
    // the text.
    pango_layout_set_auto_dir(layout.get(), false);
    return layout;
}

const Fonts::Metrics& Fonts::MetricsOf(const TextStyle& style) {
    // The font name alone is the key, so all weights and slants of a family share one entry and
    // their lines are equally tall. Entries of a map stay in place, which keeps the returned
    // reference good as others are added.
    const auto [entry, isNew] = metrics.try_emplace(style.Font);
    if (isNew) {
        const auto layout = NewLayout({.Font = style.Font});
        pango_layout_set_text(layout.get(), "H", 1);
        PangoRectangle ink, line;
        pango_layout_get_extents(layout.get(), &ink, &line);
        constexpr float EM = SHAPING_SIZE * PANGO_SCALE;
        entry->second = {std::max(float(line.height) / EM, LEAST_LINE_HEIGHT),
                         float(pango_layout_get_baseline(layout.get()) - ink.y) / EM};
    }
    return entry->second;
}

int Fonts::FaceNumber(PangoFont* font) {
    cairo_font_face_t* face = cairo_scaled_font_get_font_face(pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)));
    const auto known = std::ranges::find_if(faces, [&](const auto& other) { return other.get() == face; });
    if (known != faces.end()) return int(known - faces.begin());
    // Cairo only lends the face, so a reference is taken. Holding it also keeps the address from
    // being reused by another face, which would then be given this number. Faces are not removed,
    // since a number is an index here.
    faces.emplace_back(cairo_font_face_reference(face));
    return int(faces.size()) - 1;
}
