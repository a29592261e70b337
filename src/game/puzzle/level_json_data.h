#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.h"
#include "game/puzzle/ordered_map.h"

/// A level file, member for member. The grid's keys are made from the counts, and all texts come from a string table.
struct LevelJsonData {
    // Far above any real level, and far below what would exhaust time or memory.
    static constexpr std::size_t MOST_BYTES = std::size_t{256} * 1024;
    static constexpr int MOST_COLUMNS = 64;
    static constexpr int MOST_ROWS = 64;
    static constexpr int MOST_CLUES = 1024;

    int stage = 0;
    std::string instructions;
    std::string mentalNotes;
    std::string clueDiscovered;
    std::string newEvidence;
    Data clue_validations;
    CellMap prefilled;
    CellMap solution;
    std::vector<std::string> lockedRows;
    int n_columns = 0;
    int n_rows = 0;
    int n_clues = 0;

    // Files may carry these for their authors; the game does not use them.
    std::string locale;
    std::string displayName;
    std::string scenario;
    std::string evidenceCollected;
    std::vector<std::string> columns;
    std::vector<std::string> rows;
    std::vector<std::string> clues;
    OrderedMap<std::vector<std::string>> options;
    int n_options = 0;

    /// `file` is what errors will call the text. Throws DataError, naming the place.
    static LevelJsonData Parse(std::string_view text, std::string file);
    void Read(const Data& data);
};
