/*
 * Keeps the hint button, the counter and the text of hints gained in step with the save state. The
 * view passes in level data and status changes, and the table reports whether it is full. Gains
 * add up in hintsGained until the table is opened, when they are counted up one by one.
 */
#include "game/hud/hint_panel.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/element_tweens.h"
#include "game/hud/gameplay_view.h"
#include "game/hud/panel_helpers.h"
#include "game/puzzle/level_model.h"
#include "game/saving/save_manager.h"
#include "game/sound/audio_bindings.h"

namespace {
// Read from the save state at every use, so a new hint must be stored there before
// UpdateHintsStatus is called.
int HintsFound() {
    return SaveManager::Instance()->SaveState().HintsGained;
}
} // namespace

HintPanel::HintPanel(GameplayView& view)
    : view(view),
      button(view.Root()->Find("HintButton")),
      hintsLeftLabel(view.Root()->Find<Label>("HintAmount")),
      counterFrame(view.Root()->Find("HintsQuantity")),
      counterIcon(view.Root()->Find("HintIcon")),
      counter(view.Root()->Find<Label>("HintsAmount")),
      hintsText(view.Root()->Find<Label>("HintsText")),
      informationPopup(view.Root()->Find("HintInformationPopup")) {
    OnActivate(*button, this, &HintPanel::OnHintButtonClicked);
    AddHoverSound(*button);
    // The frame listens, because the button is disabled just when the popup has something to say.
    button->Parent()->On<PointerEnterEvent>().Add(this, &HintPanel::OnHintButtonPointerEnter);
    button->Parent()->On<PointerLeaveEvent>().Add(this, [this] { informationPopup->AddClass("hidden"); });
}

void HintPanel::LoadHintInfo(const LevelModel& level) {
    // A count still running would go on with the last level's numbers. Stopping it can leave the
    // text stretched, hence the reset of the scale.
    countingUp.Stop();
    hintsText->SetScale(Vec2(1));
    hintsGained = 0;

    const bool offersHints = level.HintsInLevel() != 0 || level.Hints() != 0;
    button->Parent()->SetDisplayed(offersHints);
    if (counterFrame) counterFrame->SetDisplayed(offersHints);
    // Must be set before the two calls below, whose texts include it.
    hintsAvailable = level.HintsInLevel();
    counter->SetText(offersHints ? CounterText() : CountText(0, 0));
    ShowHintsText(HintsFound());
}

void HintPanel::UpdateHintsStatus(int hintsLeft, bool hasHints, int amountGained, bool playAnimation) {
    hintsGained += amountGained;
    hasHintsLeft = hasHints;
    UpdateButton();
    hintsLeftLabel->SetDisplayed(hasHints);
    hintsLeftLabel->SetText(fmt::format("x{}", hintsLeft));
    if (playAnimation) {
        PulseCounter(counterIcon, counter, [this] { return CounterText(); }).SetLink(this);
    } else {
        counter->SetText(CounterText());
    }
}

void HintPanel::OnFillChecked(bool isFilled) {
    isTableFilled = isFilled;
    UpdateButton();
}

// Hints stop when they run out and while the table is full; a button that would give none must not seem to.
void HintPanel::UpdateButton() {
    SetUsable(*button, hasHintsLeft && !isTableFilled);
}

void HintPanel::OnTableOpened() {
    // Reopening the table during a count does not start a second one.
    if (hintsGained > 0 && !countingUp.IsRunning()) countingUp = PlayHintsAnimationRoutine();
}

void HintPanel::OnHintButtonClicked() {
    view.OnHint();
    PlaySound(AudioBindings::Gameplay::clickButtonEvent());
}

std::string HintPanel::CounterText() const {
    return CountText(HintsFound(), hintsAvailable);
}

void HintPanel::ShowHintsText(int found) {
    hintsText->Bind(LocalizedString("MainStrings", "gameplay.hints_gained").With("0", found).With("1", hintsAvailable));
}

Task<> HintPanel::PlayHintsAnimationRoutine() {
    // Starts from the number before the gains: with 5 found and 2 of them new, it starts at 3 and
    // shows 4, then 5.
    int shown = HintsFound() - hintsGained;
    co_await Seconds(0.7f);
    // The limit is read again at each step, so a hint gained meanwhile is counted too.
    for (int step = 0; step < hintsGained; ++step) {
        const Tween up = ScaleTo(hintsText, Vec2(1, 1.5f), 0.2f, Ease::OutQuad);
        co_await up.Finished();
        ShowHintsText(++shown);
        const Tween down = ScaleTo(hintsText, 1.0f, 0.2f, Ease::InQuad);
        co_await down.Finished();
        co_await Seconds(0.2f);
    }
    hintsGained = 0;
    hintsText->SetScale(Vec2(1));
}

void HintPanel::OnHintButtonPointerEnter() {
    // The popup shows only when no hint is left to use but some are still to be found, such as 2
    // found of 3.
    if (!hintsLeftLabel->IsDisplayed() && HintsFound() < hintsAvailable) informationPopup->RemoveClass("hidden");
}
