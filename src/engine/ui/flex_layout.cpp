/*
 * Lays out a tree of elements by the flexbox rules and reports which rectangles changed. `Run`
 * places the top element, and `Place` then arranges its children, places each at its computed spot
 * and recurses. `Arrange` makes items, breaks them into lines, settles main sizes, then cross
 * sizes, and positions them only when the height is known; `NaturalHeight` runs it without one
 * just to measure. Measured widths and heights are kept on each element until `Invalidate` clears
 * them, so it must be called after any change that affects size.
 */
#include "engine/ui/flex_layout.h"

#include <cmath>

#include "engine/ui/style_resolver.h"

namespace {

constexpr int X = 0, Y = 1;
/// Sums of sizes come back a little changed by rounding, which must not wrap a line.
constexpr float TOLERANCE = 0.01f;
constexpr std::size_t REMEMBERED_HEIGHTS = 4;

int MainAxis(const ComputedStyle& style) {
    return style.Is(Style::FlexDirection, Keyword::Row) || style.Is(Style::FlexDirection, Keyword::RowReverse) ? X : Y;
}

bool IsReversed(const ComputedStyle& style) {
    return style.Is(Style::FlexDirection, Keyword::RowReverse) ||
           style.Is(Style::FlexDirection, Keyword::ColumnReverse);
}

// `ColumnGap + axis` needs the row gap to follow the column gap in the enumeration. A gap relative
// to an undecided size counts as 0.
float Gap(const ComputedStyle& style, int axis, float whole) {
    return style.Get<Length>(Style::ColumnGap + axis).Of(whole == UNDECIDED ? 0 : whole);
}

Keyword AlignmentOf(const ComputedStyle& child, const ComputedStyle& container) {
    const Keyword own = child.Get<Keyword>(Style::AlignSelf);
    return own == Keyword::Auto ? container.Get<Keyword>(Style::AlignItems) : own;
}

/// Whether its content is no reason to keep it from shrinking.
bool IsSqueezable(const ComputedStyle& style) {
    return style.Is(Style::Overflow, Keyword::Hidden) || style.Is(Style::TextFit, Keyword::Shrink);
}

struct Spacing {
    float Lead = 0, Between = 0;
};

// With 60 free and 3 things, SpaceBetween gives 0 and 30, SpaceAround 10 and 20, SpaceEvenly 15
// and 15. `things` must not be 0.
Spacing Distribute(Keyword mode, float free, std::size_t things) {
    const auto count = static_cast<float>(things);
    // The end and centre cases come before the test for no room, so a negative `free` lets content
    // stick out at the start or on both sides. The other modes then begin at the start.
    if (mode == Keyword::FlexEnd) return {free, 0};
    if (mode == Keyword::Center) return {free / 2, 0};
    if (free <= 0) return {};
    if (mode == Keyword::SpaceBetween && count > 1) return {0, free / (count - 1)};
    if (mode == Keyword::SpaceAround) return {free / count / 2, free / count};
    if (mode == Keyword::SpaceEvenly) return {free / (count + 1), free / (count + 1)};
    return {};
}

/// How far the margin box is from the start, with `free` room left over.
float Lead(const LayoutBox& box, int axis, Keyword alignment, float free) {
    // Auto margins override the alignment: with 40 free, two of them give a lead of 20, a lone one
    // at the start 40, and a lone one at the end 0.
    if (box.AutoMargins(axis) == 0) return Distribute(alignment, free, 1).Lead;
    return box.AutoStart[axis] ? std::max(free, 0.0f) / static_cast<float>(box.AutoMargins(axis)) : 0;
}

} // namespace

struct FlexLayout::Item {
    Element* Child;
    LayoutBox Box;
    Keyword Alignment;
    bool Stretches = false;
    float Base = 0;
    bool Frozen = false;
    /// Of the border box, within the container's content box.
    Vec2 Size{0, 0}, Position{0, 0};

    float Outer(int axis) const { return Size[axis] + Box.Margins()[axis]; }
};

// The members from `Main` on are initialised from the ones above them, so their order matters.
struct FlexLayout::Flow {
    const ComputedStyle& Container;
    Vec2 Inner;
    int Main = MainAxis(Container);
    int Cross = 1 - Main;
    bool Wraps = Container.Is(Style::FlexWrap, Keyword::Wrap);
    float MainGap = Gap(Container, Main, Inner[Main]);
    float CrossGap = Gap(Container, Cross, Inner[Cross]);
    std::vector<Item> Items{};
    /// What the items take up together.
    Vec2 Used{0, 0};

    // The line must not be empty, as the unsigned size would wrap around.
    float Gaps(std::span<Item> line) const { return MainGap * static_cast<float>(line.size() - 1); }

    float LengthOf(std::span<Item> line) const {
        float length = Gaps(line);
        for (const Item& item : line) length += item.Outer(Main);
        return length;
    }

    // With 100 of room, a gap of 10 and three items of 40, the second ends at 90 and fits, but the
    // third would end at 140 and starts a new line. An item too long for any line still gets one
    // of its own, so no line is empty as long as there are items.
    std::vector<std::span<Item>> BreakLines() {
        std::vector<std::span<Item>> lines;
        auto first = Items.begin();
        float length = 0;
        for (auto item = first; item != Items.end(); ++item) {
            if (Wraps && item != first && length + item->Outer(Main) > Inner[Main] + TOLERANCE) {
                lines.emplace_back(std::exchange(first, item), item);
                length = 0;
            }
            length += item->Outer(Main) + MainGap;
        }
        lines.emplace_back(first, Items.end());
        return lines;
    }
};

const ComputedStyle& FlexLayout::StyleOf(const Element& element) {
    return element.style->Values;
}

bool FlexLayout::IsInFlow(const Element& element) {
    return StyleOf(element).Is(Style::Display, Keyword::Flex) &&
           StyleOf(element).Is(Style::Position, Keyword::Relative);
}

// Marks the whole chain of ancestors, since their sizes may rest on this one. `Place` relies on
// that when it skips a clean element along with everything below it.
void FlexLayout::Invalidate(Element& element) {
    for (Element* level = &element; level; level = level->parent) {
        level->layout->IsDirty = true;
        level->layout->ContentWidths = {};
        level->layout->ContentHeights.clear();
        // A hidden element takes no room in its parent, so what changes inside it cannot affect
        // the levels above.
        if (StyleOf(*level).Is(Style::Display, Keyword::None)) break;
    }
}

std::vector<FlexLayout::Change> FlexLayout::Run(Element& top, Vec2 size) {
    FlexLayout pass;
    pass.Place(top, {0, 0, size.x, size.y}, {});
    return std::move(pass.changes);
}

float FlexLayout::ContentWidth(Element& element, Extent extent) {
    if (const auto known = element.layout->ContentWidths[extent]) return *known;

    const ComputedStyle& style = StyleOf(element);
    // Widths add up only if the children must share a line. At its narrowest, a wrapping row can
    // put each on its own line, so the widest child decides: 30 and 50 with a gap of 10 need 90
    // side by side, but 50 when wrapped.
    const bool sideBySide = MainAxis(style) == X && (extent == Widest || style.Is(Style::FlexWrap, Keyword::NoWrap));
    float width = 0, gap = 0;
    for (Element* child : element.children) {
        if (!IsInFlow(*child)) continue;
        const float share = Contribution(*child, extent);
        width = sideBySide ? width + gap + share : std::max(width, share);
        gap = Gap(style, X, 0);
    }
    if (const auto own = element.MeasureContent(extent == Widest ? UNDECIDED : 0)) width = std::max(width, own->x);
    element.layout->ContentWidths[extent] = width;
    return width;
}

float FlexLayout::Contribution(Element& child, Extent extent) {
    const ComputedStyle& style = StyleOf(child);
    const LayoutBox box(style, {UNDECIDED, UNDECIDED});
    float width = box.Size.x;
    if (width == UNDECIDED) {
        // Nothing is known of the parent here, so a width that is undecided yet not auto is a
        // relative one. It can shrink with the parent and asks for no content width at the
        // narrowest.
        const bool givesWay = extent == Narrowest && (IsSqueezable(style) || !style.Get<Length>(Style::Width).IsAuto());
        width = (givesWay ? 0 : ContentWidth(child, extent)) + box.FrameSize().x;
    }
    const float basis = LayoutBox::Resolve(style.Get<Length>(Style::FlexBasis), UNDECIDED);
    if (basis != UNDECIDED && MainAxis(StyleOf(*child.parent)) == X) width = std::max(width, basis);
    return box.Clamp(X, width) + box.Margins().x;
}

// With a widest of 300 and a narrowest of 120, a room of 400 gives 300, 200 gives 200, and 50
// gives 120, or 50 if the element is squeezable.
float FlexLayout::FittingWidth(Element& element, const LayoutBox& box, float room) {
    const float widest = ContentWidth(element, Widest) + box.FrameSize().x;
    if (widest <= room) return widest;
    return IsSqueezable(StyleOf(element)) ? room : std::max(room, ContentWidth(element, Narrowest) + box.FrameSize().x);
}

float FlexLayout::NaturalHeight(Element& element, const LayoutBox& box, float width) {
    const float inner = std::max(width - box.FrameSize().x, 0.0f);
    // This reference stays valid across `Arrange`, which adds only to the lists of elements
    // further down.
    std::vector<Vec2>& known = element.layout->ContentHeights;
    for (const Vec2 size : known) {
        if (size.x == inner) return size.y + box.FrameSize().y;
    }

    float height = Arrange(element, {inner, UNDECIDED}).Used.y;
    if (const auto own = element.MeasureContent(inner)) height = std::max(height, own->y);
    // The oldest entry makes way, so the list never outgrows its limit.
    if (known.size() == REMEMBERED_HEIGHTS) known.erase(known.begin());
    known.emplace_back(inner, height);
    return height + box.FrameSize().y;
}

// Finds the size an item would like before any growing or shrinking. `Base` stays free of the
// minimum and maximum, while `Size` is clamped; `ResolveFlexibleSizes` needs both to tell which
// items have already hit a limit.
FlexLayout::Item FlexLayout::MakeItem(Element& child, const Flow& flow) {
    const ComputedStyle& style = StyleOf(child);
    Item item{&child, LayoutBox(style, flow.Inner), AlignmentOf(style, flow.Container)};
    const LayoutBox& box = item.Box;
    item.Stretches =
        item.Alignment == Keyword::Stretch && box.Size[flow.Cross] == UNDECIDED && box.AutoMargins(flow.Cross) == 0;

    // In a column the width has to be settled first, because the height measured below depends on
    // it. When the column wraps, the width of its line is not known yet, so a stretching item
    // takes its fitting width and is widened in `Align`.
    if (flow.Main == Y) {
        const float room = flow.Inner.x - box.Margins().x;
        float width = box.Size.x;
        if (width == UNDECIDED) width = item.Stretches && !flow.Wraps ? room : FittingWidth(child, box, room);
        item.Size.x = box.Clamp(X, width);
    }

    const float basis = LayoutBox::Resolve(style.Get<Length>(Style::FlexBasis), flow.Inner[flow.Main]);
    // The flex basis goes before the item's own size, and the content is measured only if neither
    // is decided.
    item.Base = basis != UNDECIDED ? basis : box.Size[flow.Main];
    if (item.Base == UNDECIDED) {
        item.Base = flow.Main == X ? FittingWidth(child, box, UNDECIDED) : NaturalHeight(child, box, item.Size.x);
    }
    item.Base = std::max(item.Base, box.FrameSize()[flow.Main]);
    // Any other base is at least the minimum already, so that is measured only if the line must shrink.
    if (basis != UNDECIDED) ApplyAutomaticMinimum(item, flow.Main);
    item.Size[flow.Main] = box.Clamp(flow.Main, item.Base);
    return item;
}

// For a height, `item.Size.x` must already be set.
void FlexLayout::ApplyAutomaticMinimum(Item& item, int main) {
    const ComputedStyle& style = StyleOf(*item.Child);
    if (!style.Get<Length>(Style::MinWidth + main).IsAuto() || IsSqueezable(style)) return;
    LayoutBox& box = item.Box;
    const float content = main == X ? FittingWidth(*item.Child, box, 0) : NaturalHeight(*item.Child, box, item.Size.x);
    // A size of its own caps the minimum: content of 120 in an item 80 wide gives 80, and in one
    // 200 wide 120.
    box.Min[main] = box.Clamp(main, std::min(content, box.Size[main]));
}

// `room` is what the line has for its items once the gaps are taken off.
void FlexLayout::ResolveFlexibleSizes(std::span<Item> line, int main, float room) {
    float excess = -room;
    for (const Item& item : line) excess += item.Outer(main);
    if (std::abs(excess) < TOLERANCE) return;

    const bool grows = excess < 0;
    const auto factorOf = [&](const Item& item) {
        return StyleOf(*item.Child).Get<float>(grows ? Style::FlexGrow : Style::FlexShrink);
    };
    const auto weightOf = [&](const Item& item) {
        // Shrinking is weighted by the base without its frame, so larger items give up more: bases
        // of 300 and 100 with equal factors and 100 too much end at 225 and 75.
        return factorOf(item) * (grows ? 1 : item.Base - item.Box.FrameSize()[main]);
    };
    for (Item& item : line) {
        // An item with no weight cannot flex. Nor can one already held by its maximum when the
        // line grows, or by its minimum when it shrinks.
        item.Frozen = weightOf(item) <= 0 || (grows ? item.Base > item.Size[main] : item.Base < item.Size[main]);
        if (!grows && !item.Frozen) ApplyAutomaticMinimum(item, main);
    }

    // Share the room out, freeze those that hit a limit, and share again among the others.
    for (float violation = 1; violation != 0;) {
        float free = room, factors = 0, weights = 0;
        for (const Item& item : line) {
            free -= item.Frozen ? item.Outer(main) : item.Base + item.Box.Margins()[main];
            factors += item.Frozen ? 0 : factorOf(item);
            weights += item.Frozen ? 0 : weightOf(item);
        }
        // Factors that add up to less than 1 hand out only that part of the room: a lone factor of
        // 0.5 with 100 free takes 50.
        free *= std::min(factors, 1.0f);
        const auto shareOf = [&](const Item& item) { return item.Base + free * weightOf(item) / weights; };

        violation = 0;
        for (Item& item : line) {
            if (item.Frozen) continue;
            item.Size[main] = item.Box.Clamp(main, shareOf(item));
            // Say 300 of room, two bases of 100, equal growth and a maximum of 120 on the first.
            // Both would get 150, the first is cut to 120, and the sum is -30, so it is frozen.
            // The next round leaves 80 for the second, which ends at 180.
            violation += item.Size[main] - shareOf(item);
        }
        // A NaN differs from 0 but freezes nothing, so the loop would never end.
        if (!std::isfinite(violation)) break;
        for (Item& item : line) {
            if (item.Frozen) continue;
            // Only the side that prevails is frozen, minimums for a positive sum and maximums for
            // a negative one, as the others may come free again in the next round.
            item.Frozen = violation > 0 ? item.Size[main] > shareOf(item) : item.Size[main] < shareOf(item);
        }
    }
}

void FlexLayout::Justify(std::span<Item> line, const Flow& flow) {
    const int main = flow.Main;
    float free = flow.Inner[main] - flow.LengthOf(line);
    int autoMargins = 0;
    for (const Item& item : line) autoMargins += item.Box.AutoMargins(main);
    // Auto margins use up all the free room before the spacing is worked out, which leaves nothing
    // for the container's justification.
    const float autoMargin = autoMargins > 0 && free > 0 ? std::exchange(free, 0) / static_cast<float>(autoMargins) : 0;

    const Spacing spacing = Distribute(flow.Container.Get<Keyword>(Style::JustifyContent), free, line.size());
    const bool reversed = IsReversed(flow.Container);
    float cursor = spacing.Lead;
    for (Item& item : line) {
        const float outer = item.Outer(main) + autoMargin * static_cast<float>(item.Box.AutoMargins(main));
        // A reversed line is mirrored: in 100 of room, the first item of 30 starts at 70.
        const float start = reversed ? flow.Inner[main] - cursor - outer : cursor;
        item.Position[main] = start + (item.Box.AutoStart[main] ? autoMargin : item.Box.MarginStart[main]);
        cursor += outer + flow.MainGap + spacing.Between;
    }
}

void FlexLayout::Align(std::span<Item> line, int cross, float start, float thickness) {
    for (Item& item : line) {
        // The size has to change before the lead is computed, which depends on the room left over.
        if (item.Stretches) item.Size[cross] = item.Box.Clamp(cross, thickness - item.Box.Margins()[cross]);
        const float lead = Lead(item.Box, cross, item.Alignment, thickness - item.Outer(cross));
        item.Position[cross] = start + lead + item.Box.MarginStart[cross];
    }
}

FlexLayout::Flow FlexLayout::Arrange(Element& container, Vec2 inner) {
    Flow flow{StyleOf(container), inner};
    for (Element* child : container.children) {
        if (IsInFlow(*child)) flow.Items.push_back(MakeItem(*child, flow));
    }
    if (flow.Items.empty()) return flow;

    const int main = flow.Main, cross = flow.Cross;
    // The lines are views into `flow.Items`, which must not grow from here on.
    const auto lines = flow.BreakLines();
    std::vector<float> thicknesses;
    // Starts one gap below zero, as each line adds one and there is one gap fewer than lines.
    flow.Used[cross] = -flow.CrossGap;
    for (const std::span<Item> line : lines) {
        if (inner[main] != UNDECIDED) ResolveFlexibleSizes(line, main, inner[main] - flow.Gaps(line));
        float thickness = 0;
        for (Item& item : line) {
            // In a row the heights come only now, because flexing has just settled the widths that
            // the content wraps to.
            if (main == X) {
                const float height = item.Box.Size.y;
                item.Size.y =
                    item.Box.Clamp(Y, height != UNDECIDED ? height : NaturalHeight(*item.Child, item.Box, item.Size.x));
            }
            thickness = std::max(thickness, item.Outer(cross));
        }
        thicknesses.push_back(thickness);
        flow.Used[main] = std::max(flow.Used[main], flow.LengthOf(line));
        flow.Used[cross] += flow.CrossGap + thickness;
    }
    // Without a height this is only a measurement: `Used` is complete, and positions are left
    // unset.
    if (inner.y == UNDECIDED) return flow;

    const float free = inner[cross] - flow.Used[cross];
    const Keyword mode = flow.Wraps ? flow.Container.Get<Keyword>(Style::AlignContent) : Keyword::Stretch;
    // A single unwrapped line always takes the whole cross size, even if that makes it thinner.
    // Wrapped lines only grow: 40 and 60 in 200 without a gap become 90 and 110.
    const bool stretchLines = mode == Keyword::Stretch && (free > 0 || !flow.Wraps);
    const Spacing spacing = Distribute(mode, free, lines.size());
    float cursor = spacing.Lead;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float thickness = thicknesses[i] + (stretchLines ? free / static_cast<float>(lines.size()) : 0);
        Justify(lines[i], flow);
        Align(lines[i], cross, cursor, thickness);
        cursor += thickness + flow.CrossGap + spacing.Between;
    }
    return flow;
}

void FlexLayout::Place(Element& element, const Rect& box, const Insets& frame) {
    ElementLayout& layout = *element.layout;
    // Children are placed relative to this element, so if it merely moves, their boxes still hold.
    const bool sameInside =
        layout.IsPlaced && !layout.IsDirty && box.Size() == layout.Box.Size() && frame == layout.Frame;
    if (!layout.IsPlaced || box != layout.Box) changes.push_back({&element, layout.Box});
    layout.Box = box;
    layout.Frame = frame;
    layout.IsPlaced = true;
    layout.IsDirty = false;
    if (sameInside || element.children.empty()) return;

    const Rect content = element.ContentRect();
    const Flow flow = Arrange(element, content.Size());
    for (const Item& item : flow.Items) {
        Vec2 position = content.Min() + item.Position;
        for (const int axis : {X, Y}) {
            const float start = item.Box.InsetStart[axis], end = item.Box.InsetEnd[axis];
            // Shifts the item from its place without moving its siblings. The start inset wins if
            // both are set.
            position[axis] += start != UNDECIDED ? start : end != UNDECIDED ? -end : 0;
        }
        Place(*item.Child, {position.x, position.y, item.Size.x, item.Size.y}, item.Box.Frame);
    }
    for (Element* child : element.children) {
        if (StyleOf(*child).Is(Style::Display, Keyword::None)) {
            Collapse(*child);
        } else if (!IsInFlow(*child)) {
            PlaceAbsolute(*child, element);
        }
    }
}

// Insets and relative sizes refer to the area inside the container's border, padding included. X
// goes first, since the natural height needs the width.
void FlexLayout::PlaceAbsolute(Element& child, const Element& container) {
    const ComputedStyle& around = StyleOf(container);
    const Vec2 outer = container.Layout().Size();
    const Rect area = Rect{0, 0, outer.x, outer.y}.Shrunk(around.Sides(Style::BorderLeftWidth, 0));
    const Rect content = container.ContentRect();
    const LayoutBox box(StyleOf(child), area.Size());

    Vec2 size = box.Size, position;
    for (const int axis : {X, Y}) {
        const bool hasStart = box.InsetStart[axis] != UNDECIDED, hasEnd = box.InsetEnd[axis] != UNDECIDED;
        const float start = hasStart ? box.InsetStart[axis] : 0;
        const float room = area.Size()[axis] - start - (hasEnd ? box.InsetEnd[axis] : 0) - box.Margins()[axis];
        if (size[axis] == UNDECIDED && hasStart && hasEnd) size[axis] = room;
        if (size[axis] == UNDECIDED) {
            size[axis] = axis == X ? FittingWidth(child, box, room) : NaturalHeight(child, box, size.x);
        }
        size[axis] = box.Clamp(axis, size[axis]);

        float lead = area.Min()[axis] + start;
        if (hasEnd) {
            // In an area of 200 with insets of 10 and 20, an item of 100 has 70 to spare; two auto
            // margins put it at 10 + 35 = 45. With only the end inset of 20, it starts at 80.
            lead += hasStart ? Lead(box, axis, Keyword::FlexStart, room - size[axis]) : room - size[axis];
        } else if (!hasStart) { // it stands where it would as the only item
            const bool isMain = axis == MainAxis(around);
            const Keyword mode =
                isMain ? around.Get<Keyword>(Style::JustifyContent) : AlignmentOf(StyleOf(child), around);
            const float free = content.Size()[axis] - size[axis] - box.Margins()[axis];
            const float offset = Distribute(mode, free, 1).Lead;
            lead = content.Min()[axis] + (isMain && IsReversed(around) ? free - offset : offset);
        }
        position[axis] = lead + box.MarginStart[axis];
    }
    Place(child, {position.x, position.y, size.x, size.y}, box.Frame);
}

// Clearing `IsPlaced` makes `Place` arrange and report the element again once it is shown. One
// that is not placed has no placed descendants, so the walk can stop there.
void FlexLayout::Collapse(Element& element) {
    ElementLayout& layout = *element.layout;
    if (!std::exchange(layout.IsPlaced, false)) return;
    changes.push_back({&element, std::exchange(layout.Box, {})});
    for (Element* child : element.children) Collapse(*child);
}
