/*
 * Shows the report button and the two dialogs that a request can lead to. The click and the
 * shortcut only raise an event, and the listener answers by showing one of the dialogs. Both
 * dialogs start with BeginRequest, which remembers the focus; confirming, cancelling and closing
 * the code window end in EndRequest, which gives it back.
 */
#include "game/menus/bug_report_view.h"

#include "engine/core/clock.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/ui_input.h"
#include "game/controls/input_manager.h"

REGISTER_COMPONENT(BugReportView);

namespace {
Ref<Button> CaptionedButton(Element& root, std::string_view name, std::string textKey) {
    const Ref<Button> button = root.Find(name)->Find<Button>();
    button->Find<Label>()->Bind({"MainStrings", std::move(textKey)});
    return button;
}
} // namespace

BugReportModal::BugReportModal(Ref<Element> root, Callback onConfirm, Callback onCancel)
    : BaseModal(root, std::move(onConfirm), std::move(onCancel)) {
    WireButtons(CaptionedButton(*root, "ConfirmBtn", "gameplay.confirm"),
                CaptionedButton(*root, "CancelBtn", "confirm_exit.cancel"));
}

void BugReportView::Awake() {
    BaseView::Awake();
    _bugReportButton = _root->Find<Button>("ReportBugBtn");
    _bugReportButton->On<ClickEvent>().Add(this, [this] { BugReportClickCallback(); });

    // The modal needs its element from the start, so it sits in an optional and is built once the
    // element can be looked up.
    _webBugReportModal.emplace(
        _root->Find("WebBugReportPopup"), [this] { OnConfirm(); }, [this] { EndRequest(); });

    _codeBugReportWindow = _root->Find("BugReportCode");
    _closeCodeBugReportWindowButton = CaptionedButton(*_root, "BugReportBack", "general.return");
    OnActivate(*_closeCodeBugReportWindowButton, this, &BugReportView::CloseCodeWindow);
}

void BugReportView::OpenView() {
    BaseView::OpenView();
    SetupUiScale(StoredUiScale()); // the view stack, which rescales the others, does not know this view
    _bugReportButton->RemoveClass("hidden");
    // The CloseTable action serves as the report button's shortcut while this view is open.
    InputManager::Instance()->UI().CloseTable().Performed.Add(this, &BugReportView::OnRequestBugInput);
}

void BugReportView::CloseView() {
    // A request that was left under way would take every back press of the next menu.
    if (IsCodeWindowOpen()) CloseCodeWindow();
    if (_webBugReportModal->IsOpen()) _webBugReportModal->OnCancel();

    BaseView::CloseView();
    _bugReportButton->AddClass("hidden");
    if (const auto input = InputManager::Instance()) input->UI().CloseTable().Performed.RemoveAll(this);
}

Task<> BugReportView::ShowWebBugReportModal() {
    BeginRequest();
    co_await _webBugReportModal->Show();
}

void BugReportView::ShowCodeBugReportWindow() {
    // Must come before the focus moves below, or the return button would be remembered as the
    // element to go back to.
    BeginRequest();
    _codeBugReportWindow->RemoveClass("closed");
    _closeCodeBugReportWindowButton->Focus();
    InputManager::Instance()->UI().No().Performed.Add(this, &BugReportView::OnCloseCodeWindowInput);
}

// If No is heard first, it closes the window and ends the request, and a back press of the same
// frame must still count as taken. With the window closed in frame 500, a press in frame 500 gives
// true and one in 501 gives false.
bool BugReportView::TryCloseActiveReport() {
    // On a gamepad, No and Cancel are the same button, and either may be heard first.
    if (!_isRequestingBug) return _codeWindowClosedFrame == Time::Frame();
    if (IsCodeWindowOpen()) CloseCodeWindow();
    return true;
}

bool BugReportView::IsCodeWindowOpen() const {
    return !_codeBugReportWindow->HasClass("closed");
}

void BugReportView::OnRequestBugInput() {
    // A second request would overwrite the remembered focus with an element of the open dialog.
    if (!_isRequestingBug) BugReportClickCallback();
}

void BugReportView::OnCloseCodeWindowInput() {
    if (_isRequestingBug) CloseCodeWindow();
}

void BugReportView::CloseCodeWindow() {
    // Each showing of the window adds this handler, so each closing has to remove it.
    if (const auto input = InputManager::Instance()) input->UI().No().Performed.RemoveAll(this);
    _codeBugReportWindow->AddClass("closed");
    _codeWindowClosedFrame = Time::Frame();
    EndRequest();
}

void BugReportView::OnConfirm() {
    BugReportConfirmCallback();
    EndRequest();
}

void BugReportView::BeginRequest() {
    _isRequestingBug = true;
    _focusedBefore = UiInput::FocusedElement();
}

void BugReportView::EndRequest() {
    _isRequestingBug = false;
    // There is nothing to return to if no element had the focus when the request began.
    if (_focusedBefore) _focusedBefore->Focus();
}
