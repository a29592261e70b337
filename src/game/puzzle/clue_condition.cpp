/*
 * Judges clues by comparing cell texts of the table with the texts that the level gives for option
 * keys. Create picks the class from the data's "type", and Evaluate answers with one of three
 * states. ClueValidation and CompositeCondition share Combine, so conditions nest to any depth
 * under the same rules. Evaluation changes neither the conditions nor the table, so it can be
 * repeated after each move.
 */
#include "game/puzzle/clue_condition.h"

#include "game/puzzle/level_model.h"

using enum ClueValidationState;

namespace {

ClueValidationState Verdict(bool holds) {
    return holds ? Validated : Invalidated;
}

// A cell that is not filled matches no text, whatever it holds. That test has to stay ahead of the
// dereference.
bool Shows(const std::string* cell, const std::string& text) {
    return ClueCondition::ValueIsValid(cell) && *cell == text;
}

bool RowShows(const SolutionTableState& table, const std::string& row, const std::string& text) {
    return std::ranges::any_of(table.SolutionTable,
                               [&](const auto& column) { return Shows(column.second.Find(row), text); });
}

// Under All one Invalidated settles the result, under Any one Validated does. Failing that, a
// single undecided condition leaves the whole undecided. All over Validated, NotValidated,
// Invalidated gives Invalidated: the second lowers the result to NotValidated, then the third
// returns at once. Any over Invalidated, NotValidated gives NotValidated.
ClueValidationState Combine(ClueValidation::ValidationMode mode, const std::vector<Asset<ClueCondition>>& conditions,
                            const SolutionTableState& table, const LevelModel& level) {
    // Without this an empty list would come out as Validated under All and as Invalidated under
    // Any.
    if (conditions.empty()) return NotValidated;
    const bool needsAll = mode == ClueValidation::ValidationMode::All;
    const ClueValidationState decisive = Verdict(!needsAll);
    ClueValidationState result = Verdict(needsAll);
    for (const auto& condition : conditions) {
        // An empty entry counts as undecided: it keeps the others from adding up to a full result,
        // but one of them can still be decisive.
        const ClueValidationState state = condition ? condition->Evaluate(table, level) : NotValidated;
        if (state == decisive) return state;
        // The loop goes on, because a later condition may still be decisive.
        if (state == NotValidated) result = NotValidated;
    }
    return result;
}

} // namespace

Asset<ClueCondition> ClueCondition::Create(const Data& data) {
    const auto type = data["type"].As<std::string>();
    if (type == "Composite") return std::make_shared<CompositeCondition>(data.As<CompositeCondition>());
    if (type == "ExactMatch") return std::make_shared<ExactMatchCondition>(data.As<ExactMatchCondition>());
    if (type == "RowMatch") return std::make_shared<RowMatchCondition>(data.As<RowMatchCondition>());
    if (type == "RowsMatch") return std::make_shared<RowsMatchCondition>(data.As<RowsMatchCondition>());
    if (type == "MultiRowsMatch") return std::make_shared<MultiRowsMatchCondition>(data.As<MultiRowsMatchCondition>());
    // No value is returned after this call, so Fail has to leave the function by itself.
    data["type"].Fail(fmt::format("\"{}\" is no kind of condition", type));
}

bool ClueCondition::ValueIsValid(const std::string* value) {
    return SolutionTableState::IsFilled(value);
}

void ClueValidation::Read(const Data& data) {
    data.Read("clueId", clueId);
    data.Read("validationMode", validationMode);
    data.Read("conditions", conditions);
}

ClueValidationState ClueValidation::ValidateClue(const SolutionTableState& table, const LevelModel& level) const {
    return Combine(validationMode, conditions, table, level);
}

void CompositeCondition::Read(const Data& data) {
    data.Read("validationMode", validationMode);
    data.Read("conditions", conditions);
}

ClueValidationState CompositeCondition::Evaluate(const SolutionTableState& table, const LevelModel& level) const {
    return Combine(validationMode, conditions, table, level);
}

void ExactMatchCondition::Read(const Data& data) {
    data.Read("isNegated", isNegated);
    data.Read("targetColumn", targetColumn);
    data.Read("targetRow", targetRow);
    data.Read("expectedValue", expectedValue);
}

ClueValidationState ExactMatchCondition::Evaluate(const SolutionTableState& table, const LevelModel& level) const {
    const std::string* cell = table.Cell(targetColumn, targetRow);
    if (!cell) return NotValidated;
    // The data names the choice by key while the cells hold its text, so the key is translated
    // before comparing.
    const std::string expected = level.GetOption(expectedValue);
    // With a negated condition, a different text in the cell makes false != true, hence Validated,
    // and the expected text makes true != true, hence Invalidated.
    if (ValueIsValid(cell)) return Verdict((*cell == expected) != isNegated);
    // The cell is empty, so wherever the choice stands in the row, it stands under someone else.
    return RowShows(table, targetRow, expected) ? Verdict(isNegated) : NotValidated;
}

void RowMatchCondition::Read(const Data& data) {
    data.Read("isNegated", isNegated);
    data.Read("targetRow", targetRow);
    data.Read("expectedValue", expectedValue);
}

ClueValidationState RowMatchCondition::Evaluate(const SolutionTableState& table, const LevelModel& level) const {
    // The column does not matter, and if the choice is taken off the row again, the answer falls
    // back to NotValidated.
    return RowShows(table, targetRow, level.GetOption(expectedValue)) ? Validated : NotValidated;
}

void RowsMatchCondition::Read(const Data& data) {
    data.Read("isNegated", isNegated);
    data.Read("targetRow", targetRow);
    data.Read("expectedValue", expectedValue);
    data.Read("otherRow", otherRow);
    data.Read("otherValue", otherValue);
}

ClueValidationState RowsMatchCondition::Evaluate(const SolutionTableState& table, const LevelModel& level) const {
    for (const auto& [column, cells] : table.SolutionTable) {
        const std::string* target = cells.Find(targetRow);
        const std::string* other = cells.Find(otherRow);
        // A column with only one of the two cells filled says nothing yet, even if that cell holds
        // one of the choices.
        if (!ValueIsValid(target) || !ValueIsValid(other)) continue;
        const bool hasTarget = *target == level.GetOption(expectedValue);
        const bool hasOther = *other == level.GetOption(otherValue);
        // The first complete column with either choice decides; columns with neither are passed
        // over. If a column has the target but another value in the other row, the result is
        // Invalidated, or Validated when negated. As long as each choice stands only once in its
        // row, the order of the columns makes no difference.
        if (hasTarget || hasOther) return Verdict((hasTarget && hasOther) != isNegated);
    }
    return NotValidated;
}

void RowValueEntry::Read(const Data& data) {
    data.Read("row", row);
    data.Read("expectedValue", expectedValue);
}

void MultiRowsMatchCondition::Read(const Data& data) {
    data.Read("isNegated", m_IsNegated);
    data.Read("rowValues", m_RowValues);
}

// Notes the column of each hit, then asks whether there are as many hits as entries and whether
// they share one column. Three entries found in columns A, A and B pass the count but are not
// together, so the answer is NotValidated, or Validated when negated.
ClueValidationState MultiRowsMatchCondition::Evaluate(const SolutionTableState& table, const LevelModel& level) const {
    // The views refer to the column keys inside the table, which stays unchanged during the call.
    std::vector<std::string_view> matches;
    for (const auto& [column, cells] : table.SolutionTable) {
        for (const RowValueEntry& entry : m_RowValues) {
            const std::string* cell = cells.Find(entry.row);
            // A row that is absent from any column ends the whole evaluation, even if the hits
            // would lie in other columns.
            if (!cell) return NotValidated;
            if (Shows(cell, level.GetOption(entry.expectedValue))) matches.push_back(column);
        }
    }
    if (matches.size() != m_RowValues.size()) return NotValidated;
    // With no entries, all_of is true without ever touching matches[0].
    const bool together = std::ranges::all_of(matches, [&](std::string_view column) { return column == matches[0]; });
    return together != m_IsNegated ? Validated : NotValidated;
}
