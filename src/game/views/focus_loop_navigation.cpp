/*
 * Turns up and down into a move between rows that wraps at both ends. Each move collects the rows
 * anew, so rows that were added, hidden or disabled since the last one are taken into account.
 */
#include "game/views/focus_loop_navigation.h"

#include <algorithm>

#include "engine/ui/ui_input.h"

namespace {
bool IsUsable(Element& element) {
    return element.IsDisplayed() && element.IsEnabledInHierarchy();
}

// Searches depth first, taking a focusable child before its descendants and skipping an unusable
// child with all it contains. The row itself is not a candidate.
Element* PrimaryFocusable(const Element& row) {
    for (Element* child : row.Children()) {
        if (!IsUsable(*child)) continue;
        if (child->IsFocusable()) return child;
        if (Element* inner = PrimaryFocusable(*child)) return inner;
    }
    return nullptr;
}
} // namespace

FocusLoopNavigation::FocusLoopNavigation(Ref<Element> content) : _content(content) {
    _content->On<NavigationMoveEvent>().Add(this, &FocusLoopNavigation::OnNavigationMove);
}

void FocusLoopNavigation::Dispose() {
    if (_content) _content->On<NavigationMoveEvent>().RemoveAll(this);
}

void FocusLoopNavigation::OnNavigationMove(NavigationMoveEvent& event) {
    if (event.Direction != NavigationDirection::Up && event.Direction != NavigationDirection::Down) return;

    std::vector<Element*> rows = _content->Children();
    std::erase_if(rows, [](Element* row) { return !IsUsable(*row) || !PrimaryFocusable(*row); });
    if (rows.empty()) return;
    // Goes by position on screen, which can differ from the order of the children. Rows at the
    // same height keep their child order.
    std::ranges::stable_sort(rows, {}, [](Element* row) { return row->WorldBound().Y; });
    if (event.Direction == NavigationDirection::Up) std::ranges::reverse(rows);

    const Ref<Element> focused = UiInput::FocusedElement();
    auto row = std::ranges::find_if(rows, [&](Element* candidate) { return candidate->Contains(focused); });
    // With rows A, B, C and the focus in C, down runs past the end and wraps to A. With the focus
    // outside the rows, down starts at the top row and up at the bottom one.
    if (row != rows.end()) ++row;
    Element* next = PrimaryFocusable(row == rows.end() ? *rows.front() : **row);
    // With a single row the target may already have the focus; the event then goes on untouched.
    if (next->HasFocus()) return;

    next->Focus();
    event.StopPropagation();
    event.PreventDefault();
}
