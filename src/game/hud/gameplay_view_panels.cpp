// The operations of GameplayView that its panels carry out.

#include "game/hud/clue_panel.h"
#include "game/hud/gameplay_view.h"
#include "game/hud/hint_panel.h"
#include "game/hud/suspect_lineup.h"
#include "game/hud/table_panel.h"
#include "game/puzzle/level_model.h"
#include "game/saving/save_manager.h"

// The table unlocks its rows first, so that the state copied into the record below already has
// them. The record is filled before the guarded save, so it holds the new state even if writing
// fails.
void GameplayView::UnlockRows(const LevelModel& level) {
    table->UnlockRows(level);
    if (level.HasNewEvidenceWithLockedRows()) clues->SetShouldHidePagination(false);

    const Ref<SaveManager> saves = SaveManager::Instance();
    saves->SaveState().SolutionTableState = GetSolutionTableState();
    saves->SaveState().UnlockedRows = true;
    // A full disk must not keep the new evidence from the player.
    Guarded([&] { saves->SaveLevel(); });
}

Task<> GameplayView::UnlockSuspects() {
    container->AddClass("solved");
    // The stamp keeps the pointer off the solved table; this keeps keys and gamepads off it.
    BaseView::SuppressFocusables();
    // This is a plain function that returns the panel's task, so the two steps above take effect
    // at the call itself. LoadViewData undoes both.
    return suspects->Reveal();
}

const SolutionTableState& GameplayView::GetSolutionTableState() {
    return table->GetSolutionTableState();
}

bool GameplayView::SolveValue(const std::string& column, const std::string& row, const std::string& value,
                              bool disable) {
    return table->SolveValue(column, row, value, disable);
}

bool GameplayView::IsOptionLocked(const std::string& value) const {
    return table->IsOptionLocked(value);
}

void GameplayView::RebindSolutionTable(const LevelModel& level) {
    table->RebindSolutionTable(level);
}

void GameplayView::FocusTable() {
    table->Focus();
}

void GameplayView::RemoveTableFocus() {
    table->RevokeFocus();
}

void GameplayView::ApplyScalableTagsToTable() {
    table->ApplyScalableTagsToTable();
}

void GameplayView::SetupClues(std::vector<CaseSlot>& caseSlots) {
    // The panel refers to the caller's vector through a pointer, so the vector must outlive that
    // use.
    clues->SetupClues(caseSlots);
}

void GameplayView::SetShouldHidePagination(bool hide) {
    clues->SetShouldHidePagination(hide);
}

void GameplayView::ShowCluesPage(int page) {
    clues->ShowCluesPage(page);
}

void GameplayView::RefreshCurrentCluesPage() {
    clues->RefreshCurrentCluesPage();
}

void GameplayView::UncoverClue(const std::string&, int slotIndex) {
    clues->UncoverClue(slotIndex);
}

void GameplayView::UpdateClueValidationStatus(const std::map<int, ClueValidationStatus>& statuses) {
    clues->UpdateClueValidationStatus(statuses);
}

void GameplayView::PlayAutoSortAnimation(std::vector<CaseSlot> reordered, std::function<void()> commit) {
    // The task is not awaited. On return the slots may still be in their old order, so work that
    // needs the new one belongs in `commit`, whose captures must last until then.
    clues->AutoSortAnimationRoutine(std::move(reordered), std::move(commit));
}

void GameplayView::ClearClues() {
    clues->ClearClues();
}

void GameplayView::UpdateHintsStatus(int hintsLeft, bool hasHints, int amountGained, bool playAnimation) {
    // The gained amount is added to a running total, so each gain must be passed only once.
    hints->UpdateHintsStatus(hintsLeft, hasHints, amountGained, playAnimation);
}
