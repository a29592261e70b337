#pragma once

#include "engine/ui/element.h"

/// Keeps the one focus, and tells the elements that lose and gain it.
class FocusController {
public:
    static Ref<Element> Focused();
    /// The element that has the focus, or else had it last.
    static Ref<Element> LastFocused();
    static bool MovedThisFrame();
    /// Goes up with each move, so that one can tell whether a handler has moved the focus.
    static std::int64_t MoveCount();

    static bool CanFocus(Element& element);
    /// None takes the focus away. A handler that moves the focus elsewhere meanwhile has the last word.
    static void MoveTo(Ref<Element> target);

    static void Reset();
};
