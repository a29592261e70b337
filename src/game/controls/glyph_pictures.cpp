/*
 * Finds pictures for the controls bound to an action. BindingPaths collects control paths for one
 * scheme, and Compose turns them into a single sprite for the given devices. An empty sprite
 * stands for no picture throughout.
 */
#include "game/controls/glyph_pictures.h"

#include <algorithm>

#include "engine/core/unicode.h"

namespace {

Sprite GlyphOf(std::string_view path, const std::vector<InputDevice>& devices) {
    // A usage path is resolved through the controls it stands for; the first with a picture wins.
    for (const std::string_view meant : ControlsOfUsage(path)) {
        if (const Sprite glyph = GlyphOf(meant, devices)) return glyph;
    }
    for (const InputDevice& device : devices) {
        const std::string prefix = fmt::format("<{}>/", NameOf(device.Kind));
        if (!path.starts_with(prefix)) continue;
        // All directions of a stick share its picture, and so do all fingers.
        std::string_view control = path.substr(prefix.size());
        // Cuts at the first slash or star: "leftStick/up" becomes "leftStick", and a name with
        // neither stays whole.
        control = control.substr(0, control.find_first_of("/*"));
        const std::string name = Unicode::ToLower(fmt::format("glyphs/{}/{}", NameOf(device.Kind), control));
        if (Sprite::Exists(name)) return Sprite::Load(name);
    }
    return {};
}

} // namespace

void GlyphsLayoutData::Read(const Data& data) {
    data.Read("layout", Layout);
    data.Read("index", Index);
    data.Read("maxCount", MaxCount);
}

std::vector<std::string> GlyphPictures::BindingPaths(const InputAction& action, const std::string& bindingGroup) {
    std::vector<std::string> paths;
    for (const InputBinding& binding : action.Bindings()) {
        // A composite entry itself is passed over; only plain entries give paths.
        if (!binding.IsComposite && binding.Matches({.Groups = bindingGroup})) paths.push_back(binding.Path);
    }
    return paths;
}

Sprite GlyphPictures::Compose(const std::vector<InputDevice>& devices, const std::vector<std::string>& paths,
                              const GlyphsLayoutData& layout) {
    if (layout.Layout == GlyphsLayout::Single) {
        // An index outside the list gives an empty sprite, as index 2 does with two paths.
        return layout.Index >= 0 && layout.Index < std::ssize(paths) ? GlyphOf(paths[layout.Index], devices) : Sprite();
    }
    std::vector<Sprite> glyphs;
    for (const std::string& path : paths) {
        const Sprite glyph = GlyphOf(path, devices);
        // Paths without a picture and repeated pictures do not use up MaxCount.
        if (glyph && std::ssize(glyphs) < layout.MaxCount && std::ranges::count(glyphs, glyph) == 0)
            glyphs.push_back(glyph);
    }
    return Sprite::Row(std::move(glyphs));
}
