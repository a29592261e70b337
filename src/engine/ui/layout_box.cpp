/*
 * Reads an element's computed style into a box of numbers, with percentages resolved against the
 * container. The frame must be known before the loop, because the minimum size is built on it.
 */
#include "engine/ui/layout_box.h"

LayoutBox::LayoutBox(const ComputedStyle& style, Vec2 container) {
    // As in CSS, margins and paddings on all four sides are percentages of the width.
    const float width = container.x == UNDECIDED ? 0 : container.x;
    const Insets border = style.Sides(Style::BorderLeftWidth, 0);
    const Insets padding = style.Sides(Style::PaddingLeft, width);
    Frame = {border.Left + padding.Left, border.Top + padding.Top, border.Right + padding.Right,
             border.Bottom + padding.Bottom};

    for (const int axis : {0, 1}) {
        // Relies on Style listing each y property right after its x property, as Height after
        // Width.
        const auto length = [&](Style first) { return style.Get<Length>(first + axis); };
        const auto resolve = [&](Style first) { return Resolve(length(first), container[axis]); };
        const float min = resolve(Style::MinWidth);
        Size[axis] = resolve(Style::Width);
        // The minimum is never less than border and padding together.
        Min[axis] = std::max(FrameSize()[axis], min == UNDECIDED ? 0 : min);
        Max[axis] = resolve(Style::MaxWidth);
        InsetStart[axis] = resolve(Style::Left);
        InsetEnd[axis] = resolve(Style::Right);
        MarginStart[axis] = length(Style::MarginLeft).Of(width);
        MarginEnd[axis] = length(Style::MarginRight).Of(width);
        AutoStart[axis] = length(Style::MarginLeft).IsAuto();
        AutoEnd[axis] = length(Style::MarginRight).IsAuto();
    }
}
