/*
 * Builds the answer grid for a level, reacts to the player's choices and passes the finished table
 * to the view. Load sets the locked rows and the matrix before the list gets its items, because
 * the binding callbacks read both. A changed dropdown first settles its conflict with other cells,
 * then the fill check updates the confirm button and the input action, and last the view hears of
 * the new table. Binding, restarting and locking hints write values without notification, so their
 * callers run the check or the report themselves.
 */
#include "game/hud/table_panel.h"

#include <algorithm>

#include "engine/ui/controls/button.h"
#include "game/controls/input_manager.h"
#include "game/hud/game_dropdown.h"
#include "game/hud/gameplay_view.h"
#include "game/hud/panel_helpers.h"
#include "game/hud/table_translation.h"
#include "game/hud/tutorial_system.h"
#include "game/puzzle/constants.h"
#include "game/puzzle/flag_system.h"
#include "game/puzzle/level_model.h"
#include "game/saving/lasting_flags.h"
#include "game/saving/save_manager.h"
#include "game/sound/audio_bindings.h"

namespace {
constexpr float HEADER_COLUMN_WIDTH = 173;
constexpr float SUSPECT_COLUMN_WIDTH = 185;

// The marks sit on the dropdown's parent, where SolutionTableMatrix::SolveValue puts them.
void ClearMarks(DropdownField& cell) {
    cell.Parent()->RemoveClass("cell-correct");
    cell.Parent()->RemoveClass("cell-incorrect");
}
} // namespace

TablePanel::TablePanel(GameplayView& view)
    : view(view), grid(view.Root()->Find<MultiColumnListView>()), confirmButton(view.Root()->Find("ConfirmButton")) {
    OnActivate(*confirmButton, this, &TablePanel::OnConfirmButtonClicked);
    AddHoverSound(*confirmButton);
}

void TablePanel::Load(const LevelModel& level, bool unlockedRows) {
    // The button stays off until a fill check finds the table complete or AllowConfirming turns it
    // on.
    SetUsable(*confirmButton, false);
    LoadLockedRows(level, unlockedRows);
    LoadSolutionTable(level);
}

void TablePanel::LoadLockedRows(const LevelModel& level, bool unlockedRows) {
    lockedRows = unlockedRows ? std::vector<std::string>() : level.LockedRows();
}

void TablePanel::LoadSolutionTable(const LevelModel& level) {
    // The old rows and columns go before the matrix is replaced, as their callbacks use the matrix
    // of this panel.
    grid->SetItemCount(0);
    grid->ClearColumns();

    const SolutionTableState& saved = SaveManager::Instance()->SaveState().SolutionTableState;
    SolutionTableState restored = InCurrentLanguage(saved, level);
    DropAnswersThatAreNoChoice(restored, level, SaveManager::Instance()->LevelFileName());
    // Only noted here; the report waits for OnOpened unless another one comes first.
    listenersBehind = restored.SolutionTable != saved.SolutionTable;
    solutionTableMatrix.emplace(level.Columns(), level.Rows());
    // Must precede the binding, because BindOpenCell reads the restored answers through GetValue.
    solutionTableMatrix->LoadState(restored);

    // The row headers take grid column 0, which is why GetColumnIndex starts counting at 1.
    grid->AddColumn({" ", " ", HEADER_COLUMN_WIDTH, MakeBaseCell, std::bind_front(&TablePanel::BindHeaderCell, this)});
    for (const std::string& column : level.Columns()) {
        grid->AddColumn({column, level.GetColumn(column), SUSPECT_COLUMN_WIDTH, [this] { return MakeCell(); },
                         [this, column](Element& cell, int row) { BindCell(cell, column, row); }});
    }
    // The binding callbacks look up rows, options and texts through this pointer, so it is set
    // before the list gets its items.
    boundLevel = &level;
    grid->SetItemCount(static_cast<int>(level.Rows().size()));
}

std::unique_ptr<Element> TablePanel::MakeBaseCell() {
    auto cell = std::make_unique<Element>();
    cell->AddClass("cell-container");
    cell->Add<Label>("cell-item");
    return cell;
}

// Label and dropdown both start hidden, and BindCell shows the one that fits, or neither for a
// locked row. The handler can be attached this early because binding sets values without
// notification.
std::unique_ptr<Element> TablePanel::MakeCell() {
    auto cell = std::make_unique<Element>();
    cell->AddClass("cell-container");
    cell->Add<Label>("cell-label")->SetDisplayed(false);

    const Ref<DropdownField> dropdown = cell->Add<DropdownField>("cell-dropdown");
    dropdown->SetDisplayed(false);
    dropdown->On<ChangeEvent<std::string>>().Add(this, &TablePanel::OnDropdownValueChanged);
    dropdown->On<PointerDownEvent>().Add(this, [] { PlaySound(AudioBindings::Gameplay::clickDropdownEvent()); });
    AddHoverSound(*dropdown);
    if (view.SelectRestriction) {
        dropdown->AddManipulator<GameDropDownManipulator>(dropdown, *view.SelectRestriction);
        dropdown->AddManipulator<GameDropdownNavigationManipulator>(dropdown, *view.SelectRestriction);
    }
    return cell;
}

void TablePanel::BindHeaderCell(Element& cell, int rowIndex) {
    const std::string& row = boundLevel->Rows().at(rowIndex);
    const Ref<Label> label = cell.Find<Label>();
    label->SetText(boundLevel->GetRow(row));
    // A locked row loses its title only when the level also has new evidence with locked rows;
    // otherwise the title stays readable.
    label->SetDisplayed(!(IsLocked(row) && boundLevel->HasNewEvidenceWithLockedRows()));
    cell.Parent()->SetClass("row-locked", IsLocked(row));
}

void TablePanel::BindCell(Element& cell, const std::string& column, int rowIndex) {
    const std::string& row = boundLevel->Rows().at(rowIndex);
    const Ref<Label> label = cell.Find<Label>(".cell-label");
    const Ref<DropdownField> dropdown = cell.Find<DropdownField>();

    if (IsLocked(row)) {
        label->SetDisplayed(false);
        dropdown->SetDisplayed(false);
        // A dropdown in a locked row has no keys, so KeysOf must not be used on it until
        // BindOpenCell sets them again.
        dropdown->UserData.reset();
    } else if (const std::optional<std::string> prefilled = boundLevel->GetPrefilled(column, row)) {
        label->SetDisplayed(true);
        label->SetText(*prefilled);
        dropdown->SetDisplayed(false);
        dropdown->SetEnabled(false);
        dropdown->SetFocusable(false);
        // Leaving the matrix keeps a prefilled cell out of the fill check, the swaps and the focus
        // search.
        solutionTableMatrix->RemoveDropdownField(column, row);
    } else {
        BindOpenCell(*dropdown, column, row);
    }
}

// A new dropdown is enabled and focusable already, and one that a hint has locked stays locked when it is bound again.
void TablePanel::BindOpenCell(DropdownField& dropdown, const std::string& column, const std::string& row) {
    // Read before the choices are replaced, because the position survives a change of language
    // while the text does not. A dropdown at index 2 takes the third entry of the new list,
    // whatever its wording.
    const int chosen = dropdown.Index();
    dropdown.SetDisplayed(true);
    dropdown.SetChoices(boundLevel->GetOptions(row));
    dropdown.UserData = DropdownFieldData{row, column};
    // A position outside the new list falls back to entry 0: with 3 choices, 1 and 2 are kept and
    // 4 is not. The list needs at least one entry.
    dropdown.SetValueWithoutNotify(
        dropdown.Choices()[chosen > 0 && chosen < std::ssize(dropdown.Choices()) ? chosen : 0]);
    solutionTableMatrix->AddDropdownField(column, row, dropdown);

    const std::string& stored = solutionTableMatrix->GetValue(column, row);
    // The stored answer counts only for a dropdown without a choice of its own, such as a newly
    // made one.
    if (chosen <= 0 && SolutionTableState::IsFilled(&stored)) dropdown.SetValueWithoutNotify(stored);
}

bool TablePanel::IsLocked(const std::string& row) const {
    return std::ranges::count(lockedRows, row) > 0;
}

int TablePanel::GetColumnIndex(const std::string& column) const {
    for (int i = 1; i < std::ssize(grid->Columns()); ++i) {
        // The second suspect column is grid column 2 and gives 1; an unknown name gives -1.
        if (grid->Columns()[i].Name == column) return i - 1;
    }
    return -1;
}

std::vector<Ref<DropdownField>> TablePanel::OpenCells() const {
    return solutionTableMatrix ? solutionTableMatrix->GetDropdownFields() : std::vector<Ref<DropdownField>>();
}

void TablePanel::RebindSolutionTable(const LevelModel& level) {
    if (!solutionTableMatrix) return;
    // Brings the state up to date while the cells are still known, and copies it because later
    // calls rewrite the same object. BindOpenCell then restores from that state after Clear.
    const SolutionTableState before = GetSolutionTableState();
    solutionTableMatrix->Clear();
    boundLevel = &level;
    grid->RefreshItems();
    CheckSolutionTableState();

    // An answer that was "Rope" and now reads "Seil" needs a report, while a cell that was blank
    // before does not.
    const auto isReworded = [&before](DropdownField* cell) {
        const auto& keys = std::any_cast<const DropdownFieldData&>(cell->UserData);
        const std::string* old = before.Cell(keys.Column, keys.Row);
        return SolutionTableState::IsFilled(old) && *old != cell->Value();
    };
    if (std::ranges::any_of(OpenCells(), isReworded)) ReportTable();
}

void TablePanel::UnlockRows(const LevelModel& level) {
    // The rows must be free before the rebinding, which asks IsLocked for each cell it binds.
    lockedRows.clear();
    RebindSolutionTable(level);
}

void TablePanel::OnOpened() {
    CheckSolutionTableState();
    for (DropdownField* cell : OpenCells()) ClearMarks(*cell);
    if (listenersBehind) ReportTable();
}

void TablePanel::Restart() {
    for (DropdownField* cell : OpenCells()) {
        cell->SetValueWithoutNotify(Constants::EMPTY_OPTION);
        // Also releases cells that a hint had locked.
        cell->SetEnabled(true);
        ClearMarks(*cell);
    }
    CheckSolutionTableState();
    ReportTable();
}

// Reverses what OnConfirmButtonClicked switched off, so the player can confirm again without
// changing a cell first.
void TablePanel::AllowConfirming() {
    SetUsable(*confirmButton, true);
    UpdateValidateInputEvents(solutionTableMatrix && solutionTableMatrix->IsFilled());
}

void TablePanel::ApplyScalableTagsToTable() {
    std::vector<Ref<Element>> texts = view.Root()->FindAll(fmt::format(".{}", DropdownField::TEXT_CLASS));
    for (Element* text : texts) Log::Warning("Label from column to scale: {}", text->Name());
    // The row titles made by MakeBaseCell are no dropdown texts and have to be added to the list
    // separately.
    std::ranges::copy(grid->FindAll(".cell-item"), std::back_inserter(texts));
    for (Element* text : texts) {
        Log::Warning("adding scalable font to {}", text->Name());
        text->AddClass("scalable-font");
    }
}

const SolutionTableState& TablePanel::GetSolutionTableState() {
    // Gives callers something to refer to before a table is loaded. A reference into the matrix,
    // by contrast, ends when the next Load replaces it.
    static const SolutionTableState NO_TABLE;
    return solutionTableMatrix ? solutionTableMatrix->GetSolutionTable() : NO_TABLE;
}

bool TablePanel::SolveValue(const std::string& column, const std::string& row, const std::string& value, bool disable) {
    // The column test comes first and also guards the matrix: LoadSolutionTable creates the matrix
    // before it adds the suspect columns.
    if (GetColumnIndex(column) < 0 || !solutionTableMatrix->SolveValue(column, row, value, disable)) return false;
    solutionTableMatrix->Focus(true);
    // Without the lock, the cell's own change event has already led to the check and the report.
    if (disable) {
        CheckSolutionTableState();
        ReportTable();
    }
    return true;
}

bool TablePanel::IsOptionLocked(const std::string& value) const {
    return solutionTableMatrix && solutionTableMatrix->IsOptionLocked(value);
}

void TablePanel::Focus() {
    if (solutionTableMatrix) solutionTableMatrix->Focus(false);
}

void TablePanel::RevokeFocus() {
    if (solutionTableMatrix) solutionTableMatrix->RevokeFocus();
}

bool TablePanel::IsPopupOpen() const {
    return std::ranges::any_of(OpenCells(), [](DropdownField* cell) { return cell->Menu() != nullptr; });
}

void TablePanel::OnDropdownValueChanged(ChangeEvent<std::string>& change) {
    DropdownField& cell = *change.Target.As<DropdownField>();
    PlaySound(AudioBindings::Gameplay::clickOptionEvent());

    // Any number of cells may be blank, so the empty option skips the search for other holders.
    if (change.NewValue != Constants::EMPTY_OPTION) {
        // A value that a hint has locked elsewhere is refused. Setting the old value back notifies
        // again, and that second run does the check and the report, so this one stops.
        if (IsOptionLocked(change.NewValue)) {
            cell.SetValue(change.PreviousValue);
            return;
        }
        if (SaveManager::Instance()->Settings().SwapOptionValues) {
            solutionTableMatrix->SwapOptionValue(change.PreviousValue, change.NewValue, cell);
        } else {
            solutionTableMatrix->ClearOptionValue(change.NewValue, cell);
        }
    }
    CheckSolutionTableState();
    view.OnStateChanged(change.NewValue, change.PreviousValue);
    ReportTable();
}

void TablePanel::ReportTable() {
    // Cleared before the view is told, so OnOpened does not report the same table again.
    listenersBehind = false;
    view.OnSolutionTableChanged(GetSolutionTableState());
}

void TablePanel::CheckSolutionTableState() {
    const bool isFilled = solutionTableMatrix && solutionTableMatrix->IsFilled();
    for (DropdownField* cell : OpenCells()) cell->SetClass("blank", cell->Value() == Constants::EMPTY_OPTION);
    SetUsable(*confirmButton, isFilled);
    OnFillChecked(isFilled);
    UpdateValidateInputEvents(isFilled);

    // SetFlagForGood is reached only with a full table, and the tutorial appears only when it
    // returns true.
    if (!isFilled || !SetFlagForGood(FlagKeys::SOLUTION_TABLE_FILLED)) return;
    if (const auto tutorials = TutorialSystem::Instance()) tutorials->ShowTutorial(TutorialType::Confirmation, Vec3(0));
}

// The validate action leads to the same handler as the button, and a fill check switches both
// together.
void TablePanel::UpdateValidateInputEvents(bool isFilled) {
    auto& performed = InputManager::Instance()->UI().Validate().Performed;
    if (isFilled) {
        performed.Add(this, &TablePanel::OnConfirmButtonClicked);
    } else {
        performed.Remove(this, &TablePanel::OnConfirmButtonClicked);
    }
}

void TablePanel::OnConfirmButtonClicked() {
    // Solved under the restart question, the level would leave that question standing over the next one.
    if (!view.CanPress(*confirmButton)) return;
    // Both ways of confirming are closed before the view gets the answer, so a second press cannot
    // send it twice. OnConfirm comes last, so that a call to AllowConfirming made from there would
    // not be undone here.
    UpdateValidateInputEvents(false);
    SetUsable(*confirmButton, false);
    if (const auto tutorials = TutorialSystem::Instance()) tutorials->HideTutorial();
    PlaySound(AudioBindings::Gameplay::clickButtonEvent());
    view.OnConfirm(GetSolutionTableState());
}
