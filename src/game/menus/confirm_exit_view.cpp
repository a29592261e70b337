/*
 * Runs the dialog that asks before the game is quit or a level is left. The owner calls Configure
 * to choose the question and then OpenView, and the style stored by Configure later decides what
 * Confirm does. Cancel, and a back press that the bug report doesn't take, only close the dialog.
 * Confirm closes it too, then either saves and quits or hands over to one of the pause view's two
 * exits. Opening and closing also pass the keyboard focus to the dialog and back.
 */
#include "game/menus/confirm_exit_view.h"

#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/scene/scene_template.h"
#include "engine/ui/ui_input.h"
#include "game/controls/input_manager.h"
#include "game/menus/bug_report_system.h"
#include "game/menus/pause_view.h"
#include "game/saving/save_manager.h"
#include "game/sound/audio_bindings.h"
#include "game/views/ui_system.h"

REGISTER_COMPONENT(ConfirmExitView);

void ConfirmExitView::Read(const Data& data) {
    BaseView::Read(data);
    data.Read("pauseView", pauseView);
    data.Read("leaveCaseString", _leaveCaseString);
    data.Read("quitGameString", _quitGameString);
}

void ConfirmExitView::Awake() {
    BaseView::Awake();
    _messageLabel = _root->Find<Label>("InstructionsLabel");
    _confirmButton = WireButton("ConfirmBtn", "gameplay.confirm", &ConfirmExitView::Confirm);
    _cancelButton = WireButton("CancelBtn", "confirm_exit.cancel", &ConfirmExitView::Cancel);
}

void ConfirmExitView::Start() {
    if (const Ref<InputManager> input = InputManager::Instance()) {
        input->UI().Cancel().Performed.Add(this, &ConfirmExitView::OnBack);
    }
}

// Yields null when the holder or the button inside it is missing; OpenView copes with a null
// button.
Ref<Button> ConfirmExitView::WireButton(std::string_view name, std::string textKey, void (ConfirmExitView::*action)()) {
    const Ref<Element> holder = _root->Find(name);
    const Ref<Button> button = holder ? holder->Find<Button>() : nullptr;
    if (!button) return nullptr;

    if (const Ref<Label> label = button->Find<Label>()) label->Bind({"MainStrings", std::move(textKey)});
    OnActivate(*button, this, action);
    button->On<PointerEnterEvent>().Add(this, [] { PlaySound(AudioBindings::Menu::hoverEvent()); });
    return button;
}

void ConfirmExitView::Configure(ConfirmExitStyle style) {
    // Checked before anything is stored, so a rejected value, such as a cast 3, leaves the earlier
    // style and message in place.
    if (style < ConfirmExitStyle::BackToLevelSelect || style > ConfirmExitStyle::QuitApp) {
        throw std::out_of_range("style");
    }
    _style = style;
    _messageLabel->Bind(style == ConfirmExitStyle::QuitApp ? _quitGameString : _leaveCaseString);
}

void ConfirmExitView::OpenView() {
    // A second call while open would record the dialog's own button as the element to give the
    // focus back to.
    if (IsOpen()) return;
    BaseView::OpenView();
    _focusedBefore = UiInput::FocusedElement();
    // Cancel comes first, so a submit press straight after opening declines; Confirm gets the
    // focus only if there is no cancel button.
    if (Element* first = _cancelButton ? _cancelButton : _confirmButton) first->Focus();
}

void ConfirmExitView::CloseView() {
    BaseView::CloseView();
    _closedFrame = Time::Frame();
    // The exchange empties the field, so closing again doesn't pull the focus back a second time.
    if (Element* before = std::exchange(_focusedBefore, nullptr)) before->Focus();
}

bool ConfirmExitView::JustClosed() const {
    return _closedFrame == Time::Frame();
}

void ConfirmExitView::OnBack() {
    // The subscription made in Start also hears back presses while the dialog is closed.
    if (!IsOpen()) return;
    if (const Ref<BugReportSystem> reports = BugReportSystem::Instance(); reports && reports->TryHandleBack()) return;
    Cancel();
}

void ConfirmExitView::Cancel() {
    PlaySound(AudioBindings::Menu::clickEvent());
    CloseView();
}

void ConfirmExitView::Confirm() {
    PlaySound(AudioBindings::Menu::clickEvent());
    CloseView();
    if (_style == ConfirmExitStyle::QuitApp) {
        SaveAndQuit();
        return;
    }
    // The dialog is not on the view stack, so this call is not about the dialog, which has already
    // closed itself above.
    UISystem::Instance()->CloseView();
    (_style == ConfirmExitStyle::BackToLevelSelect ? pauseView->OnLevelSelect : pauseView->OnMainMenu)();
}

Task<> ConfirmExitView::SaveAndQuit() {
    const Task<> saved = SaveManager::Instance()->SaveBeforeQuitAsync();
    // Quitting waits here until the save task has finished.
    co_await saved;
    Application::Quit();
}
