/*
 * Translates between the level's text keys and the bit masks of the search. The opening position
 * goes in as masks, and partial or full tables come out as texts for the game's classes to judge.
 * A bit counts the options of its own row, so the same bit means different options in different
 * rows.
 */
#include "check_content/solver/puzzle_grid.h"

#include <bit>

#include "game/puzzle/constants.h"

Candidates PuzzleGrid::Opening() const {
    Candidates candidates(RowCount(), std::vector<std::uint64_t>(ColumnCount()));
    for (int row = 0; row < RowCount(); ++row) {
        for (int column = 0; column < ColumnCount(); ++column) {
            // Without a given key the cell gets every choice. A given key that matches no option
            // leaves the mask at 0, which the search treats as a contradiction.
            const std::string* given = FindCell(level.Prefilled(), level.Columns()[column], rows[row]);
            for (int option = 0; option < ColumnCount(); ++option) {
                if (!given || *given == OptionKey(row, option)) candidates[row][column] |= Bit(option);
            }
        }
    }
    return candidates;
}

Candidates PuzzleGrid::AnyFilling(std::initializer_list<Placement> placements) const {
    // Each row starts as options 0, 1, 2 and so on, and swapping keeps every option in it once:
    // option 2 placed in column 0 turns 0, 1, 2 into 2, 1, 0.
    std::vector<std::uint64_t> inOrder;
    for (int option = 0; option < ColumnCount(); ++option) inOrder.push_back(Bit(option));
    Candidates filling(RowCount(), inOrder);
    for (const Placement& placement : placements) {
        auto& cells = filling[placement.Row];
        std::swap(cells[placement.Column], *std::ranges::find(cells, Bit(placement.Option)));
    }
    return filling;
}

SolutionTableState PuzzleGrid::ToTable(const Candidates& candidates) const {
    SolutionTableState table;
    for (int column = 0; column < ColumnCount(); ++column) {
        auto& cells = table.SolutionTable[level.Columns()[column]];
        for (int row = 0; row < RowCount(); ++row) {
            const std::uint64_t options = candidates[row][column];
            cells[rows[row]] = std::has_single_bit(options) ? level.GetOption(OptionKey(row, std::countr_zero(options)))
                                                            : Constants::EMPTY_OPTION;
        }
    }
    return table;
}

// Walks only the cells in the table, so rows left out of the grid are not compared. A cell without
// a stated answer passes only if it is prefilled.
bool PuzzleGrid::IsStatedSolution(const SolutionTableState& table) const {
    for (const auto& [column, cells] : table.SolutionTable) {
        for (const auto& [row, text] : cells) {
            const auto stated = level.GetSolution(column, row);
            if (stated ? level.GetOption(*stated) != text : !level.IsPrefilled(column, row)) return false;
        }
    }
    return true;
}
