/*
 * Turns pointer samples into enter, leave, press, click and other events. Route stores the sample,
 * Aim brings the hover up to date and finds the target, and the kind of sample decides what
 * follows. Everything is kept per pointer id in `pointers`, and the Hover and Active states of
 * elements are worked out from the chains of all pointers there, so a chain must be changed before
 * UpdateState is called. RefreshHover repeats Aim with the stored samples and drops the pointers
 * that have nothing left to follow.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>
#include <map>

#include "engine/ui/focus_controller.h"
#include "engine/ui/ui_document.h"
#include "engine/ui/ui_input.h"

namespace {
constexpr int PRIMARY_BUTTON = 0;

/// An element, then its ancestors.
using Chain = std::vector<Ref<Element>>;

struct Pointer {
    /// The last sample; none while the pointer is away.
    std::optional<PointerSample> Sample;
    Chain Hovered;
    Chain Pressed;
    Ref<Element> Captor;
};
// A map keeps references to its entries valid while a handler adds another through SetCaptor.
std::map<int, Pointer> pointers;

Chain ChainOf(Ref<Element> element) {
    Chain chain;
    for (; element; element = element->Parent()) chain.push_back(element);
    return chain;
}

bool Holds(const Chain& chain, const Element* element) {
    return std::ranges::find(chain, element, &Ref<Element>::Get) != chain.end();
}

/// Sets a state for the elements that are in that chain of any pointer.
void UpdateState(const Chain& elements, Chain Pointer::*chain, Element::State state) {
    for (Element* element : elements) {
        // With two fingers on one button, lifting the first leaves it Active, as the second still
        // holds it.
        const auto holdsIt = [&](const auto& entry) { return Holds(entry.second.*chain, element); };
        if (element) element->SetState(state, std::ranges::any_of(pointers, holdsIt));
    }
}

template <class E>
E Send(Element* target, const PointerSample& sample, E event = {}) {
    if (!target) return event;
    if (const Ref<Panel> panel = target->GetPanel()) event.Position = panel->ScreenToPanel(sample.Position);
    event.PointerId = sample.PointerId;
    event.Button = sample.Button;
    return target->Send(event);
}

void Hover(Pointer& pointer, Ref<Element> element, const PointerSample& sample) {
    const Chain now = ChainOf(element);
    const Chain before = std::exchange(pointer.Hovered, now);
    Chain left;
    Chain entered;
    // Moving from one button to its neighbour leaves and enters the buttons alone; their common
    // parent is in both chains and hears nothing.
    std::ranges::copy_if(before, std::back_inserter(left), [&](Element* old) { return !Holds(now, old); });
    std::copy_if(now.rbegin(), now.rend(), std::back_inserter(entered), [&](Element* e) { return !Holds(before, e); });

    // States are set before any event goes out, so handlers see the finished hover.
    UpdateState(left, &Pointer::Hovered, Element::State::Hover);
    UpdateState(entered, &Pointer::Hovered, Element::State::Hover);
    for (const Ref<Element>& target : left) Send<PointerLeaveEvent>(target, sample);
    for (const Ref<Element>& target : entered) Send<PointerEnterEvent>(target, sample);
}

/// Brings the hover up to date, and answers the target of the pointer's events.
Ref<Element> Aim(Pointer& pointer) {
    const PointerSample sample = *pointer.Sample;
    Ref<Element>& captor = pointer.Captor;
    if (captor && !captor->IsShown()) {
        // The exchange clears the captor first, so the handler already finds it released.
        Send<PointerCancelEvent>(std::exchange(captor, nullptr), sample);
    }

    const Ref<Element> under = UiInput::ElementAt(sample.Position);
    // While captured, the pointer can hover only the captor and what is inside it.
    Hover(pointer, captor && !captor->Contains(under) ? captor : under, sample);
    // Read again, since a hover handler may have changed the captor.
    return captor ? captor : under;
}

/// Answers what had been pressed.
Chain EndPress(Pointer& pointer) {
    pointer.Captor = nullptr;
    const Chain pressed = std::exchange(pointer.Pressed, {});
    UpdateState(pressed, &Pointer::Pressed, Element::State::Active);
    return pressed;
}

void GoAway(Pointer& pointer) {
    if (const auto sample = std::exchange(pointer.Sample, std::nullopt)) Hover(pointer, nullptr, *sample);
}

void Press(Pointer& pointer, Ref<Element> target, const PointerSample& sample) {
    if (sample.Button != PRIMARY_BUTTON) {
        Send<PointerDownEvent>(target, sample);
        return;
    }
    // Clears a press whose release never came. It also drops the captor, so it must run before the
    // event, whose handler may set a new one.
    EndPress(pointer);
    const Chain chain = pointer.Pressed = ChainOf(target);
    UpdateState(chain, &Pointer::Pressed, Element::State::Active);

    const Ref<Element> focused = FocusController::Focused();
    if (Send<PointerDownEvent>(target, sample).DefaultPrevented) return;
    if (FocusController::Focused().Get() != focused.Get()) return; // a handler has placed the focus itself

    // The chain starts at the target, so the nearest focusable element wins; with none the focus
    // stays.
    const auto focusable = std::ranges::find_if(chain, [](Element* e) { return e && FocusController::CanFocus(*e); });
    if (focusable != chain.end()) FocusController::MoveTo(*focusable);
}

void Release(Pointer& pointer, Ref<Element> target, const PointerSample& sample) {
    // Looked up before the event, whose handler may move or remove elements.
    const Ref<Element> under = UiInput::ElementAt(sample.Position);
    const bool prevented = Send<PointerUpEvent>(target, sample).DefaultPrevented;
    if (sample.Button != PRIMARY_BUTTON) return;

    const Chain pressed = EndPress(pointer);
    if (prevented || !under || pressed.empty()) return;
    // The pressed element may be gone by now, rebuilt or hidden: what is left of its chain still counts.
    const auto common = std::ranges::find_if(pressed, [&](Element* e) { return e && e->Contains(under); });
    // Pressing a button's icon and releasing over its label clicks the button, the innermost
    // pressed element that contains both.
    if (common != pressed.end() && (*common)->IsEnabledInHierarchy()) Send<ClickEvent>(*common, sample);
}
} // namespace

void PointerRouter::Route(const PointerSample& sample) {
    const bool isFinger = sample.PointerId != PointerSample::MOUSE_ID;
    // Touch ends the mouse's hover until the mouse sends a sample again.
    if (isFinger) GoAway(pointers[PointerSample::MOUSE_ID]);

    Pointer& pointer = pointers[sample.PointerId];
    pointer.Sample = sample;
    const Ref<Element> target = Aim(pointer);
    switch (sample.What) {
        case PointerSample::Kind::Move: Send<PointerMoveEvent>(target, sample); break;
        case PointerSample::Kind::Down: Press(pointer, target, sample); break;
        case PointerSample::Kind::Up:
            Release(pointer, target, sample);
            if (isFinger) GoAway(pointer);
            break;
        case PointerSample::Kind::Cancel:
            Send<PointerCancelEvent>(target, sample);
            EndPress(pointer);
            GoAway(pointer);
            break;
        case PointerSample::Kind::Wheel:
            WheelEvent wheel;
            wheel.Delta = sample.Wheel;
            Send(target, sample, wheel);
            break;
    }
}

void PointerRouter::RefreshHover() {
    for (auto& [id, pointer] : pointers) {
        if (pointer.Sample) Aim(pointer);
    }
    std::erase_if(pointers, [](const auto& entry) {
        const Pointer& pointer = entry.second;
        // A captor may be set before the first sample, and a press may outlast the last one.
        return !pointer.Sample && pointer.Pressed.empty() && !pointer.Captor;
    });
}

Ref<Element> PointerRouter::Captor(int pointerId) {
    const auto found = pointers.find(pointerId);
    return found == pointers.end() ? nullptr : found->second.Captor;
}

void PointerRouter::SetCaptor(int pointerId, Ref<Element> captor) {
    pointers[pointerId].Captor = captor;
}

void PointerRouter::Reset() {
    pointers.clear();
}
