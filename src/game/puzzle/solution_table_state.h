#pragma once

#include <string>
#include <vector>

#include "engine/core/data.h"
#include "game/puzzle/ordered_map.h"

/// What every cell of the player's table shows: the text of a choice (not its key), or "...".
class SolutionTableState {
public:
    struct RowData {
        std::string Row;
        std::string Value;

        void Read(const Data& data);
    };
    struct ColumnData {
        std::string Column;
        std::vector<SolutionTableState::RowData> RowData;

        void Read(const Data& data);
    };

    /// SolutionTable[column][row]
    CellMap SolutionTable;

    /// None when the table lacks the cell.
    const std::string* Cell(std::string_view column, std::string_view row) const {
        return FindCell(SolutionTable, column, row);
    }
    /// False for a missing cell, a blank one and "...".
    static bool IsFilled(const std::string* cell);

    /// Appends the value of every cell, empty ones too.
    void UpdateSelectedItems(std::vector<std::string>& selectedItems) const;

    /// The saved form. They take care of OnAfterDeserialize and OnBeforeSerialize.
    void Read(const Data& data);
    nlohmann::ordered_json ToJson() const;

private:
    void OnBeforeSerialize() const;
    void OnAfterDeserialize();

    mutable std::vector<ColumnData> SolutionTableData;
};
