#pragma once

#include "engine/ui/element.h"

/// Scrolls its content up and down by wheel, drag and scroll bar, and to wherever the focus goes.
/// Add children to ContentContainer() (".scroll-view__content").
class ScrollView : public Element {
public:
    ScrollView();
    std::string_view TypeName() const override { return "ScrollView"; }
    Element& ContentContainer() override { return *content; }

    float ScrollOffset() const { return offset; }
    /// Kept within the content.
    void SetScrollOffset(float newOffset);
    /// Scrolls no further than it takes to show a descendant.
    void ScrollTo(const Element& element);

private:
    struct Drag {
        int PointerId = 0;
        float StartY = 0;
        float StartOffset = 0;
        /// Content units for each unit that the pointer moves down.
        float Rate = -1;
        bool IsScrolling = false;
    };

    float MaxOffset() const;
    void OnPointerDown(PointerDownEvent& event);
    void OnPointerMove(PointerMoveEvent& event);
    void OnPointerEnd(PointerEvent& event);

    Ref<Element> viewport;
    Ref<Element> content;
    Ref<Element> bar;
    Ref<Element> thumb;
    float offset = 0;
    std::optional<Drag> drag;
};
