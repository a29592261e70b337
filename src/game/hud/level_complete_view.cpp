/*
 * Opening the screen starts a timed routine that sounds the entrance, has the clue typed out and
 * at last lets Submit and Cancel through. Those two actions and the two buttons end in Leave,
 * which turns input off, fades the screen and reports the choice after one second. The stage,
 * clue, mode and newspaper flag are only stored or bound by their setters, so they are set apart
 * from the opening. Closing drops a choice that has not been reported yet.
 */
#include "game/hud/level_complete_view.h"

#include "engine/scene/component_registry.h"
#include "game/controls/input_manager.h"
#include "game/dialogue/gibberish_system.h"
#include "game/hud/tallowmere_view.h"
#include "game/sound/audio_bindings.h"

REGISTER_COMPONENT(LevelCompleteView);

void LevelCompleteView::Awake() {
    BaseView::Awake();
    _root->AddClass("inactive");

    const Ref<Element> continueButton = _root->Find("ContinueButton");
    _levelSelectButton = _root->Find("LevelSelectButton");
    _stageLabel = _root->Find<Label>("StageLabel");
    _discoveredClueLabel = _root->Find<Label>("DialogContent");
    _root->Find<Label>("TitleLabel")->Bind({"MainStrings", "general.clue_discovered"});

    continueButton->On<ClickEvent>().Add(this, &LevelCompleteView::ChooseContinue);
    _levelSelectButton->On<ClickEvent>().Add(this, &LevelCompleteView::ChooseLevelSelect);
    for (Element* button : {continueButton, _levelSelectButton}) {
        button->On<PointerEnterEvent>().Add(this, [] { PlaySound(AudioBindings::UI::hoverEvent()); });
    }
    _root->On<ClickEvent>().Add(this, &LevelCompleteView::OnScreenClicked);
    _typeWriter.emplace(this, _discoveredClueLabel, TypingSpeed);
}

// Kept as plain text and read only when OpeningRoutine reaches the typing, so a new clue has to
// arrive before then.
void LevelCompleteView::UpdateDiscoveredClue(const LocalizedString& clue) {
    _discoveredClueText = clue.Text();
}

void LevelCompleteView::SetStage(const LocalizedString& stage) {
    SetStageLabel(LocalizedString("MainStrings", "level_complete.stage_complete").With("current_stage", stage));
}

void LevelCompleteView::SetStageLabel(const LocalizedString& content) {
    _stageLabel->Bind(content);
}

void LevelCompleteView::SetHasTallowmere(bool hasTallowmere) {
    // Removing first keeps a single registration, however often this is called with true.
    TallowmereView::OnTallowmereClosed.RemoveAll(this);
    _hasTallowmere = hasTallowmere;
    if (hasTallowmere) TallowmereView::OnTallowmereClosed.Add(this, &LevelCompleteView::OnTallowmereViewClosed);
}

void LevelCompleteView::SetGameplayMode(GameplayMode gameplayMode) {
    _gameplayMode = gameplayMode;
    _levelSelectButton->SetDisplayed(gameplayMode == GameplayMode::Normal);
}

void LevelCompleteView::OpenView() {
    BaseView::OpenView();
    _root->RemoveClass("inactive");
    hasReportedChoice = false;
    // The card still holds the clue of the level before, and comes in again only as the typing begins.
    _discoveredClueLabel->SetText("");
    // An opening still under way is stopped, so that its sounds and its arming do not run beside
    // the new one.
    opening.Stop();
    opening = OpeningRoutine();
}

void LevelCompleteView::CloseView() {
    pendingChoice.Kill();
    SetHasTallowmere(false);
    DisarmInputs();
    BaseView::CloseView();
}

Task<> LevelCompleteView::OpeningRoutine() {
    co_await InputManager::Instance()->RequestInput(CurrentActionMap::UI);
    co_await NextFrame();
    PlaySound(AudioBindings::Victory::popEvent());
    co_await Seconds(1.4f);
    PlaySound(AudioBindings::Victory::popEvent());
    co_await Seconds(0.5f);
    _typeWriter->ScheduleDelayedStart(_discoveredClueText, TypeWriterInitialDelay);
    co_await Seconds(0.3f);
    if (const Ref<GibberishSystem> voices = GibberishSystem::Instance()) {
        voices->PlayGibberish(GibberishSystem::CharacterId::Detective, GibberishSystem::EmotionType::Victory,
                              GibberishSystem::GibberishType::Long);
    }
    co_await Seconds(0.5f);
    ArmInputs();
}

void LevelCompleteView::ArmInputs() {
    // The button that dismisses the newspaper is also Submit.
    if (_hasTallowmere || !IsOpen() || _root->HasClass("inactive")) return;
    InputManager::Instance()->UI().Submit().Performed.Add(this, &LevelCompleteView::OnSubmit);
    InputManager::Instance()->UI().Cancel().Performed.Add(this, &LevelCompleteView::OnCancel);
    _root->AddClass("armed");
}

void LevelCompleteView::DisarmInputs() {
    InputManager::Instance()->UI().Submit().Performed.RemoveAll(this);
    InputManager::Instance()->UI().Cancel().Performed.RemoveAll(this);
    _root->RemoveClass("armed");
}

void LevelCompleteView::OnSubmit() {
    DisarmInputs();
    ChooseContinue();
}

void LevelCompleteView::OnCancel() {
    // The level select button is hidden in this mode too. Returning before DisarmInputs keeps
    // Submit working.
    if (_gameplayMode == GameplayMode::SecretFile) return;
    DisarmInputs();
    ChooseLevelSelect();
}

void LevelCompleteView::OnTallowmereViewClosed() {
    // The flag has to fall first, since ArmInputs refuses while it is set.
    SetHasTallowmere(false);
    ArmInputs();
}

void LevelCompleteView::OnScreenClicked() {
    PlaySound(AudioBindings::Dialog::gibberishStopEvent());
    _typeWriter->Skip();
}

void LevelCompleteView::ChooseContinue() {
    OnScreenClicked();
    PlaySound(AudioBindings::Victory::clickEvent());
    Leave(OnContinue);
}

void LevelCompleteView::ChooseLevelSelect() {
    PlaySound(AudioBindings::LevelSelect::clickSelectEvent());
    Leave(OnLevelSelect);
}

// Until the report is made, a later choice replaces the earlier one: Continue at 0 s and level
// select at 0.4 s report only level select, at 1.4 s. After the report, further choices are
// ignored until OpenView clears the flag.
void LevelCompleteView::Leave(const Event<>& notification) {
    // The faded buttons can still be pressed, and a second answer would leave the transition card up for good.
    if (hasReportedChoice) return;
    pendingChoice.Kill();
    InputManager::Instance()->DisableInput();
    _root->AddClass("inactive");
    PlaySound(AudioBindings::Victory::screenTransitionEvent());
    // The event is captured by reference, so it must outlive the delay, as the view's two members
    // do.
    const auto report = [this, &notification] {
        // Set before notifying, so that a listener which reopens the view at once keeps the flag
        // that OpenView has cleared.
        hasReportedChoice = true;
        notification();
    };
    pendingChoice = Tween::DelayedCall(this, 1, report).SetRealTime(false);
}
