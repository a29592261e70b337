/*
 * Looks up the text of the element under the pointer at each move and shows or hides the tooltip
 * accordingly; pressing or leaving hides it. Awake builds the tooltip that the handlers need, and
 * OnEnable and OnDisable attach and detach them as a pair.
 */
#include "game/secret_files/secret_files_tooltip_controller.h"

#include "engine/scene/scene_template.h"

REGISTER_COMPONENT(SecretFilesTooltipController);

void SecretFilesTooltipController::Read(const Data& data) {
    data.Read("targetDocument", targetDocument);
    data.Read("offset", offset);
}

void SecretFilesTooltipController::Awake() {
    _root = targetDocument->Root();
    _tooltip.emplace(*_root, "CollectionTooltip", "TooltipTitle", "TooltipText");
}

void SecretFilesTooltipController::OnEnable() {
    _root->On<PointerMoveEvent>().Add(this, &SecretFilesTooltipController::OnPointerMove);
    _root->On<PointerDownEvent>().Add(this, &SecretFilesTooltipController::HideTooltip);
    _root->On<PointerLeaveEvent>().Add(this, &SecretFilesTooltipController::HideTooltip);
}

void SecretFilesTooltipController::OnDisable() {
    if (!_root) return;
    _root->On<PointerMoveEvent>().RemoveAll(this);
    _root->On<PointerDownEvent>().RemoveAll(this);
    _root->On<PointerLeaveEvent>().RemoveAll(this);
}

void SecretFilesTooltipController::OnPointerMove(PointerMoveEvent& event) {
    // The pointer form of any_cast gives null, not an exception, when UserData is empty or holds
    // another type.
    const auto* tooltip = std::any_cast<LocalizedString>(&event.Target->UserData);
    const std::string text = tooltip ? tooltip->Text() : "";
    if (text.empty()) return HideTooltip();
    ShowTooltip(text, event.Position + offset);
}
