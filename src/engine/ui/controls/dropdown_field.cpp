/*
 * Shows the chosen text in a field and lets the user pick another from a popup list. OpenMenu adds
 * the popup to the panel, outside the field, and the two refer to each other: the field through
 * `menu`, the popup through `field`. Focus decides how long the popup lives: Open moves it to an
 * item, and a waiting routine closes the menu once focus has left. Picking an item closes the menu
 * and then sets the value, which sends a ChangeEvent.
 */
#include "engine/ui/controls/dropdown_field.h"

#include <algorithm>

#include "engine/core/index_of.h"
#include "engine/core/task.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/element_registry.h"
#include "engine/ui/ui_document.h"
#include "engine/ui/ui_input.h"

REGISTER_ELEMENT(DropdownField);

namespace {
constexpr float SCREEN_MARGIN = 12;

/// The popup: a list beside its field, on a backdrop that covers the panel and takes any other press.
class DropdownMenu : public Element {
public:
    // The menu must be in a panel by now, because the list's greatest height comes from the
    // panel's layout.
    void Open(DropdownField& owner) {
        field = &owner;
        list = Add<ScrollView>("dropdown-menu__list");
        list->SetStyle(Style::MinWidth, Px(field->WorldBound().Width));
        list->SetStyle(Style::MaxHeight, Px(GetPanel()->Layout().Height - 2 * SCREEN_MARGIN));
        for (const std::string& choice : field->Choices()) AddItem(choice);

        // Position depends on the sizes of both the list and the backdrop, so a change of either
        // places the list again.
        list->On<GeometryChangedEvent>().Add(this, &DropdownMenu::Place);
        On<GeometryChangedEvent>().Add(this, &DropdownMenu::Place);
        On<NavigationMoveEvent>().Add(this, &DropdownMenu::OnNavigationMove);
        On<NavigationCancelEvent>().Add(this, [this] { field->CloseMenu(); });
        On<PointerDownEvent>().Add(this, [this](PointerDownEvent& event) {
            // A press on something inside the list has another target and must not close the menu.
            if (event.Target == this) field->CloseMenu();
        });

        // A negative index falls back to the first item. There is one, as OpenMenu does not open a
        // menu without choices.
        Items()[std::max(0, field->Index())]->Focus();
        // Started after the focus has moved in; before that, the menu would count as abandoned at
        // once.
        CloseWhenAbandoned();
    }

private:
    const std::vector<Element*>& Items() const { return list->ContentContainer().Children(); }

    void AddItem(const std::string& choice) {
        const Ref<Element> item = list->ContentContainer().Add(DropdownField::ITEM_CLASS);
        item->SetClass("dropdown-menu__item--current", choice == field->Value());
        item->SetFocusable(true);
        item->Add<Label>("dropdown-menu__label")->SetText(choice);
        OnActivate(*item, this, [this, choice] {
            // Closed first, so that handlers of the change find the field without an open menu.
            field->CloseMenu();
            field->SetValue(choice);
        });
    }

    /// Below the field, or else above it, or else wherever it fits.
    void Place() {
        if (!field) return;
        const Rect anchor = field->WorldBound();
        const Vec2 size = list->Layout().Size();
        // The furthest corner at which the list still fits. In a panel 720 high, a list of 200
        // gives 508: a field from 600 to 640 ends below that, so the list goes above it, at 400.
        const Vec2 limit = Layout().Size() - size - SCREEN_MARGIN;
        const bool goesAbove = anchor.YMax() > limit.y && anchor.Y - size.y >= SCREEN_MARGIN;
        const Vec2 wanted{anchor.X, goesAbove ? anchor.Y - size.y : anchor.YMax()};
        // The margin at the left and top wins over the limit, so a list too large for the panel
        // still shows its beginning.
        list->SetTranslate({std::max(SCREEN_MARGIN, std::min(wanted.x, limit.x)),
                            std::max(SCREEN_MARGIN, std::min(wanted.y, limit.y))});
        AddClass("dropdown-menu--placed");
        if (const Ref<Element> focused = UiInput::FocusedElement(); Contains(focused)) list->ScrollTo(*focused);
    }

    void OnNavigationMove(NavigationMoveEvent& event) {
        using enum NavigationDirection;
        event.PreventDefault();
        if (event.Direction == Left || event.Direction == Right) return;

        const auto count = std::ssize(Items());
        const auto index = std::ranges::find(Items(), event.Target.Get()) - Items().begin();
        const int step = event.Direction == Down || event.Direction == Next ? 1 : -1;
        // Wraps round: of 5 items, down from 4 gives 0 and up from 0 gives 4. Adding `count` keeps
        // the sum from going negative, where % would give a negative index.
        Items()[(index + step + count) % count]->Focus();
    }

    Task<> CloseWhenAbandoned() {
        co_await Until([this] {
            return !field || !field->IsShown() || !field->IsEnabledInHierarchy() ||
                   !Contains(UiInput::FocusedElement());
        });
        // With the field gone there is nothing left to call CloseMenu on, so the menu removes
        // itself.
        if (!field) {
            Remove();
        } else if (field->Menu() == this) {
            // Reached only while this is still the field's menu; OpenMenu may have replaced it
            // already, and the new one must stay open.
            field->CloseMenu();
        }
    }

    Ref<DropdownField> field;
    Ref<ScrollView> list;
};
} // namespace

DropdownField::DropdownField() : label(Add<Label>(TEXT_CLASS)) {
    SetFocusable(true);
    Add("dropdown__arrow");

    On<PointerDownEvent>().Add(this, [this](PointerDownEvent& event) {
        if (event.Button == 0) OpenMenu();
    });
    On<NavigationSubmitEvent>().Add(this, &DropdownField::OpenMenu);
    On<NavigationCancelEvent>().Add(this, &DropdownField::CloseMenu);
}

void DropdownField::SetChoices(std::vector<std::string> newChoices) {
    if (choices == newChoices) return;
    // The open menu's items were made from the old choices. The value stays, even if the new
    // choices lack it.
    CloseMenu();
    choices = std::move(newChoices);
}

void DropdownField::SetValue(std::string newValue) {
    if (newValue == value) return;
    ChangeEvent<std::string> change;
    change.PreviousValue = value;
    change.NewValue = newValue;
    SetValueWithoutNotify(std::move(newValue));
    // Sent last, so that a handler that asks the field already gets the new value.
    Send(change);
}

void DropdownField::SetValueWithoutNotify(std::string newValue) {
    value = std::move(newValue);
    label->SetText(value);
}

int DropdownField::Index() const {
    return IndexOf(choices, value);
}

void DropdownField::SetIndex(int index) {
    if (index >= 0 && index < std::ssize(choices)) SetValue(choices[index]);
}

void DropdownField::OpenMenu() {
    // A menu that the focus has left is abandoned, though its routine closes it only later in the frame: a press
    // that came after the one that left it opens the menu anew, as it would a frame later.
    if (menu && !menu->Contains(UiInput::FocusedElement())) CloseMenu();
    if (menu || choices.empty() || !GetPanel()) return;
    const Ref<DropdownMenu> popup = GetPanel()->Add<DropdownMenu>(MENU_CLASS);
    // Set before Open, because CloseMenu does nothing while `menu` is empty.
    menu = popup;
    AddClass("dropdown--open");
    popup->Open(*this);
}

void DropdownField::CloseMenu() {
    // Cleared before anything else, so a further call made while focus moves or the popup goes
    // returns at once.
    const Ref<Element> popup = std::exchange(menu, nullptr);
    if (!popup) return;
    RemoveClass("dropdown--open");
    // Focus returns to the field only if the menu still had it; if the user has moved on, it stays
    // there. This has to be asked before the popup is removed.
    if (popup->Contains(UiInput::FocusedElement())) Focus();
    popup->Remove();
}
