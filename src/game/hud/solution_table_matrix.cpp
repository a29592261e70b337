/*
 * Keeps a grid of dropdowns, addressed by column and row key, beside a text state with the same
 * keys. Dropdowns are added while the list binds its cells, and Clear drops them before the next
 * binding; the state survives that, so a rebound cell can get its answer back. GetSolutionTable
 * copies the dropdowns' values into the state, and until it is called GetValue may lag behind what
 * they show. Clearing, swapping and solving act on the dropdowns themselves, and focus is tracked
 * as a current and a last cell.
 */
#include "game/hud/solution_table_matrix.h"

#include <algorithm>

#include "engine/core/index_of.h"
#include "engine/ui/element_tweens.h"
#include "game/puzzle/constants.h"

namespace {
// The cell must already carry its keys: any_cast to a reference throws std::bad_any_cast when
// UserData holds anything else. The result points into the cell and lasts until UserData is
// replaced.
const DropdownFieldData& KeysOf(const DropdownField& cell) {
    return std::any_cast<const DropdownFieldData&>(cell.UserData);
}
} // namespace

// The size of Cells is taken from the members, not from the moved parameters, which works because
// Columns and Rows are declared before Cells.
SolutionTableMatrix::SolutionTableMatrix(std::vector<std::string> columns, std::vector<std::string> rows)
    : Columns(std::move(columns)), Rows(std::move(rows)), Cells(Columns.size() * Rows.size()) {
    CreateSolutionTableState();
}

SolutionTableMatrix::~SolutionTableMatrix() {
    swapEffectSequence.Kill();
}

// Every column and row pair gets an entry, so GetValue also finds cells that never receive a
// dropdown.
void SolutionTableMatrix::CreateSolutionTableState() {
    for (const std::string& column : Columns) {
        OrderedMap<std::string>& cells = solutionTableState.SolutionTable[column];
        for (const std::string& row : Rows) cells[row] = "";
    }
}

// Cell by cell: a record that lost one entry, or was saved for a grid that has changed since, keeps all the rest.
void SolutionTableMatrix::LoadState(const SolutionTableState& saved) {
    // The loops follow this table's keys, so saved entries for other columns or rows are not taken
    // over.
    for (const std::string& column : Columns) {
        for (const std::string& row : Rows) {
            if (const std::string* value = saved.Cell(column, row))
                solutionTableState.SolutionTable[column][row] = *value;
        }
    }
}

const std::string& SolutionTableMatrix::GetValue(const std::string& column, const std::string& row) const {
    const std::string* value = solutionTableState.Cell(column, row);
    if (!value) throw std::out_of_range("The table has no cell " + column + ", " + row + ".");
    return *value;
}

const SolutionTableState& SolutionTableMatrix::GetSolutionTable() {
    // A position without a dropdown is skipped and keeps the text that the state last held for it.
    for (DropdownField* cell : GetDropdownFields()) {
        const DropdownFieldData& keys = KeysOf(*cell);
        solutionTableState.SolutionTable[keys.Column][keys.Row] = cell->Value();
    }
    return solutionTableState;
}

Ref<DropdownField>* SolutionTableMatrix::Entry(int column, int row) {
    if (column < 0 || column >= std::ssize(Columns) || row < 0 || row >= std::ssize(Rows)) return nullptr;
    // Columns lie one after another: with 4 rows, column 2 and row 1 give 2 * 4 + 1 = 9.
    return &Cells[column * Rows.size() + row];
}

Ref<DropdownField>* SolutionTableMatrix::Entry(const std::string& column, const std::string& row) {
    return Entry(IndexOf(Columns, column), IndexOf(Rows, row));
}

void SolutionTableMatrix::AddDropdownField(const std::string& column, const std::string& row, DropdownField& cell) {
    Ref<DropdownField>* entry = Entry(column, row);
    if (!entry) return;
    cell.SetName("cell_" + column + "_" + row);
    *entry = &cell;
    // Adding clears this flag and only Clear sets it again; removing a cell leaves it alone.
    isEmpty = false;
}

void SolutionTableMatrix::RemoveDropdownField(const std::string& column, const std::string& row) {
    if (Ref<DropdownField>* entry = Entry(column, row)) *entry = nullptr;
}

std::vector<Ref<DropdownField>> SolutionTableMatrix::GetDropdownFields() const {
    // Filters a copy, because the nulls in Cells must stay in place for the index arithmetic of
    // Entry.
    std::vector<Ref<DropdownField>> cells = Cells;
    std::erase_if(cells, [](DropdownField* cell) { return !cell; });
    return cells;
}

void SolutionTableMatrix::Clear() {
    if (currentFocusedCell) currentFocusedCell->RemoveClass("focused");
    currentFocusedCell = lastFocusedCell = nullptr;
    std::ranges::fill(Cells, Ref<DropdownField>());
    isEmpty = true;
}

bool SolutionTableMatrix::IsFilled() const {
    const auto isBlank = [](DropdownField* cell) { return cell && cell->Value() == Constants::EMPTY_OPTION; };
    // Absent cells do not count as blank, so a table of nulls alone would pass none_of; isEmpty
    // rules that out after Clear.
    return !isEmpty && std::ranges::none_of(Cells, isBlank);
}

bool SolutionTableMatrix::IsOptionLocked(const std::string& value) const {
    // Being disabled is the only sign of a lock here.
    return std::ranges::any_of(
        Cells, [&](DropdownField* cell) { return cell && cell->Value() == value && !cell->IsEnabled(); });
}

void SolutionTableMatrix::ClearOptionValue(const std::string& value, bool skipDisabled) {
    for (DropdownField* cell : GetDropdownFields()) {
        if (cell->Value() == value && (cell->IsEnabled() || !skipDisabled)) cell->SetIndex(0);
    }
}

// Cells are compared by address, so the changed one keeps the value while other holders lose it,
// disabled ones included.
void SolutionTableMatrix::ClearOptionValue(const std::string& value, const DropdownField& except) {
    for (DropdownField* cell : GetDropdownFields()) {
        if (cell != &except && cell->Value() == value) cell->SetIndex(0);
    }
}

void SolutionTableMatrix::SwapOptionValue(const std::string& oldValue, const std::string& newValue,
                                          const DropdownField& changed) {
    for (DropdownField* cell : GetDropdownFields()) {
        if (cell == &changed || cell->Value() != newValue) continue;
        // When a cell goes from A to B, the one that held B takes A, and its notification runs the
        // change handler for it too. If A was the empty option, the holder goes blank silently,
        // and the handler of the changed cell checks and reports the table after the swap.
        if (oldValue == Constants::EMPTY_OPTION) {
            cell->SetValueWithoutNotify(oldValue);
        } else {
            cell->SetValue(oldValue);
        }
        TriggerSwapEffect(*cell);
    }
}

void SolutionTableMatrix::TriggerSwapEffect(DropdownField& cell) {
    const Ref<Element> flash = cell.Add("flash");
    flash->SetOpacity(1);
    flash->SetScale(Vec2(1));
    // Both tweens start together; the scaling ends after 0.5 seconds, the fade after 1, and then
    // the flash element removes itself.
    swapEffectSequence = Sequence()
                             .Append(FadeTo(flash, 0, 1.0f, Ease::OutQuad))
                             .Join(ScaleTo(flash, 1.2f, 0.5f, Ease::OutQuad))
                             .SetLink(flash)
                             .OnComplete([flash] {
                                 flash->RemoveClass("flash");
                                 flash->Remove();
                             });
}

bool SolutionTableMatrix::SolveValue(const std::string& column, const std::string& row, const std::string& value,
                                     bool disable) {
    const Ref<DropdownField>* entry = Entry(column, row);
    if (!entry || !*entry) return false;
    DropdownField& cell = **entry;

    // Runs before the value is written, because the target may hold it already and would otherwise
    // be emptied again. Locked cells keep the value only when this call locks its own cell.
    ClearOptionValue(value, disable);
    // A locking call writes quietly and updates the state itself; TablePanel::SolveValue then
    // checks and reports. Otherwise SetValue notifies, and the change handler does that work.
    if (disable) {
        cell.SetValueWithoutNotify(value);
        solutionTableState.SolutionTable[column][row] = value;
    }
    // Before the notification, or a cell that a hint had locked would refuse its own value.
    cell.SetEnabled(!disable);
    if (!disable) cell.SetValue(value);

    cell.Parent()->AddClass("cell-correct");
    cell.Parent()->RemoveClass("cell-incorrect");
    return true;
}

void SolutionTableMatrix::Focus(bool clearFocus) {
    if (clearFocus) {
        if (currentFocusedCell) currentFocusedCell->RemoveClass("focused");
        currentFocusedCell = lastFocusedCell = nullptr;
    }
    // The cell that RevokeFocus put aside comes before the current one.
    if (DropdownField* remembered = lastFocusedCell ? lastFocusedCell : currentFocusedCell) {
        GrantFocus(*remembered);
        return;
    }
    const auto first = std::ranges::find_if(Cells, [](DropdownField* cell) { return cell && cell->IsEnabled(); });
    if (first != Cells.end()) GrantFocus(**first);
}

void SolutionTableMatrix::GrantFocus(DropdownField& cell) {
    Log::Info("Granting focus to cell: {}", cell.Name());
    if (currentFocusedCell) currentFocusedCell->RemoveClass("focused");
    cell.Focus();
    cell.AddClass("focused");
    currentFocusedCell = &cell;
}

void SolutionTableMatrix::RevokeFocus() {
    if (!currentFocusedCell) return;
    // The current cell is emptied first, so a handler run by the event or the blur finds none.
    lastFocusedCell = std::exchange(currentFocusedCell, nullptr);
    lastFocusedCell->Send<NavigationCancelEvent>();
    lastFocusedCell->Blur();
    lastFocusedCell->RemoveClass("focused");
}

void SolutionTableMatrix::FindNextFocusableCell(NavigationDirection direction) {
    using enum NavigationDirection;
    // Right gives (1, 0) and Up gives (0, -1). A zero step must return here, since the loop below
    // would otherwise never leave its starting cell.
    const glm::ivec2 step{(direction == Right) - (direction == Left), (direction == Down) - (direction == Up)};
    if (!currentFocusedCell || step == glm::ivec2(0)) return;

    const DropdownFieldData& keys = KeysOf(*currentFocusedCell);
    glm::ivec2 at = glm::ivec2(IndexOf(Columns, keys.Column), IndexOf(Rows, keys.Row)) + step;
    // Goes straight on past absent, disabled and unfocusable cells without wrapping. Moving down
    // from row 2 of 5 tries rows 3 and 4; row 5 has no entry, so the loop ends and the focus stays
    // where it was.
    for (; const Ref<DropdownField>* entry = Entry(at.x, at.y); at += step) {
        DropdownField* cell = *entry;
        if (!cell || !cell->IsEnabled() || !cell->IsFocusable()) continue;
        Log::Info("Found next {} cell: {}", step.x != 0 ? "horizontal" : "vertical", cell->Name());
        RevokeFocus();
        GrantFocus(*cell);
        return;
    }
}
