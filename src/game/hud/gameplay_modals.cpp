/*
 * Builds three dialogs on BaseModal: each passes its callbacks to the base and wires the buttons
 * it finds by name.
 */
#include "game/hud/gameplay_modals.h"

#include "game/controls/input_manager.h"

RestartTableModal::RestartTableModal(Ref<Element> root, Callback onConfirm, Callback onCancel)
    : BaseModal(root, std::move(onConfirm), std::move(onCancel)) {
    WireButtons(root->Find("RestartOkBtn"), root->Find("RestartCancelBtn"));
    visibilityClassName = "hidden";
}

ErrorTableModal::ErrorTableModal(Ref<Element> root, Callback onConfirm, Callback onCancel)
    : BaseModal(root, std::move(onConfirm), std::move(onCancel)),
      _incorrectAnswersText(root->Find("ErrorPopup")->Find<Label>()) {
    WireButtons(root->Find("ErrorOkBtn"));
    visibilityClassName = "hidden";
}

void ErrorTableModal::SetIncorrectAnswers(int incorrectCount) {
    // The count fills placeholder "0" of the localized text.
    _incorrectAnswersText->Bind(LocalizedString("MainStrings", "gameplay.wrong_answers").With("0", incorrectCount));
}

CluesCollectedModal::CluesCollectedModal(Ref<Element> root, Callback onConfirm, Callback onCancel)
    : BaseModal(root, std::move(onConfirm), std::move(onCancel)) {
    WireButtons(root->Find("YesBtn"), root->Find("NoBtn"));
}

Task<> CluesCollectedModal::Show() {
    co_await BaseModal::Show();
    // The dialog may have been closed while the base was showing it. Asking for the UI map then
    // would override the map that its answer had asked for.
    if (IsOpen()) co_await InputManager::Instance()->RequestInput(CurrentActionMap::UI);
}
