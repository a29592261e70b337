/*
 * Marks the items of a dropdown's popup once a press or a navigation submit has opened it. Two
 * manipulators listen, one for each event, and both lead to one routine that waits a frame and
 * then walks the items. The texts in use come from an ISelectRestriction; GameDropdown is one
 * itself, with its authored list.
 */
#include "game/hud/game_dropdown.h"

#include <algorithm>

#include "engine/core/task.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_template.h"
#include "game/puzzle/constants.h"

REGISTER_COMPONENT(GameDropdown);

namespace {
// Both routines end with the component that is their first parameter.

Task<> SetFocusRoutine(Ref<Component>, Ref<Element> item) {
    co_await NextFrame();
    if (item) item->Focus();
}

// `restriction` is a plain pointer. It stays usable because `owner` is the restriction's own
// Owner(), and the routine ends with it.
Task<> SetupPopupRoutine(Ref<Component> owner, const ISelectRestriction* restriction, Ref<DropdownField> dropdown) {
    co_await NextFrame();
    // A popup opens with the press itself: if there is none now, none is coming.
    if (!dropdown || !dropdown->Menu()) co_return;

    const std::vector<Ref<Element>> items = dropdown->Menu()->FindAll(fmt::format(".{}", DropdownField::ITEM_CLASS));
    for (const Ref<Element>& item : items) {
        // The loop can pause at the focus step below, so both references are checked again on
        // every round.
        if (!item || !dropdown) co_return;
        const std::string text = item->Find<Label>()->Text();
        item->SetClass("blank", text == Constants::EMPTY_OPTION);
        if (std::ranges::count(restriction->SelectedItems(), text) > 0) {
            item->AddClass("locked");
            item->Add("line")->SetPickable(false);
        }
        // Waiting here delays the rest: if the third of five items is the current one, the last
        // two are marked a frame later.
        if (text == dropdown->Value()) co_await SetFocusRoutine(owner, item);
    }
}
} // namespace

PopupMarkingManipulator::PopupMarkingManipulator(Ref<DropdownField> targetElement,
                                                 ISelectRestriction& selectRestriction)
    : targetElement(targetElement), selectRestriction(selectRestriction), owner(selectRestriction.Owner()) {}

void PopupMarkingManipulator::MarkPopup() {
    if (owner) SetupPopupRoutine(owner, &selectRestriction, targetElement);
}

void GameDropDownManipulator::Attach(Element&) {
    targetElement->On<PointerDownEvent>().Add(this, &GameDropDownManipulator::MarkPopup);
}

void GameDropdownNavigationManipulator::Attach(Element&) {
    targetElement->On<NavigationSubmitEvent>().Add(this, &GameDropdownNavigationManipulator::MarkPopup);
}

void GameDropdown::Read(const Data& data) {
    data.Read("UIDocument", m_UIDocument);
    data.Read("LockedItems", m_LockedItems);
}

void GameDropdown::Start() {
    m_Dropdown = m_UIDocument->Root()->Find<DropdownField>();
    m_Dropdown->AddManipulator<GameDropDownManipulator>(m_Dropdown, *this);
    m_Dropdown->AddManipulator<GameDropdownNavigationManipulator>(m_Dropdown, *this);
}
