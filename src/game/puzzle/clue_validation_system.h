#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/puzzle/clue_validation_state.h"
#include "game/puzzle/solution_table_state.h"

class ClueClause;
class LevelModel;
struct ClueValidation;

/// An empty entry keeps the place of a clue that is never judged.
using ClueClauseList = std::vector<std::shared_ptr<ClueClause>>;
using ClueValidationList = std::vector<std::shared_ptr<ClueValidation>>;

/// Judges every clue of a level against the player's table. Entry i judges clue i.
class ClueValidationSystem {
public:
    /// The conditions count only for a level without clauses.
    void Initialize(ClueValidationList validations) { clueValidations = std::move(validations); }
    void InitializeClueClauses(ClueClauseList clauses) { clueClauses = std::move(clauses); }

    /// By clue index. The level's given cells count as filled with what they give, whatever `table` holds there.
    std::map<int, ClueValidationStatus> GetValidationStatus(const SolutionTableState& table, const LevelModel& level);
    ClueValidationState ValidateClueClause(const ClueClause* clause, const SolutionTableState& table,
                                           const LevelModel& level);
    ClueValidationState ValidateClue(const ClueValidation* validation, const SolutionTableState& table,
                                     const LevelModel& level);

    /// What the latest evaluation was given; borrowed from its caller.
    const LevelModel* CurrentLevelModel() const { return currentLevelModel; }
    const SolutionTableState* CurrentSolutionTable() const { return currentSolutionTable; }

private:
    ClueValidationList clueValidations;
    ClueClauseList clueClauses;
    const LevelModel* currentLevelModel = nullptr;
    const SolutionTableState* currentSolutionTable = nullptr;
    /// The table of the latest GetValidationStatus, with the given cells filled in.
    SolutionTableState judgedTable;
};
