/*
 * Judges clue clauses and clue conditions against small tables and compares the verdicts with
 * listed ones. A form travels as JSON text through the parser, a line of words becomes a table,
 * and both meet in the validation system or in the condition itself. The fixture supplies one
 * level with three columns and two rows, whose texts let tests write a cell as "six" where the
 * forms say row_1_option_1. The later tests hand whole lists to the validation system and check
 * order, null entries and given cells.
 */
#include <sstream>

#include "game/puzzle/clue_clause_json_parser.h"
#include "game/puzzle/clue_condition.h"
#include "game/puzzle/level_json_deserializer.h"
#include "puzzle/forms.h"
#include "support/engine_test.h"

namespace {

using namespace forms;

constexpr auto TICK = ClueValidationState::Validated;
constexpr auto CROSS = ClueValidationState::Invalidated;
constexpr auto OPEN = ClueValidationState::NotValidated;

// One form with one table and the two verdicts expected of it: as written, and with isNegated
// added.
struct Case {
    std::string Json;
    /// Row by row.
    std::string Cells;
    ClueValidationState Plain;
    ClueValidationState Negated;
};

class ClueTest : public EngineTest {
protected:
    // The level is built by its member initializer before this body runs. Its keys then get
    // English texts, so that forms can be written with keys or with texts and tables with either.
    ClueTest() {
        WriteContent("strings/en/Inn.json", R"({"column_1": "Ann", "column_2": "Bob", "column_3": "Cy",
            "row_1": "Hour", "row_1_option_1": "six", "row_1_option_2": "seven", "row_1_option_3": "eight",
            "row_2": "Drink", "row_2_option_1": "tea", "row_2_option_2": "rum", "row_2_option_3": "ale"})");
        level->SetLocalizationTable("Inn");
    }

    /// Cells that are left out are empty.
    SolutionTableState Table(const std::string& cells) const {
        // Words fill the table along row_1 first, then row_2. With three columns, "six ... ...
        // rum" puts six at column_1, row_1 and rum at column_1, row_2. Each cell gets "..." before
        // the read; once the words run out the read fails and leaves that text in place, which is
        // how cells left out become empty.
        SolutionTableState table;
        std::istringstream words(cells);
        for (const std::string& row : level->Rows()) {
            for (const std::string& column : level->Columns()) words >> (table.SolutionTable[column][row] = "...");
        }
        return table;
    }

    // Gives null for forms such as null or an object without members, so a caller that
    // dereferences the result must pass a form with a known type.
    static auto Clause(const std::string& json) {
        return ClueClauseJsonParser::FromLogicalForm(Data::Parse(json, "form"));
    }

    ClueValidationState JudgeClause(const std::string& json, const std::string& cells) {
        // The parsed clause is a temporary that lives until the end of this statement, long enough
        // for the raw pointer passed here.
        return judge.ValidateClueClause(Clause(json).get(), Table(cells), *level);
    }

    // Conditions evaluate themselves, so this path does not touch the judge.
    ClueValidationState JudgeCondition(const std::string& json, const std::string& cells) const {
        return Data::Parse(json, "condition").As<Asset<ClueCondition>>()->Evaluate(Table(cells), *level);
    }

    Asset<LevelModel> level = LevelJsonDeserializer::CreateLevelModelFromJson(LevelFile(3, 2, {}));
    ClueValidationSystem judge;
};

// Names its cell and value by key, while the tables hold the text "six"; a match therefore depends
// on the level's localization.
const std::string ANN_AT_SIX =
    R"({"type":"ExactMatch","targetColumn":"column_1","targetRow":"row_1","expectedValue":"row_1_option_1"})";

TEST_F(ClueTest, LeafClauses) {
    const std::string linkByText = R"({"type":"link","row_a":"Hour","value_a":"six","row_b":"Drink","value_b":"rum"})";
    // An unfilled cell leaves a clause open unless other cells already settle it. For the link of
    // six with rum, "six ... ... ... rum" is crossed although Ann has no drink, since Bob holds
    // the rum; "six seven ... ... tea" stays open, since Ann may still get it. An unknown column
    // or row stays open even when the row is full. Order follows the option numbers: six before
    // eight ticks, equal values cross, and tea, which is no choice of the Hour row, leaves the
    // order open.
    const Case cases[] = {
        {Assoc(2, 1, 1), "... six", TICK, CROSS},
        {Assoc(2, 1, 1), "... seven", CROSS, TICK},
        {Assoc(2, 1, 1), "six", OPEN, OPEN},
        {Assoc(2, 1, 1), "... row_1_option_1", TICK, CROSS},
        {Assoc(9, 1, 1), "six seven eight", OPEN, OPEN},
        {Assoc(1, 9, 1), "six seven eight", OPEN, OPEN},
        {R"({"type":"assoc","suspect":"Bob","row":"Hour","value":"six"})", "... six", TICK, CROSS},
        {Link(1, 1, 2, 2), "... six ... ... rum", TICK, CROSS},
        {Link(1, 1, 2, 2), "six ... ... ... rum", CROSS, TICK},
        {Link(1, 1, 2, 2), "six ... ... tea", CROSS, TICK},
        {Link(1, 1, 2, 2), "seven ... ... rum", CROSS, TICK},
        {Link(1, 1, 2, 2), "six seven ... ... tea", OPEN, OPEN},
        {linkByText, "six ... ... rum", TICK, CROSS},
        {linkByText, "six ... ... tea", CROSS, TICK},
        {Before(1, 1, 2), "six eight", TICK, CROSS},
        {Before(1, 1, 2), "eight seven", CROSS, TICK},
        {Before(1, 1, 2), "six six", CROSS, TICK},
        {Before(1, 1, 2), "six", OPEN, OPEN},
        {Before(1, 1, 2), "six tea", OPEN, OPEN},
        {R"({"type":"order_before","row":"Hour","value_a":"Cy","value_b":"Ann"})", "eight ... seven", TICK, CROSS},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JudgeClause(c.Json, c.Cells), c.Plain) << c.Json << " on " << c.Cells;
        // Negation swaps tick and cross but leaves an open verdict open.
        EXPECT_EQ(JudgeClause(Not(c.Json), c.Cells), c.Negated) << "not " << c.Json << " on " << c.Cells;
    }
}

TEST_F(ClueTest, CompositeClausesWaitForBothChildren) {
    // Both children hold, the first, the second, neither.
    const std::string tables[] = {"six seven", "six eight", "eight seven", "seven six"};
    // Character i is the truth of the unnegated clause on tables[i]. For implies, "+-++" is
    // crossed just at index 1, where Ann is at six and Bob is not at seven.
    const std::pair<std::string, std::string> truths[] = {
        {"and", "+---"}, {"xor", "-++-"}, {"implies", "+-++"}, {"not_both", "---+"}};
    for (const auto& [type, truth] : truths) {
        SCOPED_TRACE(type);
        const std::string form = Join(type, Assoc(1, 1, 1), Assoc(2, 1, 2));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(JudgeClause(form, tables[i]), truth[i] == '+' ? TICK : CROSS) << tables[i];
            EXPECT_EQ(JudgeClause(Not(form), tables[i]), truth[i] == '+' ? CROSS : TICK) << tables[i];
        }
        // No short cuts: Ann at eight already makes "and" false, yet the verdict stays open while
        // Bob's cell is empty. The next line does the same with the first child open, where
        // "implies" could already be called true.
        EXPECT_EQ(JudgeClause(form, "eight"), OPEN);
        EXPECT_EQ(JudgeClause(form, "... seven"), OPEN);
        // A null child counts as one that is not decided, so the whole clause stays open although
        // the other child holds.
        EXPECT_EQ(JudgeClause(Join(type, Assoc(1, 1, 1), "null"), "six"), OPEN);
    }
}

TEST_F(ClueTest, ClausesDescribeThemselves) {
    // Dropping the first character of the joined form removes its opening brace, so clue_id
    // becomes the first member of the same object. The inner "{}" parses to a null child, which
    // must print as "(null)" instead of being dereferenced. The expected text has the keys, not
    // localized texts.
    const auto clause =
        Clause(R"({"clue_id":"c7",)" + Join("xor", Assoc(1, 2, 3), Join("implies", Before(1, 2, 3), "{}")).substr(1));
    EXPECT_EQ(clause->ToString(),
              "c7: xor: (assoc: column_1 — [row_2] = row_2_option_3) ⊕ "
              "(implies: (order_before: [row_1] column_2 antes de column_3) ⇒ (null))");
}

TEST_F(ClueTest, Conditions) {
    // The level has no column_9, so there is no cell to judge and both verdicts are open.
    const std::string nobodyAtSix =
        R"({"type":"ExactMatch","targetColumn":"column_9","targetRow":"row_1","expectedValue":"row_1_option_1"})";
    // Asks whether the value stands anywhere in the row. Finding it gives a tick with or without
    // negation, and not finding it stays open, even in a full row.
    const std::string someoneAtSix = R"({"type":"RowMatch","targetRow":"row_1","expectedValue":"row_1_option_1"})";
    // Ties two values to one column. It is crossed as soon as a column has one of them beside a
    // different filled value, as with six over tea or seven over rum; with six and rum in
    // different columns and the cells beside them empty it stays open.
    const std::string rumAtSix = R"({"type":"RowsMatch","targetRow":"row_1","expectedValue":"row_1_option_1",
                                     "otherRow":"row_2","otherValue":"row_2_option_2"})";
    // Also wants both values in one column, but a miss is not a cross. With six and rum in
    // different columns the plain form is open and the negated one ticks; with rum not placed at
    // all, both are open.
    const std::string together = R"({"type":"MultiRowsMatch","rowValues":[
        {"row":"row_1","expectedValue":"row_1_option_1"}, {"row":"row_2","expectedValue":"row_2_option_2"}]})";
    const Case cases[] = {
        {ANN_AT_SIX, "six", TICK, CROSS},
        {ANN_AT_SIX, "seven", CROSS, TICK},
        {ANN_AT_SIX, "... six", CROSS, TICK},
        {ANN_AT_SIX, "... seven", OPEN, OPEN},
        {nobodyAtSix, "six", OPEN, OPEN},
        {someoneAtSix, "... six", TICK, TICK},
        {someoneAtSix, "seven eight seven", OPEN, OPEN},
        {rumAtSix, "six ... ... rum", TICK, CROSS},
        {rumAtSix, "six ... ... tea", CROSS, TICK},
        {rumAtSix, "seven ... ... rum", CROSS, TICK},
        {rumAtSix, "six ... ... ... rum", OPEN, OPEN},
        {together, "six ... ... rum", TICK, OPEN},
        {together, "six ... ... ... rum", OPEN, TICK},
        {together, "six", OPEN, OPEN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JudgeCondition(c.Json, c.Cells), c.Plain) << c.Json << " on " << c.Cells;
        EXPECT_EQ(JudgeCondition(Not(c.Json), c.Cells), c.Negated) << "not " << c.Json << " on " << c.Cells;
    }
}

TEST_F(ClueTest, AllAndAny) {
    const std::string yes = ANN_AT_SIX;
    const std::string no = Not(yes);
    // Open on the table "six", because the whole Drink row is empty there.
    const std::string open = R"({"type":"RowMatch","targetRow":"row_2","expectedValue":"row_2_option_1"})";
    // Each entry lists the conditions, then the verdict under All, then under Any. All is crossed
    // by a single cross even beside an open condition, and Any is ticked by a single tick;
    // otherwise one open condition keeps the result open. An empty list is open in both modes.
    const std::tuple<std::vector<std::string>, ClueValidationState, ClueValidationState> cases[] = {
        {{}, OPEN, OPEN},          {{yes, yes}, TICK, TICK},
        {{no, no}, CROSS, CROSS},  {{yes, open, yes}, OPEN, TICK},
        {{open, no}, CROSS, OPEN}, {{no, open, yes}, CROSS, TICK}};
    for (const auto& [conditions, all, any] : cases) {
        for (const auto& [mode, expected] : {std::pair("All", all), std::pair("Any", any)}) {
            const auto json = fmt::format(R"({{"type":"Composite","validationMode":"{}","conditions":[{}]}})", mode,
                                          fmt::join(conditions, ","));
            EXPECT_EQ(JudgeCondition(json, "six"), expected) << json;
        }
    }
}

TEST_F(ClueTest, ClausesComeBeforeConditionsAndEmptyEntriesKeepTheirPlace) {
    // Keeps the clue index and the state of each result, so that a shifted index shows up in the
    // comparison.
    const auto states = [&] {
        std::map<int, ClueValidationState> result;
        for (const auto& [clue, status] : judge.GetValidationStatus(Table("six"), *level)) result[clue] = status.state;
        return result;
    };
    const auto validations = R"([null, null, {"conditions": [)" + ANN_AT_SIX + "]}]";
    judge.Initialize(Data::Parse(validations, "level").As<ClueValidationList>());
    // The two null entries still take indexes 0 and 1 as open, which leaves the real condition at
    // index 2.
    EXPECT_EQ(states(), (std::map<int, ClueValidationState>{{0, OPEN}, {1, OPEN}, {2, TICK}}));
    EXPECT_EQ(TestLog::Take("Clue validation is null"), 2);

    // Once clauses are set they alone are judged: index 2 is gone, and index 1 now holds the
    // clause that Ann is at seven, crossed by six.
    judge.InitializeClueClauses({nullptr, Clause(Assoc(1, 1, 2))});
    EXPECT_EQ(states(), (std::map<int, ClueValidationState>{{0, OPEN}, {1, CROSS}}));
}

// The player's table holds nothing in a given cell, yet a clue may well speak of what it gives: Ann is at six.
TEST_F(ClueTest, AGivenCellCountsAsFilledWithWhatItGives) {
    // This is a new level in place of the fixture's, so the localization table has to be set on it
    // again.
    level = LevelJsonDeserializer::CreateLevelModelFromJson(
        LevelFile(3, 2, {}, R"("prefilled": {"column_1": {"row_1": "row_1_option_1"}},)"));
    level->SetLocalizationTable("Inn");
    const auto judged = [&](ClueValidationSystem& system, const std::string& cells) {
        SolutionTableState table = Table(cells);
        // Clears the given cell as the player's table has it, so whatever a case writes as its
        // first word is lost. The judge must take "six" from the level instead.
        table.SolutionTable["column_1"]["row_1"] = "";
        const SolutionTableState before = table;
        std::vector<ClueValidationState> states;
        for (const auto& [clue, status] : system.GetValidationStatus(table, *level)) states.push_back(status.state);
        // The given value may be used for judging but must not be written into the caller's table.
        EXPECT_EQ(table.SolutionTable, before.SolutionTable);
        return states;
    };
    judge.InitializeClueClauses({Clause(Link(1, 1, 2, 1)), Clause(Not(Link(1, 1, 2, 1)))});
    ClueValidationSystem byConditions;
    byConditions.Initialize(Data::Parse("[{\"conditions\": [" + ANN_AT_SIX + "]}]", "level").As<ClueValidationList>());

    // With Ann given six, the link to tea is decided by her drink alone: tea ticks it, rum crosses
    // it, and no drink leaves it open. The second verdict is that of the negated link.
    const std::tuple<std::string, std::vector<ClueValidationState>> cases[] = {
        {"... seven eight tea rum ale", {TICK, CROSS}},
        {"... seven eight rum tea ale", {CROSS, TICK}},
        {"... seven eight", {OPEN, OPEN}},
    };
    for (const auto& [cells, states] : cases) EXPECT_EQ(judged(judge, cells), states) << cells;
    // The table is otherwise empty, so the tick can come just from the given cell; conditions see
    // it as clauses do.
    EXPECT_EQ(judged(byConditions, ""), std::vector{TICK});
}

} // namespace
