#include "engine/ui/ui_input.h"

#include <algorithm>
#include <utility>

#include "engine/ui/focus_controller.h"
#include "engine/ui/focus_navigation.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_document.h"

namespace {
bool isPressTaken = false;
/// Keys that came after a pointer's press of this frame.
std::vector<KeySample> keysAfterAPress;

std::vector<Ref<Overlay>> OverlaysFromTop() {
    std::vector<Ref<Overlay>> overlays = Overlay::BackToFront();
    std::ranges::reverse(overlays);
    return overlays;
}

std::vector<Element*> PanelsFromTop() {
    std::vector<Element*> panels;
    for (const Ref<Overlay>& overlay : OverlaysFromTop()) {
        if (const Ref<UiDocument> document = overlay.As<UiDocument>()) panels.push_back(document->GetPanel());
    }
    return panels;
}

void DropUnusableFocus() {
    const Ref<Element> focused = FocusController::Focused();
    if (focused && !FocusController::CanFocus(*focused)) FocusController::MoveTo(nullptr);
}

/// Where navigation starts when nothing has the focus: where it left off, or else in the topmost document.
Ref<Element> FirstStop() {
    const Ref<Element> last = FocusController::LastFocused();
    Ref<Element> first;
    for (Element* panel : PanelsFromTop()) {
        const std::vector<Element*> stops = FocusNavigation::Stops(*panel);
        if (stops.empty()) continue;
        if (panel->Contains(last)) return std::ranges::count(stops, last.Get()) ? last.Get() : stops.front();
        if (!first) first = stops.front();
    }
    return first;
}

void Navigate(NavigationDirection direction) {
    const Ref<Element> from = FocusController::Focused();
    NavigationMoveEvent move;
    move.Direction = direction;
    if (from && (from->Send(move).DefaultPrevented || !from || !from->HasFocus())) return;
    if (const Ref<Element> to = from ? FocusNavigation::Neighbour(*from, direction) : FirstStop()) to->Focus();
}

void SendKey(const KeySample& key) {
    const Ref<Element> focused = FocusController::Focused();
    if (!focused || !FocusController::CanFocus(*focused)) return;
    KeyEvent event;
    event.Key = key;
    focused->Send(event);
}

template <class E>
void SendToFocus(E event = {}) {
    if (const Ref<Element> focused = FocusController::Focused()) focused->Send(event);
}
} // namespace

Ref<Element> UiInput::FocusedElement() {
    return FocusController::Focused();
}

Ref<Element> UiInput::ElementAt(Vec2 screenPosition) {
    for (const Ref<Overlay>& overlay : OverlaysFromTop()) {
        if (const Ref<UiDocument> document = overlay.As<UiDocument>()) {
            const Ref<Panel> panel = document->GetPanel();
            if (const Ref<Element> hit = panel->Pick(panel->ScreenToPanel(screenPosition))) return hit;
        } else if (overlay->BlocksPointer(screenPosition)) {
            break;
        }
    }
    return nullptr;
}

void UiInput::TakePress() {
    isPressTaken = true;
}

void UiInput::TakeKey(const KeySample& key) {
    // A click and then typing: the press may move the focus to the field that the text is for.
    const auto isPress = [](const PointerSample& sample) { return sample.What == PointerSample::Kind::Down; };
    if (std::ranges::any_of(Devices::PointerSamples(), isPress)) {
        keysAfterAPress.push_back(key);
    } else {
        SendKey(key);
    }
}

void UiInput::Update() {
    // An input action has already had this frame's press. If it moved the focus, or took it, the press is spent.
    const bool isPressSpent = FocusController::MovedThisFrame() || std::exchange(isPressTaken, false);
    DropUnusableFocus();

    for (PointerSample sample : Devices::PointerSamples()) {
        if (isPressSpent && sample.What == PointerSample::Kind::Down) sample.What = PointerSample::Kind::Move;
        PointerRouter::Route(sample);
    }
    PointerRouter::RefreshHover();
    for (const KeySample& key : std::exchange(keysAfterAPress, {})) SendKey(key);

    const NavigationInput navigation = InterfaceInput::Navigation();
    if (isPressSpent) return;
    if (navigation.Submit) SendToFocus<NavigationSubmitEvent>();
    if (navigation.Cancel) SendToFocus<NavigationCancelEvent>();
    if (navigation.Move) Navigate(*navigation.Move);
}

void UiInput::Reset() {
    keysAfterAPress.clear();
    FocusController::Reset();
    PointerRouter::Reset();
}
