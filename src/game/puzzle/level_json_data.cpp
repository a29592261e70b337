/*
 * Turns the text of a level into a LevelJsonData, checking sizes before the costly work they would
 * cause. Parse tests the byte length before the JSON is parsed; the conversion then reaches Read,
 * which takes the counts and both grids through the bounded helpers below.
 */
#include "game/puzzle/level_json_data.h"

#include <fmt/core.h>

namespace {

// An absent count is 0, and both limits are allowed: with `most` at 64, 0 and 64 pass, while -1
// and 65 are refused.
int ReadCount(const Data& data, int most) {
    const int count = data.Exists() ? data.As<int>() : 0;
    if (count < 0 || count > most) data.Fail(fmt::format("expected a count from 0 to {}", most));
    return count;
}

// Sizes are tested on the parsed data before the map is built. Rows are counted for each column
// separately, so a grid holds at most 64 * 64 = 4096 cells.
CellMap ReadCells(const Data& data) {
    const auto columns = data.Members();
    if (columns.size() > LevelJsonData::MOST_COLUMNS) data.Fail("too many columns");
    for (const auto& [column, cells] : columns) {
        if (cells.Members().size() > LevelJsonData::MOST_ROWS) cells.Fail("too many rows");
    }
    return data.As<CellMap>();
}

} // namespace

LevelJsonData LevelJsonData::Parse(std::string_view text, std::string file) {
    if (text.size() > MOST_BYTES) throw DataError(file + ": the text is too long");
    return Data::Parse(text, std::move(file)).As<LevelJsonData>();
}

void LevelJsonData::Read(const Data& data) {
    data.Read("stage", stage);
    data.Read("instructions", instructions);
    data.Read("mentalNotes", mentalNotes);
    data.Read("clueDiscovered", clueDiscovered);
    data.Read("newEvidence", newEvidence);
    data.Read("lockedRows", lockedRows);
    clue_validations = data["clue_validations"];
    n_columns = ReadCount(data["n_columns"], MOST_COLUMNS);
    n_rows = ReadCount(data["n_rows"], MOST_ROWS);
    n_clues = ReadCount(data["n_clues"], MOST_CLUES);
    prefilled = ReadCells(data["prefilled"]);
    if (!data["solution"].Exists()) data["solution"].Fail("a level needs a solution");
    solution = ReadCells(data["solution"]);

    data.Read("locale", locale);
    data.Read("display_name", displayName);
    data.Read("scenario", scenario);
    data.Read("evidenceCollected", evidenceCollected);
    data.Read("columns", columns);
    data.Read("rows", rows);
    data.Read("clues", clues);
    data.Read("options", options);
    data.Read("n_options", n_options);
}
