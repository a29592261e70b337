/*
 * Feeds the samples of devices to the pointer router and to the focused element, report by report,
 * and then once more for what is left of the frame. BeginReport notes the count of focus moves and
 * EndReport compares it, so the two belong together around the actions. The sample indices run on
 * from report to report until Update sets them back. A press that moved the focus or was taken by
 * an action is spent: it neither presses nor navigates.
 */
#include "engine/ui/ui_input.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/ui/focus_controller.h"
#include "engine/ui/focus_navigation.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_document.h"

namespace {
bool isPressTaken = false;
/// Where the report being applied begins: the focus moves and the devices' samples before it.
std::int64_t movesBefore = 0;
std::size_t pointersBefore = 0;
std::size_t keysBefore = 0;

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

// Runs before pointers and navigation, so that these do not meet a focused element that can no
// longer hold the focus.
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
        // If the last focus lay in the second panel, the first panel's stop is only kept as a
        // fallback, and the search goes on to the second. There the old element is taken if it is
        // still a stop, or else that panel's first.
        if (panel->Contains(last)) return std::ranges::count(stops, last.Get()) ? last.Get() : stops.front();
        if (!first) first = stops.front();
    }
    return first;
}

void Navigate(NavigationDirection direction) {
    const Ref<Element> from = FocusController::Focused();
    NavigationMoveEvent move;
    move.Direction = direction;
    // The handler may have prevented the move, destroyed the element or moved the focus itself.
    // Each of these cancels the default move, and the reference must be tested again before
    // HasFocus.
    if (from && (from->Send(move).DefaultPrevented || !from || !from->HasFocus())) return;
    if (const Ref<Element> to = from ? FocusNavigation::Neighbour(*from, direction) : FirstStop()) to->Focus();
}

void SendKey(const KeySample& key) {
    const Ref<Element> focused = FocusController::Focused();
    // Keys come before EndReport drops an unusable focus, so this has to check for itself.
    if (!focused || !FocusController::CanFocus(*focused)) return;
    KeyEvent event;
    event.Key = key;
    focused->Send(event);
}

template <class E>
void SendToFocus(E event = {}) {
    if (const Ref<Element> focused = FocusController::Focused()) focused->Send(event);
}

// Each event looks up the focus anew: if submit moves it, cancel and move start from the new
// element.
void Answer(const NavigationInput& navigation, bool isPressSpent) {
    if (isPressSpent) return;
    if (navigation.Submit) SendToFocus<NavigationSubmitEvent>();
    if (navigation.Cancel) SendToFocus<NavigationCancelEvent>();
    if (navigation.Move) Navigate(*navigation.Move);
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
            // An overlay that is no document has no elements to give, but still hides the
            // documents below it.
            break;
        }
    }
    return nullptr;
}

void UiInput::TakePress() {
    isPressTaken = true;
}

void UiInput::BeginReport() {
    movesBefore = FocusController::MoveCount();
}

void UiInput::TakeKey(const KeySample& key) {
    SendKey(key);
}

void UiInput::EndReport() {
    // The actions have heard of the report. If one moved the focus, or took the press, it is spent.
    const bool isPressSpent = FocusController::MoveCount() != movesBefore || std::exchange(isPressTaken, false);
    // Comes after the focus moves were compared, so that dropping the focus cannot itself spend
    // the press.
    DropUnusableFocus();

    const std::vector<PointerSample>& pointers = Devices::PointerSamples();
    for (; pointersBefore < pointers.size(); ++pointersBefore) {
        PointerSample sample = pointers[pointersBefore];
        // As a move, the sample still brings the pointer to its new place.
        if (isPressSpent && sample.What == PointerSample::Kind::Down) sample.What = PointerSample::Kind::Move;
        PointerRouter::Route(sample);
    }
    // Only this report's keys: with 2 seen before and 3 now, the span holds the one at index 2.
    const std::span keys = std::span(Devices::KeySamples()).subspan(keysBefore);
    keysBefore = Devices::KeySamples().size();
    Answer(InterfaceInput::TakeReported(keys), isPressSpent);
}

void UiInput::Update() {
    const bool isPressSpent = FocusController::MovedThisFrame() || std::exchange(isPressTaken, false);
    DropUnusableFocus();
    PointerRouter::RefreshHover();
    Answer(InterfaceInput::TakeRest(), isPressSpent);
    // The devices begin the next frame's samples afresh.
    pointersBefore = keysBefore = 0;
}

void UiInput::Reset() {
    isPressTaken = false;
    movesBefore = 0;
    pointersBefore = keysBefore = 0;
    FocusController::Reset();
    PointerRouter::Reset();
}
