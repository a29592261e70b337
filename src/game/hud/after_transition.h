#pragma once

#include <functional>

#include "engine/ui/element.h"

/// Calls `then` once, when a style transition of the element itself next ends; those of its children do not count.
/// It replaces what `owner` was waiting for on that element.
inline void AfterTransition(Element& element, Tracked* owner, std::function<void()> then) {
    element.On<TransitionEndEvent>().RemoveAll(owner);
    element.On<TransitionEndEvent>().Add(owner, [&element, owner, then](TransitionEndEvent& event) {
        if (event.Target != &element) return;
        element.On<TransitionEndEvent>().RemoveAll(owner);
        then();
    });
}
