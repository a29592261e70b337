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

bool Button::SetAttribute(std::string_view name, std::string_view value) {
    if (name == "text" || name == "key") return Caption().SetAttribute(name, value);
    return Element::SetAttribute(name, value);
}
