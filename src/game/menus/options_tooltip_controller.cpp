/*
 * Matches configured entries to option rows and shows one shared tooltip for the row in use. Awake
 * resolves the rows once, and OnEnable subscribes to their pointer and focus events through a
 * single listener that OnDisable drops. Events lead to Show or Hide, which keep `_activeTarget`
 * current, and LateUpdate uses it to move the tooltip with its row or hide it when the row goes
 * out of sight.
 */
#include "game/menus/options_tooltip_controller.h"

#include <algorithm>

#include "engine/localization/localization.h"
#include "engine/scene/scene_template.h"

REGISTER_COMPONENT(OptionsTooltipController);

namespace {
// Looks at direct children only and gives none if no label is among them.
Ref<Label> FirstLabelChild(const Element& row) {
    for (Element* child : row.Children()) {
        if (auto* label = dynamic_cast<Label*>(child)) return label;
    }
    return nullptr;
}
} // namespace

void OptionsTooltipController::TooltipEntry::Read(const Data& data) {
    data.Read("ElementName", ElementName);
    data.Read("Title", Title);
    data.Read("Body", Body);
}

void OptionsTooltipController::Read(const Data& data) {
    data.Read("targetDocument", targetDocument);
    data.Read("tooltipElementName", tooltipElementName);
    data.Read("viewportElementName", viewportElementName);
    data.Read("entries", entries);
}

void OptionsTooltipController::Awake() {
    _root = targetDocument->Root();
    _viewport = _root->Find(viewportElementName);
    _tooltip.emplace(*_root, tooltipElementName, "TooltipTitle", "TooltipText");

    for (const TooltipEntry& entry : entries) {
        if (const Ref<Element> row = _root->Find(entry.ElementName)) {
            // The list is filled only here. `_activeTarget` points into it, so adding targets
            // later could leave that pointer dangling.
            _targets.push_back({row, FirstLabelChild(*row), entry});
        } else {
            Log::Warning("[OptionsTooltipController] Element '{}' not found.", entry.ElementName);
        }
    }
}

void OptionsTooltipController::OnEnable() {
    // A fresh listener for each enabling; resetting it in OnDisable ends all the subscriptions
    // together.
    Tracked* listener = &_listener.emplace();
    for (const Target& target : _targets) {
        if (target.Element) Listen(*target.Element);
    }
    Localization::OnSelectedLocaleChanged.Add(listener, [this] { OnTextsChanged(); });
    // Trickling down, the press is seen on its way to the target, even if a control below stops it
    // from bubbling.
    _root->On<PointerDownEvent>(Phase::TrickleDown).Add(listener, [this](PointerDownEvent& event) {
        OnAnyPress(event);
    });
}

void OptionsTooltipController::Listen(Element& row) {
    Tracked* listener = &*_listener;
    const auto show = [this](UiEvent& event) { Show(event.CurrentTarget); };
    row.On<PointerEnterEvent>().Add(listener, show);
    row.On<PointerLeaveEvent>().Add(listener, [this](PointerLeaveEvent& event) { OnRowLeave(event); });
    row.On<PointerDownEvent>().Add(listener, [this](PointerDownEvent& event) { OnRowPress(event); });
    row.On<FocusInEvent>().Add(listener, show);
    row.On<FocusOutEvent>().Add(listener, [this](FocusOutEvent& event) { OnRowFocusOut(event); });
}

void OptionsTooltipController::OnDisable() {
    _listener.reset();
    Hide();
}

void OptionsTooltipController::LateUpdate() {
    if (!_activeTarget) return;
    const Ref<Element> row = _activeTarget->Element;
    // Checked after the frame's updates, so the anchor follows a row that has scrolled in the same
    // frame.
    if (row && row->IsShown() && IsInViewport(*row)) {
        _tooltip->UpdateAnchor(*row, _activeTarget->Label);
    } else {
        Hide();
    }
}

void OptionsTooltipController::Show(const Element* element) {
    const Target* target = FindTarget(element);
    // An element outside every row changes nothing: a tooltip already shown stays.
    if (!target) return;
    _activeTarget = target;
    const auto textOf = [](const LocalizedString& text) { return text.IsEmpty() ? "" : text.Text(); };
    _tooltip->ShowAnchored(textOf(target->Entry.Title), textOf(target->Entry.Body), *target->Element, target->Label);
}

void OptionsTooltipController::Hide() {
    _pinnedTarget = nullptr;
    _activeTarget = nullptr;
    _tooltip->Hide();
}

const OptionsTooltipController::Target* OptionsTooltipController::FindTarget(const Element* element) const {
    // Climbs from the element to its ancestors, so a control nested in a row finds that row. Null
    // gives none at once.
    for (; element; element = element->Parent()) {
        const auto found = std::ranges::find(_targets, element, [](const Target& row) { return row.Element.Get(); });
        if (found != _targets.end()) return &*found;
    }
    return nullptr;
}

bool OptionsTooltipController::IsInViewport(const Element& row) const {
    if (!_viewport) return true;
    // The row's middle decides, edges included. In a viewport from 100 to 320, a row from 300 to
    // 340 has its middle at 320 and still counts; one unit lower it does not.
    const float middle = row.WorldBound().Center().y;
    const Rect window = _viewport->WorldBound();
    return middle >= window.Y && middle <= window.YMax();
}

void OptionsTooltipController::OnRowLeave(PointerLeaveEvent& event) {
    // A pinned row keeps its tooltip when the pointer leaves; Hide clears the pin.
    if (event.CurrentTarget.Get() != _pinnedTarget.Get()) Hide();
}

void OptionsTooltipController::OnRowPress(PointerDownEvent& event) {
    _pinnedTarget = event.CurrentTarget;
    Show(event.CurrentTarget);
}

void OptionsTooltipController::OnRowFocusOut(FocusOutEvent& event) {
    // Focus moving between controls of the same row keeps the tooltip. Focus going to another row,
    // or nowhere, hides it.
    if (!_activeTarget || FindTarget(event.RelatedTarget) != _activeTarget) Hide();
}

void OptionsTooltipController::OnAnyPress(PointerDownEvent& event) {
    if (!FindTarget(event.Target)) Hide();
}

void OptionsTooltipController::OnTextsChanged() {
    // Showing the same row again fetches its texts in the new language.
    if (_activeTarget) Show(_activeTarget->Element);
}
