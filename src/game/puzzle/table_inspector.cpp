/*
 * Answers questions about the player's table in terms of labels, for the level whose keys give the
 * columns, rows and choices. A label is first turned into a position among those keys; cells are
 * then compared with both the label and its text, because they hold the text that is shown. An
 * absent thing comes back as -1, false or no value. The inspector keeps references only, so the
 * table and the level must outlive it.
 */
#include "game/puzzle/table_inspector.h"

#include "engine/core/index_of.h"
#include "game/puzzle/level_model.h"

namespace {

// The last test matters when the label itself is "..." or blank: without it, every unfilled cell
// would match.
bool Shows(const std::string* cell, const std::string& label, const std::string& text) {
    return cell && (*cell == label || *cell == text) && SolutionTableState::IsFilled(cell);
}

} // namespace

int TableInspector::FindLabel(const std::vector<std::string>& keys, const std::string& label) const {
    // Keys first: labels nearly always are keys, and then no text needs looking up.
    const int byKey = IndexOf(keys, label);
    return byKey >= 0 ? byKey : IndexOf(keys, label, [this](const auto& key) { return level.GetOption(key); });
}

int TableInspector::ColumnCount() const {
    return static_cast<int>(level.Columns().size());
}

int TableInspector::FindSuspectColumnIndex(const std::string& label) const {
    return FindLabel(level.Columns(), label);
}

std::optional<std::string> TableInspector::ResolveRowKey(const std::string& label) const {
    const int index = FindLabel(level.Rows(), label);
    return index < 0 ? std::nullopt : std::optional(level.Rows()[index]);
}

std::optional<SolutionTableRowState> TableInspector::FindRowState(const std::string& label) const {
    // A label that the level does not know is tried as it stands, so a row found only in the table
    // can still be read.
    SolutionTableRowState state{ResolveRowKey(label).value_or(label), {}};
    state.SelectedValues.reserve(level.Columns().size());
    bool isHeld = false;
    for (const std::string& column : level.Columns()) {
        const std::string* cell = table.Cell(column, state.Row);
        // One entry for each column, even where the cell is missing, so that positions here equal
        // the level's column indices.
        state.SelectedValues.push_back(cell ? *cell : std::string());
        isHeld = isHeld || cell;
    }
    return isHeld ? std::optional(std::move(state)) : std::nullopt;
}

std::optional<std::string> TableInspector::TryGetCellValue(int columnIndex, const std::string& rowLabel) const {
    // Checked here because the index goes straight into SelectedValues, which has exactly
    // ColumnCount() entries.
    if (columnIndex < 0 || columnIndex >= ColumnCount()) return std::nullopt;
    auto row = FindRowState(rowLabel);
    return row ? std::optional(std::move(row->SelectedValues[columnIndex])) : std::nullopt;
}

bool TableInspector::IsCellFilled(const std::optional<std::string>& cell) {
    return cell && SolutionTableState::IsFilled(&*cell);
}

bool TableInspector::ValueMatches(const std::optional<std::string>& cell, const std::string& expected) const {
    return IsCellFilled(cell) && (*cell == expected || *cell == level.GetOption(expected));
}

// Looks through all rows that the table holds, while FindColumnIndexForValue visits only the
// level's rows. So this can be true where that gives -1.
bool TableInspector::TableContainsValue(const std::string& expected) const {
    const std::string text = level.GetOption(expected);
    for (const std::string& column : level.Columns()) {
        const auto* cells = table.SolutionTable.Find(column);
        if (!cells) continue;
        for (const auto& [row, cell] : *cells) {
            if (Shows(&cell, expected, text)) return true;
        }
    }
    return false;
}

int TableInspector::FindColumnIndexForValue(const std::string& expected) const {
    const std::string text = level.GetOption(expected);
    for (const std::string& row : level.Rows()) {
        // A value in row 0, column 2 and again in row 1, column 0 gives 2, since row 0 is finished
        // first.
        for (int column = 0; column < ColumnCount(); ++column) {
            if (Shows(table.Cell(level.Columns()[column], row), expected, text)) return column;
        }
    }
    return -1;
}

std::optional<int> TableInspector::TryGetOptionOrderIndex(const std::string& rowLabel, const std::string& value) const {
    const auto row = ResolveRowKey(rowLabel);
    const LevelModel::Keys* options = row ? level.Options().Find(*row) : nullptr;
    const int index = options ? FindLabel(*options, value) : -1;
    return index < 0 ? std::nullopt : std::optional(index);
}
