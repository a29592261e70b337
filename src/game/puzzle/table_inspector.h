#pragma once

#include <optional>
#include <string>
#include <vector>

class LevelModel;
class SolutionTableState;

/// One row across all of the level's columns; an empty text where a column lacks it.
struct SolutionTableRowState {
    std::string Row;
    std::vector<std::string> SelectedValues;
};

/// What a clause may ask about the table under evaluation. A label is a key or that key's text.
class TableInspector {
public:
    TableInspector(const SolutionTableState& table, const LevelModel& level) : table(table), level(level) {}

    int ColumnCount() const;
    /// -1 for none.
    int FindSuspectColumnIndex(const std::string& label) const;
    std::optional<std::string> ResolveRowKey(const std::string& label) const;
    std::optional<SolutionTableRowState> FindRowState(const std::string& label) const;
    /// None when there is no such cell; an empty one has a value.
    std::optional<std::string> TryGetCellValue(int columnIndex, const std::string& rowLabel) const;
    static bool IsCellFilled(const std::optional<std::string>& cell);
    bool ValueMatches(const std::optional<std::string>& cell, const std::string& expected) const;
    bool TableContainsValue(const std::string& expected) const;
    /// Searches row by row; -1 for none.
    int FindColumnIndexForValue(const std::string& expected) const;
    /// The position among the row's choices as authored, whatever order the dropdowns show.
    std::optional<int> TryGetOptionOrderIndex(const std::string& rowLabel, const std::string& value) const;

private:
    int FindLabel(const std::vector<std::string>& keys, const std::string& label) const;

    const SolutionTableState& table;
    const LevelModel& level;
};
