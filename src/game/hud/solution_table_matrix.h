#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/controls/dropdown_field.h"
#include "game/puzzle/solution_table_state.h"

/// The user data of a cell that the player can fill.
struct DropdownFieldData {
    std::string Row;
    std::string Column;
};

/// The table's editable cells by column and row key, the state that they spell out, and which of them has the focus.
/// Prefilled cells and those of locked rows are not among them.
class SolutionTableMatrix {
public:
    SolutionTableMatrix(std::vector<std::string> columns, std::vector<std::string> rows);
    ~SolutionTableMatrix();

    /// Starts from each cell of `saved` that this table has.
    void LoadState(const SolutionTableState& saved);
    const std::string& GetValue(const std::string& column, const std::string& row) const;
    /// Brings the state up to date with the cells. It is the same object every time.
    const SolutionTableState& GetSolutionTable();

    void AddDropdownField(const std::string& column, const std::string& row, DropdownField& cell);
    void RemoveDropdownField(const std::string& column, const std::string& row);
    /// Column by column.
    std::vector<Ref<DropdownField>> GetDropdownFields() const;
    /// Forgets the cells and keeps the state.
    void Clear();
    bool IsEmpty() const { return isEmpty; }
    bool IsFilled() const;

    /// Whether a hint has placed it.
    bool IsOptionLocked(const std::string& value) const;
    void ClearOptionValue(const std::string& value, bool skipDisabled);
    void ClearOptionValue(const std::string& value, const DropdownField& except);
    /// The other cells that hold `newValue` take `oldValue`, and flash.
    void SwapOptionValue(const std::string& oldValue, const std::string& newValue, const DropdownField& changed);
    /// False when there is no such cell.
    bool SolveValue(const std::string& column, const std::string& row, const std::string& value, bool disable);

    /// Focuses the remembered cell; with `clearFocus`, or when there is none, the first that is enabled.
    void Focus(bool clearFocus);
    void RevokeFocus();
    void FindNextFocusableCell(NavigationDirection direction);

private:
    void CreateSolutionTableState();
    /// None outside the table.
    Ref<DropdownField>* Entry(int column, int row);
    Ref<DropdownField>* Entry(const std::string& column, const std::string& row);
    void TriggerSwapEffect(DropdownField& cell);
    void GrantFocus(DropdownField& cell);

    std::vector<std::string> Columns;
    std::vector<std::string> Rows;
    /// Column by column.
    std::vector<Ref<DropdownField>> Cells;
    bool isEmpty = true;
    Ref<DropdownField> currentFocusedCell;
    Ref<DropdownField> lastFocusedCell;
    Tween swapEffectSequence;
    SolutionTableState solutionTableState;
};
