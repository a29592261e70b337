/*
 * Builds a logic grid from level data and answers questions about its cells. Read hands the puzzle
 * to SetData, which makes the keys from the counts, and then lays the level's own members on top.
 * Queries go from a cell to an option key and, where a text is wanted, through GetOption to the
 * current language. Among the const queries only GetOptions changes state: it stores a row's
 * shuffled order on the first request.
 */
#include "game/puzzle/level_model.h"

#include <filesystem>

#include "engine/localization/localization.h"
#include "game/puzzle/clue_clause_json_parser.h"
#include "game/puzzle/clue_condition.h"
#include "game/puzzle/constants.h"
#include "game/puzzle/list_extensions.h"

using Marlowind::Extensions::ListExtensions;

namespace {

/// "row_" and 2 give row_1, row_2.
LevelModel::Keys NumberedKeys(const std::string& prefix, int count) {
    LevelModel::Keys keys;
    for (int number = 1; number <= count; ++number) keys.push_back(prefix + std::to_string(number));
    return keys;
}

// An explicit "puzzle" member wins. Otherwise only the last part of the level's own path is
// exchanged: a/b/level.json leads to a/b/puzzle.json.
Data FindPuzzle(const Data& level) {
    if (level["puzzle"].Exists()) return Assets::Follow(level["puzzle"]);
    return Assets::Find(std::filesystem::path(level.File()).replace_filename("puzzle.json").string());
}

} // namespace

void SuspectData::Read(const Data& data) {
    data.Read("portrait", portrait);
    data.Read("unlocked", unlocked);
}

void HintRestriction::Read(const Data& data) {
    data.Read("column", column);
    data.Read("row", row);
}

void LevelModel::Read(const Data& data) {
    // The grid must come first: SetData refills the suspects and clears the hint restrictions, so
    // calling it later would wipe out what the level itself provides.
    SetData(FindPuzzle(data).As<LevelJsonData>());
    data.Read("localizationTable", localizationTable);
    data.Read("levelImage", levelImage);
    data.Read("levelImageLocked", levelImageLocked);
    data.Read("suspects", suspects);
    data.Read("levelScene", levelScene);
    data.Read("scenarioType", scenarioType);
    data.Read("interactionRequirements", interactionRequirements);
    data.Read("missions", missions);
    data.Read("lockedRowsInteractionRequirements", lockedRowsInteractionRequirements);
    data.Read("hintRestrictions", hintRestrictions);
    data.Read("hints", hints);
    data.Read("hintsInLevel", hintsInLevel);
    data.Read("endLevelConversation", endLevelConversation);
    ReadClueLogic(data);
}

// SetData leaves these two members alone, so they can be read after the grid is in place.
void LevelModel::ReadClueLogic(const Data& data) {
    data.Read("lockedClues", lockedClues);
    data.Read("clueValidations", clueValidations);
}

void LevelModel::SetData(const LevelJsonData& data, const SuspectData& defaultSuspect) {
    stage = data.stage;
    instructions = data.instructions;
    mentalNotes = data.mentalNotes;
    clueDiscovered = data.clueDiscovered;
    newEvidence = data.newEvidence;
    columns = NumberedKeys("column_", data.n_columns);
    rows = NumberedKeys("row_", data.n_rows);
    clues = NumberedKeys("clue_", data.n_clues);
    options = BuildOptionsFromGridSize(data.n_rows, data.n_columns);
    // Sized by `columns`, which must therefore be filled before this line.
    suspects.assign(columns.size(), defaultSuspect);
    lockedRows = data.lockedRows;
    hintRestrictions.clear();
    prefilled = data.prefilled;
    solutionTable = ParseSolutionTable(data.solution);
    ParseClueClausesFromLevelJson(data.clue_validations);
}

// Each row gets as many choices as the grid has columns. Two rows and three columns give row_1 the
// keys row_1_option_1 to row_1_option_3, and row_2 three of its own.
OrderedMap<LevelModel::Keys> LevelModel::BuildOptionsFromGridSize(int rowCount, int columnCount) {
    OrderedMap<Keys> options;
    for (const std::string& row : NumberedKeys("row_", rowCount))
        options[row] = NumberedKeys(row + "_option_", columnCount);
    return options;
}

std::vector<SolutionTableEntry> LevelModel::ParseSolutionTable(const CellMap& solution) {
    std::vector<SolutionTableEntry> entries;
    for (const auto& [column, cells] : solution) {
        for (const auto& [row, option] : cells) entries.push_back({column, row, option});
    }
    return entries;
}

void LevelModel::ParseClueClausesFromLevelJson(const Data& token) {
    clueClauses.clear();
    // Clearing comes before this test, so data without an array of forms leaves no clauses from an
    // earlier grid.
    if (!token.IsArray()) return;
    // What cannot be read keeps its place, so that the later clauses stay with their clues.
    for (const Data& form : token.Items()) {
        // An object, a string and an object give clause, null, clause. Users of the list must
        // expect null entries.
        clueClauses.push_back(form.IsObject() ? ClueClauseJsonParser::FromLogicalForm(form) : nullptr);
    }
}

void LevelModel::SetHints(int newHints, int newHintsInLevel) {
    hints = newHints;
    hintsInLevel = newHintsInLevel;
}

std::string LevelModel::GetOption(const std::string& key) const {
    return Localized(key).TryText().value_or(key);
}

std::vector<std::string> LevelModel::GetRows() const {
    std::vector<std::string> texts;
    for (const std::string& row : rows) texts.push_back(GetRow(row));
    return texts;
}

std::optional<std::string> LevelModel::GetPrefilled(std::string_view column, std::string_view row) const {
    const std::string* option = FindCell(prefilled, column, row);
    return option ? std::optional(GetOption(*option)) : std::nullopt;
}

bool LevelModel::IsPrefilled(std::string_view column, std::string_view row) const {
    return FindCell(prefilled, column, row) != nullptr;
}

// The first matching entry wins. No match gives nullopt, which GetSolutionText turns into an empty
// text.
std::optional<std::string> LevelModel::GetSolution(std::string_view column, std::string_view row) const {
    for (const SolutionTableEntry& entry : solutionTable) {
        if (entry.Column == column && entry.Row == row) return entry.Value;
    }
    return std::nullopt;
}

std::string LevelModel::GetSolutionText(std::string_view column, std::string_view row) const {
    const std::optional<std::string> key = GetSolution(column, row);
    return key ? GetOption(*key) : std::string();
}

// Compares texts, not keys, because the table's cells hold what the dropdown showed. A cell that
// the table lacks counts as wrong.
bool LevelModel::IsCellCorrect(const SolutionTableState& table, std::string_view column, std::string_view row) const {
    const std::string* cell = table.Cell(column, row);
    return cell && *cell == GetSolutionText(column, row);
}

std::vector<std::string> LevelModel::GetOptions(const std::string& row) const {
    // The order is drawn on the first request for a row and reused afterwards; drawing again would
    // make the choices jump each time the dropdown is filled.
    if (!localizedOptions.Find(row)) {
        const Keys* authored = options.Find(row);
        // Thrown before `localizedOptions[row]` is touched, so an unknown row leaves no empty
        // entry behind that a second call would take for a drawn order.
        if (!authored) throw std::out_of_range(fmt::format("The level has no row \"{}\".", row));
        localizedOptions[row] = ListExtensions::Shuffled(RemovePrefilledItems(*authored));
    }
    std::vector<std::string> texts{Constants::EMPTY_OPTION};
    // Texts are looked up on each call and only the keys are stored, so the order stays while the
    // language changes.
    for (const std::string& key : localizedOptions[row]) texts.push_back(GetOption(key));
    return texts;
}

// Leaves the order of the dropdowns undrawn: the table draws it as it binds the rows.
bool LevelModel::IsChoice(std::string_view column, std::string_view row, std::string_view text) const {
    // A given cell accepts nothing but its own text. It needs this separate test because
    // RemovePrefilledItems takes its option out of the row's choices.
    if (const std::optional<std::string> given = GetPrefilled(column, row)) return text == *given;
    const Keys* authored = options.Find(row);
    return authored && std::ranges::any_of(RemovePrefilledItems(*authored),
                                           [&](const std::string& key) { return GetOption(key) == text; });
}

// Works on its own copy and leaves the authored options whole. Going through the prefilled cells
// of all rows does no harm, because the generated keys carry their row: row_1_option_2 cannot
// match a key of row_2. With three columns and that option prefilled, row_1 keeps options 1 and 3.
LevelModel::Keys LevelModel::RemovePrefilledItems(Keys keys) const {
    for (const auto& [column, cells] : prefilled) {
        for (const auto& [row, option] : cells) std::erase(keys, option);
    }
    return keys;
}

// `newEvidence` is a key, so it counts as present even if the string table has no text for it.
bool LevelModel::HasNewEvidenceWithLockedRows() const {
    return !newEvidence.empty() && !lockedRowsInteractionRequirements.IsEmpty();
}

// Replaces the whole list with one new validation for each clue, in clue order, with only the
// clue's id filled in.
void LevelModel::GenerateClueValidations() {
    clueValidations.clear();
    for (const std::string& clue : clues)
        clueValidations.emplace_back(std::make_shared<ClueValidation>())->clueId = clue;
}

std::vector<std::string> LevelModel::GetLocalizationTables() {
    return Localization::TableNames();
}

bool LevelModel::HasValidMissions() const {
    const auto hasId = [](const Asset<MissionData>& mission) { return mission && !mission->id.empty(); };
    // The test for an empty list is needed because all_of is true for one. A null mission or an
    // empty id fails the check.
    return !missions.empty() && std::ranges::all_of(missions, hasId);
}
