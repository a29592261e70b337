#include "game/hud/gameplay_modals.h"

#include "game/controls/input_manager.h"

GameplayModal::GameplayModal(Ref<Element> root, Callback onConfirm, Callback onCancel, std::string_view okButton,
                             std::string_view cancelButton)
    : BaseModal(root, std::move(onConfirm), std::move(onCancel)) {
    const auto wire = [this](std::string_view name, void (BaseModal::*answer)()) {
        const Ref<Element> button = _root->Find(name);
        button->On<ClickEvent>().Add(this, answer);
        button->On<PointerEnterEvent>().Add(this, &BaseModal::OnButtonHover);
        return button;
    };
    _okButton = wire(okButton, &BaseModal::OnConfirm);
    if (!cancelButton.empty()) _cancelButton = wire(cancelButton, &BaseModal::OnCancel);
}

RestartTableModal::RestartTableModal(Ref<Element> root, Callback onConfirm, Callback onCancel)
    : GameplayModal(root, std::move(onConfirm), std::move(onCancel), "RestartOkBtn", "RestartCancelBtn") {
    visibilityClassName = "hidden";
}

ErrorTableModal::ErrorTableModal(Ref<Element> root, Callback onConfirm, Callback onCancel)
    : GameplayModal(root, std::move(onConfirm), std::move(onCancel), "ErrorOkBtn", ""),
      _incorrectAnswersText(root->Find("ErrorPopup")->Find<Label>()) {
    visibilityClassName = "hidden";
}

void ErrorTableModal::SetIncorrectAnswers(int incorrectCount) {
    _incorrectAnswersText->Bind(LocalizedString("MainStrings", "gameplay.wrong_answers").With("0", incorrectCount));
}

CluesCollectedModal::CluesCollectedModal(Ref<Element> root, Callback onConfirm, Callback onCancel)
    : GameplayModal(root, std::move(onConfirm), std::move(onCancel), "YesBtn", "NoBtn") {}

Task<> CluesCollectedModal::Show() {
    co_await BaseModal::Show();
    if (IsOpen()) co_await InputManager::Instance()->RequestInput(CurrentActionMap::UI);
}
