/*
 * Carries the player's table between the keyed map that play works on and the nested lists that
 * the save file holds. The list is only a go-between: it is rebuilt from the map before each
 * write, and from the file before the map is filled. Both forms keep the order of adding, so
 * columns and rows come back in the order in which they were saved.
 */
#include "game/puzzle/solution_table_state.h"

#include <nlohmann/json.hpp>

#include "game/puzzle/constants.h"

bool SolutionTableState::IsFilled(const std::string* cell) {
    // The placeholder must match exactly: "..." and "  " are unfilled, while " ..." counts as
    // filled.
    return cell && *cell != Constants::EMPTY_OPTION && cell->find_first_not_of(" \t\n\v\f\r") != std::string::npos;
}

void SolutionTableState::UpdateSelectedItems(std::vector<std::string>& selectedItems) const {
    for (const auto& [column, cells] : SolutionTable) {
        for (const auto& [row, value] : cells) selectedItems.push_back(value);
    }
}

void SolutionTableState::RowData::Read(const Data& data) {
    data.Read("Row", Row);
    data.Read("Value", Value);
}

void SolutionTableState::ColumnData::Read(const Data& data) {
    data.Read("Column", Column);
    data.Read("RowData", RowData);
}

void SolutionTableState::Read(const Data& data) {
    SolutionTableData.clear();
    data.Read("SolutionTableData", SolutionTableData);
    OnAfterDeserialize();
}

nlohmann::ordered_json SolutionTableState::ToJson() const {
    OnBeforeSerialize();
    auto columns = nlohmann::ordered_json::array();
    for (const ColumnData& column : SolutionTableData) {
        auto rows = nlohmann::ordered_json::array();
        for (const RowData& row : column.RowData) rows.push_back({{"Row", row.Row}, {"Value", row.Value}});
        columns.push_back({{"Column", column.Column}, {"RowData", rows}});
    }
    return {{"SolutionTableData", columns}};
}

// Can be const because the list is mutable; the map itself stays as it is.
void SolutionTableState::OnBeforeSerialize() const {
    SolutionTableData.clear();
    for (const auto& [key, cells] : SolutionTable) {
        ColumnData column{key, {}};
        for (const auto& [row, value] : cells) column.RowData.push_back({row, value});
        SolutionTableData.push_back(std::move(column));
    }
}

void SolutionTableState::OnAfterDeserialize() {
    for (const ColumnData& column : SolutionTableData) {
        auto& cells = SolutionTable[column.Column];
        // Emptied first, so a column listed twice ends with the rows of its last entry alone.
        cells = {};
        for (const RowData& row : column.RowData) cells[row.Row] = row.Value;
    }
}
