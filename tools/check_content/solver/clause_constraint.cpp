/*
 * Turns a clue clause into a constraint on the candidates still open in each cell. Make builds a
 * tree: a composite clause holds the constraints of its two parts and passes demands down to them,
 * while a leaf works from a list of cases computed once in its constructor. Possible only reads
 * the candidates and tells which verdicts remain; Require narrows them in place towards one
 * verdict and returns false when it can't be had.
 */
#include "check_content/solver/clause_constraint.h"

namespace {

/// Placements of which a full table has exactly one: the choices for a cell, or the cells for a choice.
using Alternatives = std::vector<Placement>;
using LeafScope = std::array<Alternatives, 2>;

bool IsOpen(const Placement& placement, const Candidates& candidates) {
    return candidates[placement.Row][placement.Column] & Bit(placement.Option);
}

bool CanCoexist(const Placement& a, const Placement& b) {
    // Within a row, a column holds one option and an option stands in one column, so two
    // placements must agree in both or in neither. Column 1 with options 2 and 3 clashes, as does
    // option 2 in columns 1 and 3.
    return a.Row != b.Row || (a.Column == b.Column) == (a.Option == b.Option);
}

class LeafConstraint : public ClauseConstraint {
public:
    LeafConstraint(const ClueClause& clause, const PuzzleGrid& grid, LeafScope looksAt) : sides(std::move(looksAt)) {
        for (const Alternatives& side : sides) scope.insert(scope.end(), side.begin(), side.end());
        // Evaluates the clause once per pair of alternatives; either side must have one for each
        // column. The rest of the filling is arbitrary, so the verdict must depend on these two
        // placements alone. If both sides are the same, CanCoexist leaves just the pairs with a ==
        // b: 4 of 16 in a grid of 4 columns.
        for (int a = 0; a < grid.ColumnCount(); ++a) {
            for (int b = 0; b < grid.ColumnCount(); ++b) {
                if (!CanCoexist(sides[0][a], sides[1][b])) continue;
                const SolutionTableState table = grid.ToTable(grid.AnyFilling({sides[0][a], sides[1][b]}));
                casesByVerdict[clause.ClauseValidated({table, grid.Level()})].push_back({a, b});
            }
        }
    }

    Verdicts Possible(const Candidates& candidates) const override {
        const auto isPossible = [&](const Case& c) { return IsPossible(c, candidates); };
        return {std::ranges::any_of(casesByVerdict[false], isPossible),
                std::ranges::any_of(casesByVerdict[true], isPossible)};
    }

    bool Require(bool verdict, Candidates& candidates) const override {
        // Bits stand for positions within a side, not for options. If the open cases with this
        // verdict are {0, 2} and {1, 2}, the first side keeps its alternatives 0 and 1, the second
        // only 2, and the others are struck out.
        std::array<std::uint64_t, 2> useful{};
        for (const Case& c : casesByVerdict[verdict]) {
            if (!IsPossible(c, candidates)) continue;
            for (int side : {0, 1}) useful[side] |= Bit(c[side]);
        }
        for (int side : {0, 1}) {
            int position = 0;
            for (const Placement& placement : sides[side]) {
                if (!(useful[side] & Bit(position++)))
                    candidates[placement.Row][placement.Column] &= ~Bit(placement.Option);
            }
        }
        return useful[0] != 0;
    }

private:
    /// One alternative of each side.
    using Case = std::array<int, 2>;

    bool IsPossible(const Case& c, const Candidates& candidates) const {
        return IsOpen(sides[0][c[0]], candidates) && IsOpen(sides[1][c[1]], candidates);
    }

    LeafScope sides;
    std::array<std::vector<Case>, 2> casesByVerdict;
};

class CompositeConstraint : public ClauseConstraint {
public:
    CompositeConstraint(const CompositeClause& clause, const PuzzleGrid& grid)
        : clause(clause), children{Make(*clause.clause_a, grid), Make(*clause.clause_b, grid)} {
        for (const auto& child : children) scope.insert(scope.end(), child->Scope().begin(), child->Scope().end());
    }

    Verdicts Possible(const Candidates& candidates) const override {
        Verdicts possible{};
        // Takes the two parts as independent, though they may share cells: a verdict missing here
        // is surely out of reach, but one present may still turn out to be.
        ForEachPossiblePair(candidates, [&](bool a, bool b) { possible[clause.Verdict(a, b)] = true; });
        return possible;
    }

    bool Require(bool verdict, Candidates& candidates) const override {
        std::array<Verdicts, 2> useful{};
        ForEachPossiblePair(candidates, [&](bool a, bool b) {
            if (clause.Verdict(a, b) == verdict) useful[0][a] = useful[1][b] = true;
        });
        for (int child : {0, 1}) {
            const auto [mayFail, mayHold] = useful[child];
            if (!mayFail && !mayHold) return false;
            // A part is narrowed only if a single verdict of its own can still serve. With the
            // pairs (false, true) and (true, true) left, the first part stays as it is and the
            // second must hold. A false result can leave the candidates partly narrowed.
            if (mayFail != mayHold && !children[child]->Require(mayHold, candidates)) return false;
        }
        return true;
    }

private:
    template <class Visit>
    void ForEachPossiblePair(const Candidates& candidates, Visit visit) const {
        const Verdicts first = children[0]->Possible(candidates);
        const Verdicts second = children[1]->Possible(candidates);
        for (bool a : {false, true}) {
            for (bool b : {false, true}) {
                if (first[a] && second[b]) visit(a, b);
            }
        }
    }

    // Held by reference, so the clause must outlive the constraint.
    const CompositeClause& clause;
    std::array<std::unique_ptr<ClauseConstraint>, 2> children;
};

Alternatives ChoicesForCell(const PuzzleGrid& grid, const TableInspector& table, const std::string& suspect,
                            const std::string& rowLabel) {
    const auto row = std::ranges::find(grid.Rows(), table.ResolveRowKey(rowLabel).value()) - grid.Rows().begin();
    const int column = table.FindSuspectColumnIndex(suspect);
    Alternatives choices;
    for (int option = 0; option < grid.ColumnCount(); ++option)
        choices.push_back({static_cast<int>(row), column, option});
    return choices;
}

/// Empty when no open row has that choice.
Alternatives CellsForChoice(const PuzzleGrid& grid, const TableInspector& table, const std::string& value) {
    Alternatives cells;
    for (int row = 0; row < grid.RowCount() && cells.empty(); ++row) {
        const auto option = table.TryGetOptionOrderIndex(grid.Rows()[row], value);
        for (int column = 0; option && column < grid.ColumnCount(); ++column) cells.push_back({row, column, *option});
    }
    return cells;
}

/// A leaf that looks at one thing has it on both sides.
LeafScope ScopeOf(const ClueClause& leaf, const PuzzleGrid& grid, const TableInspector& table) {
    if (const auto* assoc = dynamic_cast<const AssocClause*>(&leaf)) {
        const Alternatives choices = ChoicesForCell(grid, table, assoc->suspect, assoc->row);
        return {choices, choices};
    }
    if (const auto* order = dynamic_cast<const OrderBeforeClause*>(&leaf)) {
        return {ChoicesForCell(grid, table, order->value_a, order->row),
                ChoicesForCell(grid, table, order->value_b, order->row)};
    }
    // Another kind of leaf makes this cast throw std::bad_cast, so a new kind needs a branch of
    // its own.
    const auto& link = dynamic_cast<const LinkClause&>(leaf);
    const Alternatives a = CellsForChoice(grid, table, link.value_a);
    const Alternatives b = CellsForChoice(grid, table, link.value_b);
    // If one choice is in no open row, the other's cells fill both sides, as LeafConstraint
    // indexes both over all columns.
    return {a.empty() ? b : a, b.empty() ? a : b};
}

} // namespace

std::unique_ptr<ClauseConstraint> ClauseConstraint::Make(const ClueClause& clause, const PuzzleGrid& grid) {
    // The filling is arbitrary: it only serves to resolve names and to ask whether the clause can
    // be evaluated at all. If not, the result is null.
    const SolutionTableState fullTable = grid.ToTable(grid.AnyFilling({}));
    const TableInspector table(fullTable, grid.Level());
    if (!clause.CanBeEvaluated(table)) return nullptr;
    if (const auto* composite = dynamic_cast<const CompositeClause*>(&clause)) {
        return std::make_unique<CompositeConstraint>(*composite, grid);
    }
    return std::make_unique<LeafConstraint>(clause, grid, ScopeOf(clause, grid, table));
}
