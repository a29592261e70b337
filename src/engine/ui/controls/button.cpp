/*
 * A focusable element that makes its label and its icon on first use, then keeps and updates them.
 */
#include "engine/ui/controls/button.h"

#include "engine/ui/element_registry.h"

REGISTER_ELEMENT(Button);

Button::Button() {
    SetFocusable(true);
}

Label& Button::Caption() {
    if (!caption) caption = Add<Label>("button__label");
    return *caption;
}

void Button::SetIcon(const Sprite& picture) {
    if (!icon) {
        icon = Add<Image>("button__icon");
        // The label may have been made earlier, and the icon has to come before it.
        icon->SendToBack();
    }
    icon->SetPicture(picture);
    icon->SetDisplayed(static_cast<bool>(picture));
}

bool Button::SetAttribute(std::string_view name, std::string_view value) {
    if (name == "text" || name == "key") return Caption().SetAttribute(name, value);
    return Element::SetAttribute(name, value);
}
