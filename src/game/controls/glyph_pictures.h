#pragma once

#include <string>
#include <vector>

#include "engine/input/input_action.h"
#include "engine/render/picture.h"

enum class GlyphsLayout { Single = 1, Horizontal = 2 };
DATA_ENUM(GlyphsLayout, Single, Horizontal)

struct GlyphsLayoutData {
    GlyphsLayout Layout = GlyphsLayout::Horizontal;
    /// Which path Single shows.
    int Index = 0;
    /// How many Horizontal shows at most.
    int MaxCount = 4;

    void Read(const Data& data);
};

/// The pictures of controls: content/art/glyphs/DEVICE/CONTROL.svg, in lower case.
namespace GlyphPictures {

/// The paths of the controls that trigger the action under a scheme with that binding group.
std::vector<std::string> BindingPaths(const InputAction& action, const std::string& bindingGroup);
/// None when no path belongs to one of the devices and has a picture.
Sprite Compose(const std::vector<InputDevice>& devices, const std::vector<std::string>& paths,
               const GlyphsLayoutData& layout);

} // namespace GlyphPictures
