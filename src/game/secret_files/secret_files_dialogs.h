#pragma once

#include "game/views/base_modal.h"

/// Says what secret files are. Closing it is the cancel answer; its link, which is optional, the confirm answer.
class InfoModal : public BaseModal {
public:
    InfoModal(Ref<Element> root, Callback onClose, Callback onLink);

    /// Takes the focus only from a gamepad.
    Task<> Show() override;
};

/// Asks before the codes page is opened in the browser.
class WebRedirectModal : public BaseModal {
public:
    WebRedirectModal(Ref<Element> root, Callback onConfirm, Callback onCancel);
};

/// The way from the info button to the codes: the info popup, then the browser or, without one, the code window.
class SecretFilesDialogs : public Tracked {
public:
    explicit SecretFilesDialogs(Element& root);

    /// The last dialog has been answered, and the screen may have its input back.
    Event<> OnFinished;

    bool IsOpen() const;
    void OpenInfo();
    /// Puts the info popup and the code window away without an answer.
    void Hide();

private:
    void OnInfoModalClosed();
    void OnInfoLinkActivated();
    void OnRedirectConfirmed();
    void OnRedirectCancelled();
    void OpenCodeWindow();
    void CloseCodeWindow();
    void RestoreInputAfterModal();

    Ref<Element> _infoPopup;
    InfoModal _infoModal;
    WebRedirectModal _redirectModal;
    Ref<Element> _codeWindow;
    Ref<Element> _codeWindowBackBtn;
};

/// False without an input manager.
bool IsGamepadActive();
