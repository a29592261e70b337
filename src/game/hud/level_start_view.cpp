/*
 * The card is opened blank, then filled and revealed by LoadSecretFile, which also starts the
 * typing. When the notes are complete, the start button appears and Submit, clicks and focus are
 * hooked up. A start fades the card, and after a pause closes it and raises OnStart. Handlers come
 * and go with these phases, so each step that adds some relies on OpenView, CloseView or the next
 * step to take them off.
 */
#include "game/hud/level_start_view.h"

#include "engine/scene/component_registry.h"
#include "game/controls/input_manager.h"
#include "game/hud/panel_helpers.h"
#include "game/sound/audio_bindings.h"

REGISTER_COMPONENT(LevelStartView);

void LevelStartView::Read(const Data& data) {
    BaseView::Read(data);
    data.Read("typingSpeed", typingSpeed);
    data.Read("initialTypingDelay", initialTypingDelay);
}

void LevelStartView::Awake() {
    BaseView::Awake();
    _root->AddClass("inactive");
    _stageInstructionsContainer = _root->Find("StageInstructionsContainer");
    _difficultyImagesContainer = _root->Find("DifficultyImages");
    _startButton = _root->Find("ConfirmBtn");
    _levelInstructionsLabel = _root->Find<Label>("InstructionsLabel");
    _warningIcon = _root->Find("WarningIcon");
    _stageInstructionsTitleLabel = _root->Find<Label>("StageInstructionsTitleLabel");

    _startButton->On<PointerEnterEvent>().Add(this, [] { PlaySound(AudioBindings::UI::hoverEvent()); });
    _warningIcon->On<PointerEnterEvent>().Add(this, &LevelStartView::OnWarningIconEntered);
    _root->On<ClickEvent>().Add(this, &LevelStartView::SkipTyping);
    _root->Find<Label>("TitleLabel")->Bind({"MainStrings", "general.detective_notes"});
    // The typewriter takes its speed here, so the authored value must have been read by now.
    _typeWriter.emplace(this, _root->Find<Label>("DialogContent"), typingSpeed);
}

void LevelStartView::OpenView() {
    BaseView::OpenView();
    // The root keeps its "inactive" class here; only LoadSecretFile takes it off, once there is
    // something to show.
    RemoveStartHandlers();
    _startButton->AddClass("hidden");
}

void LevelStartView::CloseView() {
    BaseView::CloseView();
    // A start still waiting is cancelled, so a card closed in the meantime does not raise OnStart.
    scheduledStart.Stop();
    _startButton->RemoveClass("hidden");
    RemoveStartHandlers();
    DisarmSkip();
}

void LevelStartView::LoadSecretFile(const LocalizedString& caseName, int difficulty,
                                    const LocalizedString& mentalNotes) {
    _stageInstructionsContainer->AddClass("secret-files");
    _stageInstructionsTitleLabel->Bind(caseName);
    // A difficulty of 2 shows the icons at 0 and 1 and hides the rest. Zero hides them all, and a
    // number beyond the icons shows them all.
    for (int step = 0; Element * icon : _difficultyImagesContainer->Children()) icon->SetDisplayed(step++ < difficulty);
    SetLevelMentalNotes(mentalNotes);

    _root->RemoveClass("inactive");
    InputManager::Instance()->UI().Skip().Performed.Add(this, &LevelStartView::SkipTyping);
}

void LevelStartView::SetLevelMentalNotes(const LocalizedString& mentalNotes) {
    _typeWriter->ScheduleDelayedStart(mentalNotes.Text(), initialTypingDelay, [this] { OnNotesComplete(); });
}

void LevelStartView::SetLevelInstructions(const LocalizedString& instructions) {
    _levelInstructionsLabel->SetDisplayed(!instructions.IsEmpty());
    if (!instructions.IsEmpty()) _levelInstructionsLabel->Bind(instructions);
}

void LevelStartView::SkipTyping() {
    _typeWriter->Skip();
}

void LevelStartView::DisarmSkip() {
    // Only the Skip action is let go. Clicks on the root keep calling SkipTyping.
    InputManager::Instance()->UI().Skip().Performed.Remove(this, &LevelStartView::SkipTyping);
}

void LevelStartView::OnNotesComplete() {
    DisarmSkip();
    // Must come before the handlers are registered, because FocusStartButton does nothing while
    // the button is hidden.
    _startButton->RemoveClass("hidden");
    // Notes that run out on a card which has been closed must not leave it listening.
    if (IsOpen()) RegisterStartHandlers();
}

void LevelStartView::RegisterStartHandlers() {
    InputManager::Instance()->UI().Submit().Performed.Add(this, &LevelStartView::OnStartPressed);
    _startButton->On<ClickEvent>().Add(this, &LevelStartView::OnStartPressed);
    // Losing focus hands it straight back, so the button stays the focused element until the
    // handlers are removed.
    _startButton->On<BlurEvent>().Add(this, &LevelStartView::FocusStartButton);
    FocusStartButton();
}

void LevelStartView::RemoveStartHandlers() {
    InputManager::Instance()->UI().Submit().Performed.Remove(this, &LevelStartView::OnStartPressed);
    _startButton->On<ClickEvent>().RemoveAll(this);
    _startButton->On<BlurEvent>().RemoveAll(this);
}

void LevelStartView::FocusStartButton() {
    if (!_startButton->HasClass("hidden")) _startButton->Focus();
}

void LevelStartView::OnStartPressed() {
    // Notes started anew after the handlers were registered are finished by the first press, and
    // only a further one starts the level.
    if (_typeWriter->IsTyping()) return SkipTyping();
    PlaySound(AudioBindings::UI::clickEvent());
    // Taken off before the fade, so that a second press cannot schedule another start and the blur
    // handler does not pull focus back.
    RemoveStartHandlers();
    InputManager::Instance()->DisableInput();
    _root->AddClass("inactive");
    scheduledStart = StartLevel();
}

Task<> LevelStartView::StartLevel() {
    co_await Seconds(1.4f);
    // CloseView stops whatever scheduledStart holds. Letting go of this routine first keeps it
    // from stopping itself before OnStart.
    scheduledStart = {};
    CloseView();
    OnStart();
}

void LevelStartView::OnWarningIconEntered() {
    PlaySound(AudioBindings::UI::alertHoverEvent());
    ShakeSideways(_warningIcon);
}
