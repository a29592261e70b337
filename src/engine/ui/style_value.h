#pragma once

#include <string>
#include <variant>

#include "engine/core/geometry.h"
#include "engine/render/picture.h"

struct Length {
    enum class Unit { Auto, Pixels, Percent };

    float Value = 0;
    Unit In = Unit::Auto;

    bool operator==(const Length&) const = default;
};

inline constexpr Length AUTO;
constexpr Length Px(float value) {
    return {value, Length::Unit::Pixels};
}
constexpr Length Percent(float value) {
    return {value, Length::Unit::Percent};
}

/// The style properties that code sets and reads most. Any other goes by its CSS text.
// clang-format off
enum class Style {
    Left, Top, Right, Bottom, Width, Height, MinWidth, MinHeight, MaxWidth, MaxHeight,
    MarginLeft, MarginTop, MarginRight, MarginBottom, PaddingLeft, PaddingTop, PaddingRight, PaddingBottom,
    FontSize, Color, BackgroundColor, BackgroundImage, BackgroundTint, Opacity, Translate, Rotate, Scale,
    Display, Visibility,
};
// clang-format on
