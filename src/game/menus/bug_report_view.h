#pragma once

#include <cstdint>
#include <optional>

#include "engine/ui/controls/button.h"
#include "game/views/base_modal.h"
#include "game/views/base_view.h"

/// Asks before the bug report form opens in the browser.
class BugReportModal : public BaseModal {
public:
    BugReportModal(Ref<Element> root, Callback onConfirm, Callback onCancel);
};

/// The report button, with the confirmation and the code window that it may lead to.
class BugReportView : public BaseView {
public:
    /// A report was requested.
    Event<> BugReportClickCallback;
    /// The player agreed to open the web form.
    Event<> BugReportConfirmCallback;

    void OpenView() override;
    void CloseView() override;

    Task<> ShowWebBugReportModal();
    void ShowCodeBugReportWindow();
    /// True while a request is under way. It closes the code window; the confirmation hears its own cancel.
    bool TryCloseActiveReport();
    bool IsCodeWindowOpen() const;

protected:
    void Awake() override;

private:
    void OnRequestBugInput();
    void OnCloseCodeWindowInput();
    void CloseCodeWindow();
    void OnConfirm();
    void BeginRequest();
    void EndRequest();

    Ref<Button> _bugReportButton;
    std::optional<BugReportModal> _webBugReportModal;
    Ref<Element> _codeBugReportWindow;
    Ref<Button> _closeCodeBugReportWindowButton;
    Ref<Element> _focusedBefore;
    std::int64_t _codeWindowClosedFrame = -1;
    bool _isRequestingBug = false;
};
