/*
 * Finds or adds a feedback button in the target document, gives it its sounds, and opens a web
 * page when it is activated. An authored address takes precedence over the game's own.
 */
#include "game/views/feedback_button.h"

#include "engine/scene/scene_template.h"
#include "engine/ui/controls/button.h"
#include "game/platform/web_addresses.h"
#include "game/platform/web_service.h"
#include "game/sound/audio_bindings.h"

REGISTER_COMPONENT(FeedbackButton);

void FeedbackButton::Read(const Data& data) {
    data.Read("template", buttonTemplate);
    data.Read("targetDocument", targetDocument);
    data.Read("appUrl", appUrl);
}

void FeedbackButton::OnEnable() {
    const Ref<Element> root = targetDocument->Root();
    // Enabling can happen more than once; the kept copy prevents a second button. This precedes
    // the search below, because the button may come from the template.
    if (buttonTemplate && !copy) copy = buttonTemplate.Instantiate(*root);

    const Ref<Element> button = root->Find("FeedbackBtn");
    OnActivate(*button, this, &FeedbackButton::OnClick);
    button->On<PointerEnterEvent>().Add(this, &FeedbackButton::OnHover);
}

void FeedbackButton::OnClick() {
    PlaySound(AudioBindings::UI::clickEvent());
    BrowserWebService::OpenInBrowser(appUrl.empty() ? WebAddresses::Feedback() : appUrl);
}

void FeedbackButton::OnHover() {
    PlaySound(AudioBindings::UI::hoverEvent());
}
