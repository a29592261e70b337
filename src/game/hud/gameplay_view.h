#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "game/puzzle/case_slot.h"
#include "game/puzzle/solution_table_state.h"
#include "game/views/base_view.h"

class AutoSortToggle;
class CluePanel;
class CluesCollectedModal;
class ErrorTableModal;
class HintPanel;
class ISelectRestriction;
class LevelModel;
class RestartTableModal;
class SuspectLineup;
class TablePanel;

/// The interface inside a level. It knows no rule of the puzzle: its panels draw what they are given, and it
/// reports what the player does. It is ready from its first frame on. Authored: "enableMissionsReposition".
class GameplayView : public BaseView {
public:
    GameplayView();
    ~GameplayView() override;

    // What the level controller gives it.

    /// Which choices are in use; needed by LoadViewData.
    ISelectRestriction* SelectRestriction = nullptr;
    std::function<bool()> IsInteracting = [] { return false; };
    std::function<bool()> IsLevelCompleted = [] { return false; };

    // What the player does.

    Event<const SolutionTableState&> OnConfirm;
    /// A cell's new value, then its previous one, when the player chose it; OnSolutionTableChanged follows.
    Event<const std::string&, const std::string&> OnStateChanged;
    /// After every change of the table, whoever made it: a choice, a hint, a restart, or a new language for its
    /// texts. The state is the view's own: store a copy.
    Event<const SolutionTableState&> OnSolutionTableChanged;
    /// A frame after the emptied table was reported.
    Event<> OnRestart;
    Event<> OnShowTable;
    Event<> OnCloseTable;
    Event<int> OnNextPage;
    Event<int> OnPreviousPage;
    Event<> OnHint;
    Event<> OnPause;
    Event<> OnCluesCollectedCanceled;
    Event<bool> OnAutoSortToggled;

    /// False while the restart question or the wrong-answers notice is up.
    bool CanClose = true;

    // The screen

    void LoadViewData(const LevelModel& level, bool unlockedRows);
    bool IsTableOpen() const;
    /// Open, with no other view over it, and not yet solved.
    bool IsTableInPlay() const;
    /// Whether a press of one of the table's buttons would count: the table is in play with none of its dialogs
    /// up, and the button is shown and enabled. Every action that stands for a button asks this first.
    bool CanPress(Element& button) const;
    void ShowSolutionTable();
    void HideSolutionTable();
    /// These four close the table silently: no sound, no event, no change of action map.
    void Show();
    void Hide();
    void CloseTable();
    void OpenView() override;
    /// Makes up for a silent closing once play goes on: the Gameplay map, the pause button and OnCloseTable.
    void ReturnToExploring();
    void RequestSystemPause();
    void ShowErrorPopup(int incorrectCount);
    void ShowCluesCollectedModal();
    void SetupUiScale(int desiredScaleClass) override;
    void SuppressFocusables() override;
    void RestoreFocusables() override;

    // The table

    /// As the cells stand; empty before the first level.
    const SolutionTableState& GetSolutionTableState();
    /// `value` is a text. With `disable`, as for a hint, the cell keeps it until a restart.
    bool SolveValue(const std::string& column, const std::string& row, const std::string& value, bool disable);
    bool IsOptionLocked(const std::string& value) const;
    void RebindSolutionTable(const LevelModel& level);
    /// Also stores the table and UnlockedRows in the level record, and saves it.
    void UnlockRows(const LevelModel& level);
    void FocusTable();
    void RemoveTableFocus();
    void ApplyScalableTagsToTable();

    // The clues

    /// Keeps the list itself, and writes validation states into it.
    void SetupClues(std::vector<CaseSlot>& caseSlots);
    void SetShouldHidePagination(bool hide);
    /// From 1.
    void ShowCluesPage(int page);
    void RefreshCurrentCluesPage();
    /// The text shown is the slot's own.
    void UncoverClue(const std::string& clue, int slotIndex);
    /// By clue index.
    void UpdateClueValidationStatus(const std::map<int, ClueValidationStatus>& statuses);
    /// `commit` puts the new order into the slots, halfway through.
    void PlayAutoSortAnimation(std::vector<CaseSlot> reordered, std::function<void()> commit);
    void ClearClues();

    // Hints and suspects

    void UpdateHintsStatus(int hintsLeft, bool hasHints, int amountGained, bool playAnimation);
    Task<> UnlockSuspects();

    void Read(const Data& data) override;

protected:
    void Start() override;

private:
    void CreatePanels();
    void RegisterButtons();
    void RegisterActions();

    void SetContainerClass(std::string_view name, bool present);
    /// Another view lies over this one, or did until this frame.
    bool IsCovered() const;
    void OnTableButtonClicked();
    void OnOpenTablePerformed();
    void OnCloseTablePerformed();
    void OnCancelPerformed();
    void OnInputChanged(bool isGamepad);
    void UpdateGlyphs();
    Task<> UpdateInputEventsRoutine();
    Task<> UpdateFocusRoutine();

    void OnPausePerformed();
    void OnPauseButtonClicked();
    void OnRestartPerformed();
    void OnRestartButtonClicked();
    void OnRestartOKButtonClicked();
    void OnRestartCancelButtonClicked();
    Task<> AfterRestartRoutine();
    void OnErrorOkClicked();
    void OnCluesCollectedOKButtonClicked();
    void OnCluesCollectedCancelButtonClicked();

    bool enableMissionsReposition = false;
    bool canPause = true;
    bool isGamepadActive = false;
    /// The last frame in which another view lay over this one.
    std::int64_t coveredUntilFrame = -1;

    Ref<Element> container;
    Ref<Element> pauseButton;
    Ref<Element> tableButton;
    Ref<Element> restartButton;
    std::unique_ptr<TablePanel> table;
    std::unique_ptr<CluePanel> clues;
    std::unique_ptr<AutoSortToggle> autoSort;
    std::unique_ptr<HintPanel> hints;
    std::unique_ptr<SuspectLineup> suspects;
    std::unique_ptr<RestartTableModal> _restartTableModal;
    std::unique_ptr<ErrorTableModal> _errorTableModal;
    std::unique_ptr<CluesCollectedModal> _cluesCollectedModal;
};
