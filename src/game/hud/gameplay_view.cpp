/*
 * Switches the level's screen between exploring and the solution table, and decides which presses
 * count. The container's classes hold the state: "hidden" means the table is closed, "inactive"
 * that the whole view is put away. CanClose, canPause and coveredUntilFrame hold presses back
 * while a dialog or another view is up. Buttons and shortcuts end in the same handlers, which
 * drive the panels and raise the view's events. Work on focus waits a frame in small routines that
 * nobody awaits.
 */
#include "game/hud/gameplay_view.h"

#include <limits>

#include "engine/core/clock.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/controls/button.h"
#include "game/controls/input_manager.h"
#include "game/hud/clue_panel.h"
#include "game/hud/gameplay_modals.h"
#include "game/hud/hint_panel.h"
#include "game/hud/missions_side_rule.h"
#include "game/hud/panel_helpers.h"
#include "game/hud/suspect_lineup.h"
#include "game/hud/table_panel.h"
#include "game/hud/tutorial_system.h"
#include "game/puzzle/flag_system.h"
#include "game/puzzle/level_model.h"
#include "game/saving/lasting_flags.h"
#include "game/sound/audio_bindings.h"

REGISTER_COMPONENT(GameplayView);

// Both are defined here because the panels held by unique_ptr are only forward-declared in the
// header, and deleting an incomplete type would not compile.
GameplayView::GameplayView() = default;
GameplayView::~GameplayView() = default;

void GameplayView::Read(const Data& data) {
    BaseView::Read(data);
    data.Read("enableMissionsReposition", enableMissionsReposition);
}

void GameplayView::Start() {
    // The panels come first: the wiring below uses pauseButton and restartButton, which are looked
    // up there, and the handlers use the panels.
    CreatePanels();
    RegisterButtons();
    RegisterActions();
    InputManager::Instance()->OnInputChanged.Add(this, &GameplayView::OnInputChanged);
    // The event reports changes only, so the device already in use is applied by hand.
    OnInputChanged(InputManager::Instance()->IsGamepad());
    if (enableMissionsReposition) _root->AddManipulator<MissionsSideRule>();
}

void GameplayView::CreatePanels() {
    container = _root->Find("Container");
    pauseButton = _root->Find("PauseButton");
    tableButton = _root->Find("SolutionTableBtn");
    restartButton = _root->Find("RestartButton");
    table = std::make_unique<TablePanel>(*this);
    clues = std::make_unique<CluePanel>(*this);
    autoSort = std::make_unique<AutoSortToggle>(*this);
    hints = std::make_unique<HintPanel>(*this);
    suspects = std::make_unique<SuspectLineup>(_root);
    // Lets the hint button follow whether the table is full.
    table->OnFillChecked.Add(hints.get(), &HintPanel::OnFillChecked);

    const auto call = [this](void (GameplayView::*handler)()) { return std::bind_front(handler, this); };
    _restartTableModal = std::make_unique<RestartTableModal>(_root->Find("RestartConfirmation"),
                                                             call(&GameplayView::OnRestartOKButtonClicked),
                                                             call(&GameplayView::OnRestartCancelButtonClicked));
    // This dialog has a single button, so both callbacks are the same: however it ends, CanClose
    // is set back to true.
    _errorTableModal = std::make_unique<ErrorTableModal>(
        _root->Find("ErrorPopup"), call(&GameplayView::OnErrorOkClicked), call(&GameplayView::OnErrorOkClicked));
    _cluesCollectedModal = std::make_unique<CluesCollectedModal>(
        _root->Find("CluesCollected"), call(&GameplayView::OnCluesCollectedOKButtonClicked),
        call(&GameplayView::OnCluesCollectedCancelButtonClicked));
    // Sets the starting state whatever the layout says. It needs `container`, without which
    // SetContainerClass does nothing.
    CloseTable();
}

// A click picked before a view opened over the screen in the same frame, such as the pause menu when the window goes
// to the background, is not meant for this screen: the table's button would hand the controls back to the scene.
void GameplayView::RegisterButtons() {
    const auto unlessCovered = [this](void (GameplayView::*handler)()) {
        return [this, handler] {
            if (!IsCovered()) (this->*handler)();
        };
    };
    const auto wire = [&](std::string_view name, void (GameplayView::*handler)()) {
        OnActivate(*_root->Find(name), this, unlessCovered(handler));
        AddHoverSound(*_root->Find(name));
    };
    wire("SolutionTableBtn", &GameplayView::OnTableButtonClicked);
    wire("CluesBtn", &GameplayView::OnTableButtonClicked);
    wire("RestartButton", &GameplayView::OnRestartButtonClicked);
    // Wired apart from the others because it has a hover sound of its own.
    OnActivate(*pauseButton, this, unlessCovered(&GameplayView::OnPauseButtonClicked));
    pauseButton->On<PointerEnterEvent>().Add(this, [] { PlaySound(AudioBindings::Pause::hoverEvent()); });
}

void GameplayView::RegisterActions() {
    const auto gameplay = InputManager::Instance()->Gameplay();
    gameplay.OpenTable().Performed.Add(this, &GameplayView::OnOpenTablePerformed);
    gameplay.Pause().Performed.Add(this, &GameplayView::OnPausePerformed);

    // The shortcuts of the table's buttons: each acts only as a press of its button could.
    const auto ui = InputManager::Instance()->UI();
    ui.CloseTable().Performed.Add(this, &GameplayView::OnCloseTablePerformed);
    ui.Cancel().Performed.Add(this, &GameplayView::OnCancelPerformed);
    ui.Restart().Performed.Add(this, &GameplayView::OnRestartPerformed);
    ui.Hint().Performed.Add(this, [this, button = _root->Find("HintButton")] {
        if (CanPress(*button) && !IsInteracting()) hints->OnHintButtonClicked();
    });
    // Unlike the hint and paging buttons, the toggle may be absent from the layout, hence the null
    // check.
    ui.ToggleAutoSort().Performed.Add(this, [this, toggle = _root->Find("AutoSortToggle")] {
        if (toggle && CanPress(*toggle)) autoSort->ToggleAutoSort();
    });
    // The sign of the axis picks the direction and 0 turns no page. Each direction also needs its
    // own button to be pressable, so the shortcut stops where the button does.
    ui.Tab().Performed.Add(this, [this, next = _root->Find("NextButton"),
                                  previous = _root->Find("PreviousButton")](const CallbackContext& tab) {
        if (tab.Axis() > 0 && CanPress(*next)) clues->NextPage();
        if (tab.Axis() < 0 && CanPress(*previous)) clues->PreviousPage();
    });
}

void GameplayView::LoadViewData(const LevelModel& level, bool unlockedRows) {
    hints->LoadHintInfo(level);
    for (Label* title : _root->FindAll<Label>("CurrentStage")) title->Bind(level.DisplayName());
    pauseButton->SetDisplayed(true);
    container->RemoveClass("solved");
    // Undoes what UnlockSuspects did to the focusables of a solved level. The base version is
    // called so that coveredUntilFrame stays as it is and no focus is requested yet.
    BaseView::RestoreFocusables();
    table->Load(level, unlockedRows);
    suspects->LoadPortraits(level);
    suspects->UpdatePolaroidNames(level);
    // A table with fewer columns has larger letters.
    BaseView::SetupUiScale(StoredUiScale());
}

void GameplayView::SetupUiScale(int desiredScaleClass) {
    BaseView::SetupUiScale(desiredScaleClass);
    // The panel does not exist until CreatePanels has run. Any change of scale goes back to the
    // first page.
    if (clues) clues->ShowCluesPage(1);
}

// The pause menu can lie over an open table, and its presses are not meant for the table: not even its last one.

void GameplayView::SuppressFocusables() {
    BaseView::SuppressFocusables();
    // The largest frame number keeps IsCovered true until RestoreFocusables lowers it.
    coveredUntilFrame = std::numeric_limits<std::int64_t>::max();
}

void GameplayView::RestoreFocusables() {
    BaseView::RestoreFocusables();
    // If the cover is lifted in frame 500, the value drops to 500: presses still fail in that
    // frame and count again from 501. The minimum leaves -1 alone when nothing lay over the view,
    // and a second call cannot prolong the cover.
    coveredUntilFrame = std::min(coveredUntilFrame, Time::Frame());
    if (IsTableOpen()) UpdateInputEventsRoutine();
}

bool GameplayView::IsCovered() const {
    return Time::Frame() <= coveredUntilFrame;
}

bool GameplayView::IsTableInPlay() const {
    return IsOpen() && IsTableOpen() && !IsCovered() && !IsLevelCompleted();
}

// A gamepad's shortcut must not do what the screen shows as unavailable: a disabled button, or one under a dialog.
bool GameplayView::CanPress(Element& button) const {
    return IsTableInPlay() && CanClose && button.IsShown() && button.IsEnabledInHierarchy();
}

// Opening and closing the table

bool GameplayView::IsTableOpen() const {
    // The class is the only record of an open table. Before Start there is no container, and the
    // table counts as closed.
    return container && !container->HasClass("hidden");
}

// The corners are no part of the container, so they are styled from the root.
void GameplayView::SetContainerClass(std::string_view name, bool present) {
    if (!container) return;
    container->SetClass(name, present);
    // Both root classes are derived after the change, so they cannot drift from the container.
    // With the table closed, "exploring" is set, unless the view is also "inactive"; with it open,
    // only "table-open" is set.
    _root->SetClass("table-open", IsTableOpen());
    _root->SetClass("exploring", !IsTableOpen() && !container->HasClass("inactive"));
}

void GameplayView::CloseTable() {
    SetContainerClass("hidden", true);
}

void GameplayView::Show() {
    CloseTable();
    SetContainerClass("inactive", false);
}

void GameplayView::Hide() {
    CloseTable();
    SetContainerClass("inactive", true);
}

void GameplayView::OpenView() {
    if (IsOpen()) return;
    // Clears a cover left from an earlier use, which would otherwise go on blocking presses.
    coveredUntilFrame = -1;
    Show();
    BaseView::OpenView();
}

void GameplayView::ShowSolutionTable() {
    if (IsTableOpen()) return;
    InputManager::Instance()->RequestInput(CurrentActionMap::UI);
    if (const auto tutorials = TutorialSystem::Instance()) tutorials->HideTutorial(TutorialType::Table);
    PlaySound(AudioBindings::Gameplay::dragOpenEvent());
    // Must come before UpdateGlyphs and the focus routine below, since both read IsTableOpen.
    SetContainerClass("hidden", false);
    SetFlagForGood(FlagKeys::FIRST_CLUE_UNLOCKED);
    pauseButton->SetDisplayed(false);

    table->OnOpened();
    clues->ShowCluesPage(1);
    hints->OnTableOpened();
    autoSort->ShowSetting();
    UpdateGlyphs();

    // Raised once the panels have been brought up to date, so listeners find the table ready.
    OnShowTable();
    UpdateInputEventsRoutine();
    clues->TryShowCluePagingTutorial();
}

void GameplayView::HideSolutionTable() {
    if (!IsTableOpen()) return;
    PlaySound(AudioBindings::Gameplay::dragCloseEvent());
    ReturnToExploring();
}

// Has no check for an open table, unlike HideSolutionTable, because it must also work after a
// silent closing. The table is closed before the glyphs are updated, as they depend on it.
void GameplayView::ReturnToExploring() {
    InputManager::Instance()->RequestInput(CurrentActionMap::Gameplay);
    CloseTable();
    pauseButton->SetDisplayed(true);
    UpdateGlyphs();
    OnCloseTable();
    UpdateInputEventsRoutine();
}

void GameplayView::OnTableButtonClicked() {
    // CanClose is false while the restart question or the error notice is up, so the table cannot
    // be closed beneath them.
    if (IsInteracting() || !CanClose || IsLevelCompleted()) return;
    PlaySound(AudioBindings::UI::clickEvent());
    IsTableOpen() ? HideSolutionTable() : ShowSolutionTable();
}

void GameplayView::OnOpenTablePerformed() {
    if (IsOpen() && !IsInteracting()) ShowSolutionTable();
}

void GameplayView::OnCloseTablePerformed() {
    if (!CanPress(*tableButton)) return;
    table->RevokeFocus();
    HideSolutionTable();
}

void GameplayView::OnCancelPerformed() {
    // The same press is about to close the popup, and that is all it should do.
    if (!table->IsPopupOpen()) OnCloseTablePerformed();
}

void GameplayView::OnInputChanged(bool isGamepad) {
    isGamepadActive = isGamepad;
    UpdateGlyphs();
}

void GameplayView::UpdateGlyphs() {
    const bool isTouch = InputManager::Instance()->IsTouch();
    const auto display = [this](std::string_view name, bool applies) {
        // A layout may lack a glyph. The closing glyph is for gamepads only, while the auto-sort
        // glyph is for every device but touch.
        if (const Ref<Element> glyph = _root->Find(name)) glyph->SetDisplayed(applies && IsTableOpen());
    };
    display("SolutionTableCloseGlyphContainer", isGamepadActive);
    display("AutoSortGlyphContainer", !isTouch);
    _root->SetClass("gamepad", isGamepadActive);
}

// The table's state is read after the wait, not at the call. If it is opened and closed within one
// frame, the later state decides about the focus.
Task<> GameplayView::UpdateInputEventsRoutine() {
    co_await NextFrame();
    IsTableOpen() ? table->Focus() : table->RevokeFocus();
}

Task<> GameplayView::UpdateFocusRoutine() {
    co_await NextFrame();
    table->Focus();
}

// Pausing

void GameplayView::OnPausePerformed() {
    // With the table open, a pause press asks for a restart instead, subject to all the checks of
    // OnRestartPerformed.
    IsTableOpen() ? OnRestartPerformed() : RequestSystemPause();
}

void GameplayView::RequestSystemPause() {
    // A level that is being left waits for its save, and then closes whichever view is on top.
    if (container && container->HasClass("inactive")) return;
    // A dialog under the pause menu would lose its hold on the focus, and outlast the level if that were left.
    if (IsOpen() && canPause && CanClose) OnPauseButtonClicked();
}

void GameplayView::OnPauseButtonClicked() {
    // RequestSystemPause comes through here too and leaves these two checks to this method.
    if (IsInteracting() || IsLevelCompleted()) return;
    PlaySound(AudioBindings::Pause::clickEvent());
    OnPause();
}

// The three dialogs

void GameplayView::OnRestartPerformed() {
    // A gamepad's Restart button is also the one that backs out of a popup or of the question itself.
    if (CanPress(*restartButton) && !table->IsPopupOpen()) OnRestartButtonClicked();
}

void GameplayView::OnRestartButtonClicked() {
    // The restart question and the error notice exclude each other, here and in ShowErrorPopup.
    // They share CanClose, so answering one would release the hold of the other.
    if (_errorTableModal->IsOpen() || IsLevelCompleted()) return;
    // From here on CanPress fails for every table button. Both answers to the question must set
    // this back.
    CanClose = false;
    PlaySound(AudioBindings::Gameplay::clickButtonEvent());
    table->RevokeFocus();
    _restartTableModal->Show();
}

void GameplayView::OnRestartOKButtonClicked() {
    CanClose = true;
    PlaySound(AudioBindings::UI::clickEvent());
    table->Restart();
    AfterRestartRoutine();
}

// OnRestart follows a frame after table->Restart(), and the focus returns a further frame later.
Task<> GameplayView::AfterRestartRoutine() {
    co_await NextFrame();
    OnRestart();
    co_await UpdateFocusRoutine();
}

void GameplayView::OnRestartCancelButtonClicked() {
    CanClose = true;
    PlaySound(AudioBindings::UI::clickBackEvent());
    UpdateFocusRoutine();
}

void GameplayView::ShowErrorPopup(int incorrectCount) {
    if (_restartTableModal->IsOpen()) return;
    CanClose = false;
    _errorTableModal->SetIncorrectAnswers(incorrectCount);
    _errorTableModal->Show();
}

// The focus returns at once here, without the frame's wait that follows the restart question.
void GameplayView::OnErrorOkClicked() {
    CanClose = true;
    table->AllowConfirming();
    table->Focus();
}

void GameplayView::ShowCluesCollectedModal() {
    // Holds back the pause menu until either answer sets it again; CanClose is left alone.
    canPause = false;
    _cluesCollectedModal->Show();
}

void GameplayView::OnCluesCollectedOKButtonClicked() {
    canPause = true;
    PlaySound(AudioBindings::UI::clickEvent());
    // No action map is requested here because ShowSolutionTable asks for the UI map itself. The
    // cancel handler has to ask for Gameplay, as the dialog had switched to UI.
    ShowSolutionTable();
}

void GameplayView::OnCluesCollectedCancelButtonClicked() {
    canPause = true;
    InputManager::Instance()->RequestInput(CurrentActionMap::Gameplay);
    PlaySound(AudioBindings::UI::clickBackEvent());
    OnCluesCollectedCanceled();
}
