/*
 * Builds the JSON texts that puzzle tests parse as clues and levels. The clause builders return
 * complete objects, which can be nested in one another or listed as a level's clues. Arguments are
 * pasted in unescaped and unchecked, so a test can also pass a broken form or a number that the
 * level does not have.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

/// Short ways to write logical forms and level files. Everything is counted from 1.
namespace forms {

inline std::string Assoc(int column, int row, int option) {
    // The row number is used twice, so the option always belongs to the row it is paired with.
    return fmt::format(R"({{"type":"assoc","suspect":"column_{0}","row":"row_{1}","value":"row_{1}_option_{2}"}})",
                       column, row, option);
}

inline std::string Link(int rowA, int optionA, int rowB, int optionB) {
    return fmt::format(R"({{"type":"link","row_a":"row_{0}","value_a":"row_{0}_option_{1}",)"
                       R"("row_b":"row_{2}","value_b":"row_{2}_option_{3}"}})",
                       rowA, optionA, rowB, optionB);
}

inline std::string Before(int row, int columnA, int columnB) {
    return fmt::format(R"({{"type":"order_before","row":"row_{}","value_a":"column_{}","value_b":"column_{}"}})", row,
                       columnA, columnB);
}

inline std::string Join(const std::string& type, const std::string& a, const std::string& b) {
    return fmt::format(R"({{"type":"{}","clause_a":{},"clause_b":{}}})", type, a, b);
}

inline std::string Not(const std::string& form) {
    // Puts the new member behind a fresh opening brace, so the form must be an object with at
    // least one member; "{}" would end in a stray comma.
    return R"({"isNegated":true,)" + form.substr(1);
}

/// Its stated solution gives column n the choice n of every row. `more` is further members, each with a comma after it.
inline std::string LevelFile(int columns, int rows, const std::vector<std::string>& clues,
                             const std::string& more = "") {
    // LevelFile(2, 1, {}) states column_1 with row_1_option_1 and column_2 with row_1_option_2, so
    // no two columns share a choice.
    std::vector<std::string> solution;
    for (int column = 1; column <= columns; ++column) {
        std::vector<std::string> cells;
        for (int row = 1; row <= rows; ++row)
            cells.push_back(fmt::format(R"("row_{0}":"row_{0}_option_{1}")", row, column));
        solution.push_back(fmt::format(R"("column_{}":{{{}}})", column, fmt::join(cells, ",")));
    }
    // The clue count is the number of texts passed, so a "null" clue is counted and keeps its
    // place in the list.
    return fmt::format(R"({{{}"n_columns":{},"n_rows":{},"n_clues":{},"solution":{{{}}},"clue_validations":[{}]}})",
                       more, columns, rows, clues.size(), fmt::join(solution, ","), fmt::join(clues, ","));
}

} // namespace forms
