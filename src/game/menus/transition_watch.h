#pragma once

#include <functional>
#include <utility>

#include "engine/ui/element.h"

/// Runs a handler once, when the next style transition of an element itself (not of a child) ends.
class TransitionWatch : public Tracked {
public:
    /// Replaces a handler that is still waiting.
    void Once(Element& element, std::function<void()> handler) {
        waiting = std::move(handler);
        element.On<TransitionEndEvent>().Add(this, &TransitionWatch::OnTransitionEnd);
    }

private:
    void OnTransitionEnd(TransitionEndEvent& event) {
        if (waiting && event.Target.Get() == event.CurrentTarget.Get()) std::exchange(waiting, nullptr)();
    }

    std::function<void()> waiting;
};
