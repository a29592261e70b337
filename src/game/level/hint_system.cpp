/*
 * Maintains the cells that a hint may still fill, and spends or adds hints in the save record.
 * Load builds the cells from the level's solution table. After that, a change of the player's
 * table is held for a frame and then adds or removes cells. A press on the hint button also waits
 * a frame, draws a random cell outside the locked rows and has the view solve it; only a success
 * costs a hint. The cells solved by hints are remembered until the next Load, so that a restart
 * can fill them again.
 */
#include "game/level/hint_system.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/exploration/level_events.h"
#include "game/hud/gameplay_view.h"
#include "game/level/case_system.h"
#include "game/saving/save_manager.h"

REGISTER_COMPONENT(HintSystem);

void HintSystem::Read(const Data& data) {
    data.Read("gameplayView", gameplayView);
}

void HintSystem::Start() {
    gameplayView->OnHint.Add(this, &HintSystem::OnHintClicked);
    gameplayView->OnRestart.Add(this, &HintSystem::OnRestartClicked);
    gameplayView->OnSolutionTableChanged.Add(this, &HintSystem::OnSolutionTableChanged);
    LevelEvents::OnHintsFound.Add(this, &HintSystem::GainHints);
}

void HintSystem::Load(const LevelModel& level) {
    levelModel = &level;
    usedHints.clear();
    BuildHints();
    ShowCounters();
}

// The used hints stay readable until the next Load. An update or a hint still waiting for its
// frame finds no level and does nothing.
void HintSystem::Dispose() {
    levelModel = nullptr;
    hints.clear();
}

// Starts over from the solution table. With the pending state dropped, IsCandidate judges each
// cell by the table that the view holds now.
void HintSystem::BuildHints() {
    // What was last reported is the table of another level, or of before a restart.
    m_PendingSolutionTableState.reset();
    hints.clear();
    for (const SolutionTableEntry& entry : levelModel->SolutionTable()) {
        const HintResult cell{entry.Column, entry.Row};
        if (IsCandidate(cell)) hints.push_back(cell);
    }
}

bool HintSystem::IsCandidate(const HintResult& cell) const {
    const auto forbids = [&](const HintRestriction& rule) {
        return rule.column == cell.column && rule.row == cell.row;
    };
    // A cell that a hint has filled stays excluded even if the player changes it later, so no
    // second hint is spent on it.
    if (std::ranges::any_of(levelModel->HintRestrictions(), forbids) || std::ranges::count(usedHints, cell) ||
        levelModel->IsPrefilled(cell.column, cell.row))
        return false;

    // The last reported table takes precedence over the view's, unless it is empty.
    const bool hasPending = m_PendingSolutionTableState && !m_PendingSolutionTableState->SolutionTable.empty();
    const SolutionTableState& table = hasPending ? *m_PendingSolutionTableState : gameplayView->GetSolutionTableState();
    return !levelModel->IsCellCorrect(table, cell.column, cell.row);
}

// Each report replaces the last and restarts the wait, so a burst of changes within a frame costs
// one pass, over the newest state.
void HintSystem::OnSolutionTableChanged(const SolutionTableState& state) {
    m_PendingSolutionTableState = state;
    m_UpdateRoutine.Stop();
    m_UpdateRoutine = UpdateRoutine();
}

Task<> HintSystem::UpdateRoutine() {
    co_await NextFrame();
    // During the wait, Dispose may have dropped the level, or BuildHints the pending state.
    if (levelModel && m_PendingSolutionTableState) ProcessSolutionTableChange(*m_PendingSolutionTableState);
}

// Visits only the cells that the reported table contains; the others keep their standing. A cell
// that has become right leaves the list, and one that has become wrong returns if IsCandidate
// allows it, but not twice.
void HintSystem::ProcessSolutionTableChange(const SolutionTableState& state) {
    for (const auto& [column, rows] : state.SolutionTable) {
        for (const auto& [row, value] : rows) {
            const HintResult cell{column, row};
            if (levelModel->IsCellCorrect(state, column, row)) {
                std::erase(hints, cell);
            } else if (IsCandidate(cell) && !std::ranges::count(hints, cell)) {
                hints.push_back(cell);
            }
        }
    }
}

void HintSystem::OnHintClicked() {
    if (CanUseHint()) HintRoutine();
}

bool HintSystem::CanUseHint() const {
    return levelModel && SaveManager::Instance()->SaveState().HintsLeft > 0;
}

Task<> HintSystem::HintRoutine() {
    co_await NextFrame();
    // Another press of the same frame may have spent the last one.
    if (!CanUseHint()) co_return;

    if (const std::optional<HintResult> hint = GetHint()) {
        if (Solve(*hint)) {
            usedHints.push_back(*hint);
            // A spent hint stays spent, also for a game that is killed.
            --SaveManager::Instance()->SaveState().HintsLeft;
            SaveManager::Instance()->RequestSaveLevel();
        } else {
            // GetHint has already taken the cell out, so a refused one goes back to be drawn again
            // later.
            hints.push_back(*hint);
        }
    }
    ShowCounters();
}

std::optional<HintResult> HintSystem::GetHint() {
    // The table would refuse a cell of a locked row, and the press would seem to do nothing.
    std::vector<HintResult> open = hints;
    std::erase_if(open, [](const HintResult& cell) { return CaseSystem::Instance()->IsRowLocked(cell.row); });
    if (open.empty()) return std::nullopt;

    // The draw is from the filtered copy, but the cell is erased from the full list. Cells of
    // locked rows thus stay in it for a later press.
    const HintResult hint = open[Random::Range(0, static_cast<int>(open.size()))];
    std::erase(hints, hint);
    return hint;
}

bool HintSystem::Solve(const HintResult& cell) {
    return gameplayView->SolveValue(cell.column, cell.row, levelModel->GetSolutionText(cell.column, cell.row), true);
}

void HintSystem::GainHints(int amount) {
    SaveState& record = SaveManager::Instance()->SaveState();
    // Spending lowers only HintsLeft. With 3 gained and 1 left, a gain of 2 makes 5 gained and 3
    // left.
    record.HintsGained += amount;
    record.HintsLeft += amount;

    const Ref<CaseSystem> caseSystem = CaseSystem::Instance();
    const std::string key = ProgressKey(caseSystem->CurrentCase(), caseSystem->CurrentLevel());
    if (record.HintsGained > 0 && AddProgressKey(SaveManager::Instance()->UserState().HintsUnlocked, key)) {
        // The level's record keeps the hints, but only this one knows that its cat was found.
        SaveManager::Instance()->SaveUserAsync();
        OnHintUnlocked(key);
    }
    ShowCounters(amount, true);
}

void HintSystem::OnRestartClicked() {
    if (!levelModel) return;
    BuildHints();
    ShowCounters();
    // Filling these again costs nothing, as HintsLeft is lowered only in HintRoutine. BuildHints
    // has left them out of the new list, so they cannot be drawn as well.
    for (const HintResult& hint : usedHints) Solve(hint);
}

void HintSystem::ShowCounters(int amountGained, bool playAnimation) {
    const int hintsLeft = SaveManager::Instance()->SaveState().HintsLeft;
    gameplayView->UpdateHintsStatus(hintsLeft, hintsLeft > 0, amountGained, playAnimation);
}
