/*
 * Turns off the display of one element, found by name when the component starts; if there is none,
 * nothing happens.
 */
#include "game/views/ui_element_disabler.h"

#include "engine/scene/scene_template.h"

REGISTER_COMPONENT(UIElementDisabler);

void UIElementDisabler::Read(const Data& data) {
    data.Read("document", document);
    data.Read("query", query);
}

void UIElementDisabler::Start() {
    if (const Ref<Element> element = document->Root()->Find(query)) element->SetDisplayed(false);
}
