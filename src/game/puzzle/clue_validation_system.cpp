/*
 * Judges a whole level at once: the prefilled cells are laid over a copy of the player's table,
 * and then each clause, or each condition set if there are no clauses, is judged against that
 * copy. Results are keyed by position in the list. The single-clue methods also record the table
 * and level they were given, so after GetValidationStatus the recorded table is the member copy,
 * which the next such call overwrites.
 */
#include "game/puzzle/clue_validation_system.h"

#include "game/puzzle/clue_clause.h"
#include "game/puzzle/clue_condition.h"
#include "game/puzzle/level_model.h"

std::map<int, ClueValidationStatus> ClueValidationSystem::GetValidationStatus(const SolutionTableState& table,
                                                                              const LevelModel& level) {
    // The player's table leaves the given cells out, but a clue may well speak of what they give.
    judgedTable = table;
    for (const auto& [column, cells] : level.Prefilled()) {
        // Prefilled cells name an option by key, but the table holds texts, hence GetOption.
        for (const auto& [row, option] : cells) judgedTable.SolutionTable[column][row] = level.GetOption(option);
    }

    std::map<int, ClueValidationStatus> statuses;
    // Empty entries use up a number too: clauses A, none, B give 0, 1 and 2, with 1 left
    // NotValidated, so later results stay with their clues.
    int clue = 0;
    if (clueClauses.empty()) {
        for (const auto& validation : clueValidations)
            statuses[clue++].state = ValidateClue(validation.get(), judgedTable, level);
    }
    for (const auto& clause : clueClauses)
        statuses[clue++].state = ValidateClueClause(clause.get(), judgedTable, level);
    return statuses;
}

ClueValidationState ClueValidationSystem::ValidateClueClause(const ClueClause* clause, const SolutionTableState& table,
                                                             const LevelModel& level) {
    currentLevelModel = &level;
    currentSolutionTable = &table;
    const TableInspector inspector(table, level);
    // CanBeEvaluated must come first, since a negated clause could otherwise pass as Validated
    // merely because its cells are still empty.
    if (!clause || !clause->CanBeEvaluated(inspector)) return ClueValidationState::NotValidated;
    return clause->ClauseValidated(inspector) ? ClueValidationState::Validated : ClueValidationState::Invalidated;
}

ClueValidationState ClueValidationSystem::ValidateClue(const ClueValidation* validation,
                                                       const SolutionTableState& table, const LevelModel& level) {
    currentLevelModel = &level;
    currentSolutionTable = &table;
    if (validation) return validation->ValidateClue(table, level);
    Log::Warning("Clue validation is null");
    return ClueValidationState::NotValidated;
}
