#pragma once

#include <cstdint>
#include <vector>

#include "game/puzzle/level_model.h"

/// A choice in a cell, all by position.
struct Placement {
    int Row = 0;
    int Column = 0;
    int Option = 0;
};

/// The choices that each cell may still hold, one bit for each: [row][column].
using Candidates = std::vector<std::vector<std::uint64_t>>;
static_assert(LevelJsonData::MOST_COLUMNS <= 64);

constexpr std::uint64_t Bit(int position) {
    return std::uint64_t{1} << position;
}

/// The open rows of a level, with cells and choices numbered for the search.
class PuzzleGrid {
public:
    PuzzleGrid(const LevelModel& level, LevelModel::Keys rows) : level(level), rows(std::move(rows)) {}

    const LevelModel& Level() const { return level; }
    const LevelModel::Keys& Rows() const { return rows; }
    int RowCount() const { return static_cast<int>(rows.size()); }
    int ColumnCount() const { return static_cast<int>(level.Columns().size()); }
    const std::string& OptionKey(int row, int option) const { return level.Options().Find(rows[row])->at(option); }

    /// Anything anywhere, except in the prefilled cells.
    Candidates Opening() const;
    /// Some full table that has those placements, which must not contradict each other.
    Candidates AnyFilling(std::initializer_list<Placement> placements) const;
    /// As the player would see it, with the undecided cells empty.
    SolutionTableState ToTable(const Candidates& candidates) const;
    /// Whether a full table is the one that the level's answer check accepts.
    bool IsStatedSolution(const SolutionTableState& table) const;

private:
    const LevelModel& level;
    LevelModel::Keys rows;
};
