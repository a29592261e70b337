/*
 * Delivers events along the path between the root and a target, and connects elements to focus,
 * pointer capture and manipulators. Dispatch goes down the path and then back up, looking up each
 * element's handlers by event type and phase. Who has the focus or a pointer is not stored here
 * but asked of FocusController and PointerRouter.
 */
#include <algorithm>

#include "engine/ui/element.h"
#include "engine/ui/focus_controller.h"
#include "engine/ui/pointer_router.h"

namespace {
/// The events that begin something. Those that end something reach a disabled element too.
bool NeedsEnabled(std::type_index type) {
    return type == typeid(PointerDownEvent) || type == typeid(ClickEvent) || type == typeid(PointerEnterEvent) ||
           type == typeid(WheelEvent) || type == typeid(NavigationMoveEvent) || type == typeid(NavigationSubmitEvent) ||
           type == typeid(KeyEvent);
}
} // namespace

void Element::Dispatch(UiEvent& event, std::type_index type, bool bubbles,
                       const std::function<void(EventBase&)>& raise) {
    // The path is fixed beforehand, so handlers are free to change the tree.
    std::vector<Ref<Element>> path;
    // The target comes first and the root last, hence the reversed walk for TrickleDown.
    for (Element* element = this; element; element = element->parent) path.push_back(element);

    const auto visit = [&](Element* element, Phase phase) {
        if (event.Stopped || !element) return;
        const auto found = element->handlers.find({type, phase});
        // Checked per element: a click on a disabled button skips the button's handlers but still
        // reaches those of an enabled parent.
        if (found == element->handlers.end() || (NeedsEnabled(type) && !element->IsEnabledInHierarchy())) return;
        event.CurrentTarget = element;
        raise(*found->second);
    };

    event.Target = this;
    for (auto element = path.rbegin(); element != path.rend(); ++element) visit(*element, Phase::TrickleDown);
    // An event that does not bubble still trickles down through all ancestors; only the way back
    // is cut to the target.
    if (!bubbles) path.resize(1);
    for (const Ref<Element>& element : path) visit(element, Phase::Bubble);
}

bool Element::IsFocusable() const {
    return focusable;
}

void Element::SetFocusable(bool value) {
    focusable = value;
}

void Element::Focus() {
    if (FocusController::CanFocus(*this)) FocusController::MoveTo(this);
}

void Element::Blur() {
    // Without the check, this would take the focus from another element.
    if (HasFocus()) FocusController::MoveTo(nullptr);
}

bool Element::HasFocus() const {
    return FocusController::Focused() == this;
}

void Element::CapturePointer(int pointerId) {
    PointerRouter::SetCaptor(pointerId, this);
}

void Element::ReleasePointer(int pointerId) {
    if (HasPointerCapture(pointerId)) PointerRouter::SetCaptor(pointerId, nullptr);
}

bool Element::HasPointerCapture(int pointerId) const {
    return PointerRouter::Captor(pointerId) == this;
}

Manipulator& Element::AddManipulator(std::unique_ptr<Manipulator> manipulator) {
    // Stored before Attach, so the element already owns it while it subscribes.
    Manipulator& added = *manipulators.emplace_back(std::move(manipulator));
    added.Attach(*this);
    return added;
}

void Element::RemoveManipulator(Manipulator* manipulator) {
    const auto found = std::ranges::find(manipulators, manipulator, &std::unique_ptr<Manipulator>::get);
    if (found == manipulators.end()) return;
    // The local owner keeps the manipulator alive through Detach, after it has left the list.
    const std::unique_ptr<Manipulator> removed = std::move(*found);
    manipulators.erase(found);
    removed->Detach(*this);
}
