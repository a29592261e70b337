/*
 * Runs the menu that lies over a level. Opening starts a routine that asks for the UI input map,
 * focuses the resume button, shows the bug report button and, half a second later, starts
 * listening to the pause and cancel inputs. CloseView stops that routine and undoes its work,
 * wherever it had got to. Resuming closes the menu and then raises OnResume, while the three
 * leaving buttons only configure and open the confirmation view.
 */
#include "game/menus/pause_view.h"

#include "engine/scene/scene_template.h"
#include "game/controls/input_manager.h"
#include "game/menus/bug_report_system.h"
#include "game/sound/audio_bindings.h"
#include "game/views/ui_system.h"

REGISTER_COMPONENT(PauseView);

namespace {
constexpr float ARMING_SECONDS = 0.5f;
} // namespace

void PauseView::Read(const Data& data) {
    BaseView::Read(data);
    data.Read("confirmExitView", _confirmExitView);
}

void PauseView::Awake() {
    BaseView::Awake();
    using enum ConfirmExitStyle;
    _resumeButton = WireButton("ResumeButton", [this] { Resume(); });
    _mainMenuButton = WireButton("MainMenuButton", [this] { AskToLeave(BackToMainMenu); });
    _levelSelectButton = WireButton("LevelSelectButton", [this] { AskToLeave(BackToLevelSelect); });
    _optionsButton = WireButton("OptionsButton", [this] { OnOptions(); });
    _quitButton = WireButton("QuitButton", [this] { AskToLeave(QuitApp); });
}

Ref<Button> PauseView::WireButton(std::string_view name, std::function<void()> action) {
    const auto press = [this, action] {
        // The focus can stray here from the question, whose answer expects this menu on top of the stack.
        if (_confirmExitView && _confirmExitView->IsOpen()) return;
        PlaySound(AudioBindings::Pause::clickEvent());
        action();
    };
    const Ref<Button> button = _root->Find<Button>(name);
    button->On<ClickEvent>().Add(this, press);
    // Submit goes to whichever button has the focus, so it counts only while the menu is open.
    button->On<NavigationSubmitEvent>().Add(this, [this, press] {
        if (IsOpen()) press();
    });
    button->On<PointerEnterEvent>().Add(this, [] { PlaySound(AudioBindings::UI::hoverEvent()); });
    return button;
}

void PauseView::ShowLevelSelectButton() {
    _levelSelectButton->SetDisplayed(true);
}

void PauseView::HideLevelSelectButton() {
    _levelSelectButton->SetDisplayed(false);
}

void PauseView::OpenView() {
    BaseView::OpenView();
    _openRoutine.Stop();
    _openRoutine = OpenRoutine();
}

Task<> PauseView::OpenRoutine() {
    co_await InputManager::Instance()->RequestInput(CurrentActionMap::UI);
    co_await NextFrame();
    _resumeButton->Focus();
    if (const Ref<BugReportSystem> bugReport = BugReportSystem::Instance()) bugReport->Show();

    // A pause or cancel press in this half second goes unheard, so one that follows close on the
    // opening does not shut the menu again.
    co_await Seconds(ARMING_SECONDS);
    ListenToInput();
}

void PauseView::CloseView() {
    BaseView::CloseView();
    // Left running, it would show the report button over the level and listen to input there.
    _openRoutine.Stop();
    if (const Ref<BugReportSystem> bugReport = BugReportSystem::Instance()) bugReport->Hide();
    // A button that kept the focus would go on receiving submit presses after the menu has gone.
    for (Button* button : {_resumeButton, _mainMenuButton, _levelSelectButton, _optionsButton, _quitButton}) {
        button->Blur();
    }
    // This also runs when the routine was stopped before ListenToInput, and a second time when an
    // input press did the resuming.
    IgnoreInput();
}

void PauseView::ListenToInput() {
    InputManager& input = *InputManager::Instance();
    input.UI().Pause().Performed.Add(this, &PauseView::OnResumeInputPerformed);
    input.UI().Cancel().Performed.Add(this, &PauseView::OnResumeInputPerformed);
    input.OnInputChanged.Add(this, &PauseView::OnInputChanged);
}

void PauseView::IgnoreInput() {
    InputManager& input = *InputManager::Instance();
    input.UI().Pause().Performed.RemoveAll(this);
    input.UI().Cancel().Performed.RemoveAll(this);
    input.OnInputChanged.RemoveAll(this);
}

void PauseView::OnResumeInputPerformed() {
    // IsConfirmingExit also covers a question that has just closed: the cancel press that
    // dismissed it would otherwise resume the level as well.
    if (!IsOpen() || IsConfirmingExit()) return;
    const Ref<BugReportSystem> bugReport = BugReportSystem::Instance();
    // The bug report gets the press first, and true means that it has used it up.
    if (bugReport && bugReport->TryHandleBack()) return;

    // The handlers go before the menu closes, so pause and cancel arriving together resume the
    // level once.
    IgnoreInput();
    PlaySound(AudioBindings::Pause::clickEvent());
    Resume();
}

void PauseView::OnInputChanged(bool isGamepad) {
    // A dialog over the menu keeps the focus, or the next press would act on the button beneath it.
    const Ref<BugReportSystem> bugReport = BugReportSystem::Instance();
    // Only a change to the gamepad moves the focus, since a gamepad needs a focused button to
    // start from.
    if (isGamepad && !IsConfirmingExit() && !(bugReport && bugReport->IsCodeWindowOpen())) _resumeButton->Focus();
}

bool PauseView::IsConfirmingExit() const {
    return _confirmExitView && (_confirmExitView->IsOpen() || _confirmExitView->JustClosed());
}

void PauseView::Resume() {
    UISystem::Instance()->CloseView();
    OnResume();
}

void PauseView::AskToLeave(ConfirmExitStyle style) {
    // The style is set before the question opens, so it never shows with the previous one.
    _confirmExitView->Configure(style);
    _confirmExitView->OpenView();
}
