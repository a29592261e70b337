#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/task.h"
#include "engine/ui/label.h"
#include "game/puzzle/case_slot.h"

class GameplayView;

/// The level's clue slots as cards, a page at a time, and the count of those that have been uncovered.
class CluePanel : public Tracked {
public:
    explicit CluePanel(GameplayView& view);

    void SetupClues(std::vector<CaseSlot>& slots);
    void ClearClues();
    void UncoverClue(int slotIndex);
    void UpdateClueValidationStatus(const std::map<int, ClueValidationStatus>& statuses);
    Task<> AutoSortAnimationRoutine(std::vector<CaseSlot> reordered, std::function<void()> commit);

    void ShowCluesPage(int page);
    void RefreshCurrentCluesPage() { ShowCluesPage(currentPage); }
    void SetShouldHidePagination(bool hide);
    void NextPage();
    void PreviousPage();
    Task<> TryShowCluePagingTutorial();

private:
    struct Card {
        Ref<Element> Container;
        Ref<Element> Item;
    };

    const std::vector<CaseSlot>& Slots() const;
    static int GetCluesPerPage();
    int FirstSlotOnPage() const { return GetCluesPerPage() * (currentPage - 1); }
    int TotalPages() const;
    int GetCaseSlotIndex(int clueIndex) const;
    std::string CounterText() const;

    void ShowSlot(Element& item, int slotIndex);
    void UpdatePaging();
    void TurnTo(int page);
    bool IsCluePagingTutorialDue() const;
    void OnCluePointerEnter(Ref<Element> item);

    GameplayView& view;
    std::vector<Card> cards;
    Ref<Element> cluesIcon;
    Ref<Label> cluesAmount;
    Ref<Element> pagingContainer;
    Ref<Element> nextButton;
    Ref<Element> previousButton;
    Ref<Label> pagingLabel;

    /// The level controller's own list.
    std::vector<CaseSlot>* caseSlots = nullptr;
    int currentPage = 1;
    bool shouldHidePagination = false;
};

/// The switch for sorting satisfied clues to the back. Storing the setting is the level controller's job.
class AutoSortToggle : public Tracked {
public:
    explicit AutoSortToggle(GameplayView& view);

    void ShowSetting();
    void ToggleAutoSort();

private:
    void UpdateAutoSortVisual(bool enabled);

    GameplayView& view;
    Ref<Element> toggle;
    Ref<Label> stateLabel;
};
