/*
 * Leads the player from the info popup to the codes. OpenInfo shows the popup; its link goes on to
 * the redirect question where a web service exists, and to the code window otherwise. Every answer
 * that ends the way passes through RestoreInputAfterModal, which puts the windows away and then
 * raises OnFinished. Whether the code window is open is held only in its "closed" class.
 */
#include "game/secret_files/secret_files_dialogs.h"

#include "engine/ui/controls/button.h"
#include "game/controls/input_manager.h"
#include "game/platform/web_addresses.h"
#include "game/platform/web_service.h"
#include "game/sound/audio_bindings.h"

bool IsGamepadActive() {
    const Ref<InputManager> input = InputManager::Instance();
    return input && input->IsGamepad();
}

InfoModal::InfoModal(Ref<Element> root, Callback onClose, Callback onLink)
    : BaseModal(root, std::move(onLink), std::move(onClose)) {
    // SecretFilesDialogs::Hide adds this class by its literal name, so the two have to stay the
    // same.
    visibilityClassName = "hidden";
    WireButtons(root->Find("InfoPopupLink"), root->Find("InfoOkBtn"));
}

Task<> InfoModal::Show() {
    _root->RemoveClass(visibilityClassName);
    if (IsGamepadActive()) co_await FocusRoutine();
}

WebRedirectModal::WebRedirectModal(Ref<Element> root, Callback onConfirm, Callback onCancel)
    : BaseModal(root, std::move(onConfirm), std::move(onCancel)) {
    WireButtons(root->Find("RedirectConfirmBtn"), root->Find("RedirectCancelBtn"));
}

SecretFilesDialogs::SecretFilesDialogs(Element& root)
    : _infoPopup(root.Find("InfoPopup")),
      _infoModal(_infoPopup, std::bind_front(&SecretFilesDialogs::OnInfoModalClosed, this),
                 std::bind_front(&SecretFilesDialogs::OnInfoLinkActivated, this)),
      _redirectModal(root.Find("RedirectPopup"), std::bind_front(&SecretFilesDialogs::OnRedirectConfirmed, this),
                     std::bind_front(&SecretFilesDialogs::OnRedirectCancelled, this)),
      _codeWindow(root.Find("SecretFilesCode")),
      _codeWindowBackBtn(root.Find("SecretFilesCodeBack")->Find<Button>()) {
    _codeWindowBackBtn->Find<Label>()->Bind({"MainStrings", "general.return"});
    OnActivate(*_codeWindowBackBtn, this, [this](UiEvent& event) {
        // Keeps the press that closes the window from reaching handlers on the elements around the
        // button.
        event.StopPropagation();
        CloseCodeWindow();
    });
    _codeWindowBackBtn->On<PointerEnterEvent>().Add(this, [] { PlaySound(AudioBindings::UI::hoverEvent()); });
    // Everything else that could take the focus lies under the veil.
    _codeWindow->On<NavigationMoveEvent>().Add(this, [](UiEvent& event) { event.PreventDefault(); });
}

bool SecretFilesDialogs::IsOpen() const {
    return _infoModal.IsOpen() || _redirectModal.IsOpen() || !_codeWindow->HasClass("closed");
}

void SecretFilesDialogs::OpenInfo() {
    // Show only removes the class, while Hide and the link also switch the display off, so it has
    // to be switched on again here.
    _infoPopup->SetDisplayed(true);
    _infoModal.Show();
}

void SecretFilesDialogs::Hide() {
    _infoPopup->AddClass("hidden");
    _infoPopup->SetDisplayed(false);
    // Takes off the handler that OpenCodeWindow adds, so that opening the window again does not
    // leave two of them.
    InputManager::Instance()->UI().Cancel().Performed.RemoveAll(this);
    _codeWindow->AddClass("closed");
}

void SecretFilesDialogs::OnInfoModalClosed() {
    PlaySound(AudioBindings::UI::clickBackEvent());
    RestoreInputAfterModal();
}

void SecretFilesDialogs::OnInfoLinkActivated() {
    // The popup makes room for the next dialog. OnFinished is not raised yet, because the way goes
    // on.
    _infoPopup->SetDisplayed(false);
    PlaySound(AudioBindings::UI::clickEvent());
    if (WebServiceProvider::Current()) {
        _redirectModal.Show();
    } else {
        OpenCodeWindow();
    }
}

void SecretFilesDialogs::OnRedirectConfirmed() {
    PlaySound(AudioBindings::UI::clickEvent());
    Guarded([] { WebServiceProvider::Current()->Open(WebAddresses::Codes()); });
    RestoreInputAfterModal();
}

void SecretFilesDialogs::OnRedirectCancelled() {
    PlaySound(AudioBindings::UI::clickBackEvent());
    RestoreInputAfterModal();
}

void SecretFilesDialogs::OpenCodeWindow() {
    _codeWindow->RemoveClass("closed");
    InputManager::Instance()->UI().Cancel().Performed.Add(this, &SecretFilesDialogs::CloseCodeWindow);
    _codeWindowBackBtn->Focus();
}

void SecretFilesDialogs::CloseCodeWindow() {
    // The back button and the Cancel action both lead here. Without this check a call on a closed
    // window would play the sound and raise OnFinished once more.
    if (_codeWindow->HasClass("closed")) return;
    PlaySound(AudioBindings::UI::clickBackEvent());
    RestoreInputAfterModal();
}

void SecretFilesDialogs::RestoreInputAfterModal() {
    // Hidden first, so a listener of OnFinished already finds the code window closed.
    Hide();
    OnFinished();
}
