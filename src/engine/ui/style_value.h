#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/picture.h"
#include "engine/tween/ease.h"

struct Length {
    enum class Unit { Auto, Pixels, Percent };

    float Value = 0;
    Unit In = Unit::Auto;

    bool IsAuto() const { return In == Unit::Auto; }
    /// In panel units, a percentage being of `whole`. Auto counts as 0.
    float Of(float whole) const { return In == Unit::Percent ? Value * whole / 100 : Value; }

    bool operator==(const Length&) const = default;
};

inline constexpr Length AUTO;
constexpr Length Px(float value) {
    return {value, Length::Unit::Pixels};
}
constexpr Length Percent(float value) {
    return {value, Length::Unit::Percent};
}

// clang-format off
/// Every style property that is not a shorthand. Sides go left, top, right, bottom.
enum class Style {
    Left, Top, Right, Bottom, Width, Height, MinWidth, MinHeight, MaxWidth, MaxHeight,
    MarginLeft, MarginTop, MarginRight, MarginBottom, PaddingLeft, PaddingTop, PaddingRight, PaddingBottom,
    BorderLeftWidth, BorderTopWidth, BorderRightWidth, BorderBottomWidth,
    Display, Position, Overflow, FlexDirection, FlexWrap, FlexGrow, FlexShrink, FlexBasis,
    JustifyContent, AlignItems, AlignSelf, AlignContent, ColumnGap, RowGap,
    BorderLeftColor, BorderTopColor, BorderRightColor, BorderBottomColor,
    TopLeftRadius, TopRightRadius, BottomRightRadius, BottomLeftRadius,
    BackgroundColor, BackgroundImage, BackgroundSize, BackgroundPosition, BackgroundTint,
    BackgroundSlice, BackgroundSliceScale, BoxShadow, Opacity, Translate, Rotate, Scale, TransformOrigin,
    TransitionProperty, TransitionDuration, TransitionDelay, TransitionTimingFunction, TextFit,
    Visibility, PointerEvents, Color, TextShadow, TextAlign, VerticalAlign,
    FontFamily, FontSize, FontWeight, FontStyle, LetterSpacing, LineHeight, WhiteSpace, TextTransform,
    Count,
};

enum class Keyword {
    Auto, None, Normal, Flex, Relative, Absolute, Visible, Hidden,
    Row, RowReverse, Column, ColumnReverse, NoWrap, Wrap,
    FlexStart, FlexEnd, Center, Stretch, SpaceBetween, SpaceAround, SpaceEvenly,
    Contain, Cover, Left, Right, Top, Middle, Bottom, Italic, Uppercase, Lowercase, Shrink,
};
// clang-format on

inline constexpr std::size_t STYLE_COUNT = static_cast<std::size_t>(Style::Count);

/// `Style::MarginLeft + 1` is the top margin; `Style::Width + 1` is the height.
constexpr Style operator+(Style first, int offset) {
    return static_cast<Style>(static_cast<int>(first) + offset);
}

struct LengthPair {
    Length X = Px(0), Y = Px(0);

    Vec2 Of(Vec2 whole) const { return {X.Of(whole.x), Y.Of(whole.y)}; }
    bool operator==(const LengthPair&) const = default;
};

/// A hard copy of a shape, drawn behind it.
struct Shadow {
    Vec2 Offset{0, 0};
    Color Tint = CLEAR;

    bool operator==(const Shadow&) const = default;
};

/// Each property always holds the same alternative. The lists belong to the transition properties.
using StyleValue = std::variant<float, Length, LengthPair, Vec2, Insets, Color, Shadow, Keyword, Sprite, std::string,
                                std::vector<std::string>, std::vector<float>, std::vector<Ease>>;

/// A value for every property.
class ComputedStyle {
public:
    StyleValue& operator[](Style property) { return values[static_cast<std::size_t>(property)]; }
    const StyleValue& operator[](Style property) const { return values[static_cast<std::size_t>(property)]; }

    template <class T>
    const T& Get(Style property) const {
        return std::get<T>((*this)[property]);
    }
    bool Is(Style property, Keyword keyword) const { return Get<Keyword>(property) == keyword; }
    /// Four lengths from `left` on, percentages being of `whole`.
    Insets Sides(Style left, float whole) const {
        const auto side = [&](int i) { return Get<Length>(left + i).Of(whole); };
        return {side(0), side(1), side(2), side(3)};
    }

private:
    std::array<StyleValue, STYLE_COUNT> values;
};
