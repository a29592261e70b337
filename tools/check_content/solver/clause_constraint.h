#pragma once

#include <array>
#include <memory>
#include <vector>

#include "check_content/solver/puzzle_grid.h"
#include "game/puzzle/clue_clause.h"

/// A clause made ready for the search. It knows which cells a clause looks at, never what the clause means:
/// every verdict comes from the game's own class, asked once beforehand for each way of filling those cells.
class ClauseConstraint {
public:
    /// None for a clause that not even a full table lets the game judge.
    static std::unique_ptr<ClauseConstraint> Make(const ClueClause& clause, const PuzzleGrid& grid);
    virtual ~ClauseConstraint() = default;

    /// Indexed by verdict.
    using Verdicts = std::array<bool, 2>;

    /// The ways in which the clause can still come out.
    virtual Verdicts Possible(const Candidates& candidates) const = 0;
    /// Strikes out candidates that rule that verdict out. False when it cannot be had.
    virtual bool Require(bool verdict, Candidates& candidates) const = 0;

    /// The placements that the verdict depends on.
    const std::vector<Placement>& Scope() const { return scope; }

protected:
    std::vector<Placement> scope;
};
