#pragma once

#include "engine/ui/element.h"

/// Follows the mouse and each finger: what it is over, what it has pressed and who has captured it.
class PointerRouter {
public:
    static void Route(const PointerSample& sample);
    /// Elements come, go and move under a pointer that rests.
    static void RefreshHover();

    static Ref<Element> Captor(int pointerId);
    /// The captor gets all of the pointer's events until it is lifted.
    static void SetCaptor(int pointerId, Ref<Element> captor);

    static void Reset();
};
