#pragma once

#include <memory>

#include "engine/core/data.h"
#include "game/puzzle/clue_clause.h"

/// Reads a logical form, such as {"type": "assoc", "suspect": "column_1", "row": "row_2", "value": "row_2_option_3"}.
class ClueClauseJsonParser {
public:
    /// A bad form is logged and yields none. Only one whose "type" cannot be read as a text throws DataError.
    static std::unique_ptr<ClueClause> FromLogicalForm(const Data& logicalForm);

private:
    static void ApplyClauseMetadata(ClueClause& clause, const Data& token);
};
