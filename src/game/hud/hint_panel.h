#pragma once

#include "engine/core/task.h"
#include "engine/ui/label.h"

class GameplayView;
class LevelModel;

/// The hint button with the hints that are left, and the two counts of those that have been found.
class HintPanel : public Tracked {
public:
    explicit HintPanel(GameplayView& view);

    void LoadHintInfo(const LevelModel& level);
    void UpdateHintsStatus(int hintsLeft, bool hasHints, int amountGained, bool playAnimation);
    void OnFillChecked(bool isFilled);
    /// Counts up the hints that were found while the table was closed.
    void OnTableOpened();
    void OnHintButtonClicked();

private:
    void UpdateButton();
    std::string CounterText() const;
    void ShowHintsText(int found);
    Task<> PlayHintsAnimationRoutine();
    void OnHintButtonPointerEnter();

    GameplayView& view;
    Ref<Element> button;
    Ref<Label> hintsLeftLabel;
    Ref<Element> counterFrame;
    Ref<Element> counterIcon;
    Ref<Label> counter;
    Ref<Label> hintsText;
    Ref<Element> informationPopup;

    int hintsAvailable = 0;
    /// Found, and not yet counted up on the hints text.
    int hintsGained = 0;
    bool hasHintsLeft = true;
    bool isTableFilled = false;
    Task<> countingUp;
};
