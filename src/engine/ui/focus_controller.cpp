/*
 * Keeps one focus for the whole program and sends the events when it moves. `MoveTo` clears the
 * old focus and notifies that element before it sets the new one, so handlers run while nothing is
 * focused and may call `MoveTo` themselves. `CanFocus` is a separate question that `MoveTo` does
 * not ask.
 */
#include "engine/ui/focus_controller.h"

#include "engine/core/clock.h"

namespace {
struct FocusState {
    Ref<Element> Focused;
    Ref<Element> Last;
    std::int64_t MoveFrame = -1;
    std::int64_t MoveCount = 0;
};
FocusState state;

template <class E>
void Tell(Element* element, Ref<Element> related) {
    E event;
    event.RelatedTarget = related;
    if (element) element->Send(event);
}
} // namespace

Ref<Element> FocusController::Focused() {
    return state.Focused;
}

Ref<Element> FocusController::LastFocused() {
    return state.Last;
}

bool FocusController::MovedThisFrame() {
    return state.MoveFrame == Time::Frame();
}

std::int64_t FocusController::MoveCount() {
    return state.MoveCount;
}

bool FocusController::CanFocus(Element& element) {
    return element.IsFocusable() && element.IsEnabledInHierarchy() && element.IsShown();
}

void FocusController::MoveTo(Ref<Element> target) {
    const Ref<Element> previous = state.Focused;
    if (previous.Get() == target.Get()) return;

    state.MoveFrame = Time::Frame();
    ++state.MoveCount;
    if (previous) {
        state.Focused = nullptr;
        previous->SetState(Element::State::Focus, false);
        Tell<FocusOutEvent>(previous, target);
        Tell<BlurEvent>(previous, target);
    }
    // If a handler has already focused something else, that choice stands.
    if (!target || state.Focused) return;

    state.Focused = state.Last = target;
    target->SetState(Element::State::Focus, true);
    Tell<FocusInEvent>(target, previous);
    if (state.Focused.Get() == target.Get()) Tell<FocusEvent>(target, previous);
}

void FocusController::Reset() {
    // Sends no events, and the move count starts again at 0.
    state = {};
}
