#pragma once

#include "engine/ui/label.h"

/// One text out of a list, which a press or a submit opens as a popup; it sends ChangeEvent<std::string>.
class DropdownField : public Element {
public:
    /// The label that shows the value.
    static constexpr std::string_view TEXT_CLASS = "dropdown__text";
    /// The popup, a child of the panel, and its focusable items, each of which holds a label.
    static constexpr std::string_view MENU_CLASS = "dropdown-menu";
    static constexpr std::string_view ITEM_CLASS = "dropdown-menu__item";

    DropdownField();
    std::string_view TypeName() const override { return "DropdownField"; }

    const std::vector<std::string>& Choices() const { return choices; }
    /// Leaves the value as it is.
    void SetChoices(std::vector<std::string> newChoices);

    const std::string& Value() const { return value; }
    /// It need not be a choice. Notifies only of a real change.
    void SetValue(std::string newValue);
    void SetValueWithoutNotify(std::string newValue);
    /// -1 when the value is not among the choices.
    int Index() const;
    /// Notifies like SetValue. An index outside the choices does nothing.
    void SetIndex(int index);

    /// The open popup, or none. Input actions are raised before interface events, so a screen's Cancel
    /// handler still finds the popup that the same press is about to close.
    Ref<Element> Menu() const { return menu; }
    /// A navigation cancel sent to the field does this too.
    void CloseMenu();

private:
    void OpenMenu();

    Ref<Label> label;
    Ref<Element> menu;
    std::vector<std::string> choices;
    std::string value;
};
