#pragma once

#include <algorithm>
#include <array>
#include <limits>

#include "engine/ui/style_value.h"

/// A size that the style leaves open, or that depends on one that is not known yet.
inline constexpr float UNDECIDED = std::numeric_limits<float>::infinity();

/// What an element's style says of its box, in panel units. Axis 0 is x and axis 1 is y.
struct LayoutBox {
    /// Percentages are of `container`.
    LayoutBox(const ComputedStyle& style, Vec2 container);

    static float Resolve(Length length, float whole) {
        const bool open = length.IsAuto() || (length.In == Length::Unit::Percent && whole == UNDECIDED);
        return open ? UNDECIDED : length.Of(whole);
    }

    float Clamp(int axis, float size) const { return std::max(Min[axis], std::min(size, Max[axis])); }
    Vec2 Margins() const { return MarginStart + MarginEnd; }
    /// How many of the axis's two margins are auto.
    int AutoMargins(int axis) const { return AutoStart[axis] + AutoEnd[axis]; }
    Vec2 FrameSize() const { return {Frame.Left + Frame.Right, Frame.Top + Frame.Bottom}; }

    Vec2 Size, Min, Max;
    /// Left and top; right and bottom.
    Vec2 InsetStart, InsetEnd;
    Vec2 MarginStart, MarginEnd;
    std::array<bool, 2> AutoStart, AutoEnd;
    /// Border and padding.
    Insets Frame;
};
