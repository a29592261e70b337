#pragma once

#include "engine/ui/controls/dropdown_field.h"
#include "engine/ui/ui_document.h"
#include "game/views/select_restriction.h"

/// Strikes through the choices of a dropdown's popup that are in use, and focuses the current one.
class PopupMarkingManipulator : public Manipulator {
public:
    PopupMarkingManipulator(Ref<DropdownField> targetElement, ISelectRestriction& selectRestriction);

protected:
    void MarkPopup();

    Ref<DropdownField> targetElement;

private:
    ISelectRestriction& selectRestriction;
    Ref<Component> owner;
};

/// For a popup that a press opens.
class GameDropDownManipulator : public PopupMarkingManipulator {
public:
    using PopupMarkingManipulator::PopupMarkingManipulator;

protected:
    void Attach(Element& target) override;
};

/// For a popup that a navigation submit opens.
class GameDropdownNavigationManipulator : public PopupMarkingManipulator {
public:
    using PopupMarkingManipulator::PopupMarkingManipulator;

protected:
    void Attach(Element& target) override;
};

/// Marks an authored list of texts in the first dropdown of a document. Authored: "UIDocument", "LockedItems".
class GameDropdown : public Component, public ISelectRestriction {
public:
    const std::vector<std::string>& SelectedItems() const override { return m_LockedItems; }
    Ref<Component> Owner() override { return this; }

    void Read(const Data& data) override;

protected:
    void Start() override;

private:
    Ref<UiDocument> m_UIDocument;
    std::vector<std::string> m_LockedItems;
    Ref<DropdownField> m_Dropdown;
};
