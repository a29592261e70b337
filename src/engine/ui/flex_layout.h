#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/ui/element.h"
#include "engine/ui/layout_box.h"

/// Where an element has been put, and what has been found out about the size of its content.
struct ElementLayout {
    Rect Box;
    /// Border and padding.
    Insets Frame;
    bool IsPlaced = false;
    bool IsDirty = true;

    /// With every line broken that can be, and with none.
    std::array<std::optional<float>, 2> ContentWidths;
    /// For the last few widths: x is the width and y the height.
    std::vector<Vec2> ContentHeights;
};

/// CSS flexbox, for those elements only whose content or room has changed. Widths are settled before heights.
class FlexLayout {
public:
    struct Change {
        Ref<Element> Target;
        Rect OldRect;
    };

    static void Invalidate(Element& element);
    static bool IsDirty(const Element& top) { return top.layout->IsDirty; }
    /// Styles must be up to date. Answers the elements whose rectangles have changed.
    static std::vector<Change> Run(Element& top, Vec2 size);

private:
    enum Extent { Narrowest, Widest };
    struct Item;
    struct Flow;

    static const ComputedStyle& StyleOf(const Element& element);
    static bool IsInFlow(const Element& element);

    static float ContentWidth(Element& element, Extent extent);
    /// The width that a child asks of its parent, with its margins.
    static float Contribution(Element& child, Extent extent);
    /// The width of an element that is as wide as its content, but wraps rather than outgrow `room`.
    static float FittingWidth(Element& element, const LayoutBox& box, float room);
    /// The height of the border box around the content, when the border box is that wide.
    static float NaturalHeight(Element& element, const LayoutBox& box, float width);

    /// Sizes and positions the children in a content box whose height may be undecided.
    static Flow Arrange(Element& container, Vec2 inner);
    static Item MakeItem(Element& child, const Flow& flow);
    /// Keeps an item from getting smaller than its content, as "min-width: auto" does.
    static void ApplyAutomaticMinimum(Item& item, int main);
    static void ResolveFlexibleSizes(std::span<Item> line, int main, float room);
    static void Justify(std::span<Item> line, const Flow& flow);
    static void Align(std::span<Item> line, int cross, float start, float thickness);

    void Place(Element& element, const Rect& box, const Insets& frame);
    void PlaceAbsolute(Element& child, const Element& container);
    void Collapse(Element& element);

    std::vector<Change> changes;
};
