/*
 * Reads level files from text and checks the resulting level, its dropdowns and the messages
 * logged on the way. The tests separate two kinds of failure: a bad clue form gives a null clause
 * in an otherwise usable level, while a fault in the file itself gives no level at all. The last
 * test damages a good file at random and accepts either outcome, as long as the log agrees with
 * it.
 */
#include <random>
#include <set>

#include "engine/localization/localization.h"
#include "game/puzzle/clue_clause.h"
#include "game/puzzle/level_json_deserializer.h"
#include "puzzle/forms.h"
#include "support/engine_test.h"

namespace {

using namespace forms;
using testing::ElementsAre;
using LevelReaderTest = EngineTest;

Asset<LevelModel> ReadLevel(const std::string& text) {
    // The second argument supplies the suspect data that the text does not hold; its unlocked flag
    // is what GetSuspect reports below.
    return LevelJsonDeserializer::CreateLevelModelFromJson(text, {.portrait = {}, .unlocked = true});
}

TEST_F(LevelReaderTest, MakesTheKeysFromTheCounts) {
    // The keys come from n_columns, n_rows and n_clues alone. The file's own columns, options and
    // display_name have no effect, while stage, mentalNotes and lockedRows are read.
    const auto level = ReadLevel(LevelFile(3, 2, {Assoc(1, 1, 1)}, R"("stage": 4, "mentalNotes": "notes",
        "display_name": "Ignored", "columns": ["x"], "options": {"row_2": ["y"]}, "lockedRows": ["row_2"],)"));
    EXPECT_THAT(level->Columns(), ElementsAre("column_1", "column_2", "column_3"));
    EXPECT_THAT(level->GetRows(), ElementsAre("row_1", "row_2"));
    EXPECT_THAT(level->Clues(), ElementsAre("clue_1"));
    EXPECT_THAT(*level->Options().Find("row_2"), ElementsAre("row_2_option_1", "row_2_option_2", "row_2_option_3"));
    EXPECT_THAT(level->LockedRows(), ElementsAre("row_2"));
    EXPECT_EQ(level->Stage(), 4);
    EXPECT_EQ(level->MentalNotes().Key, "notes");
    EXPECT_EQ(level->DisplayName().Key, "display_name");
    EXPECT_TRUE(level->GetSuspect(2).unlocked);
    EXPECT_EQ(level->GetSolution("column_3", "row_2"), "row_2_option_3");
    // A column beyond the count and a cell that is not prefilled both give an empty optional, not
    // an error.
    EXPECT_EQ(level->GetSolution("column_4", "row_2"), std::nullopt);
    EXPECT_EQ(level->GetPrefilled("column_1", "row_1"), std::nullopt);
}

TEST_F(LevelReaderTest, ADropdownLeavesOutWhatIsPrefilledAndKeepsItsOrderInAnyLanguage) {
    WriteContent("strings/es/Inn.json", R"({"row_1_option_1": "uno"})");
    // Four choices less the given one leave three, besides the "..." that stays in front.
    const auto file = LevelFile(4, 1, {}, R"("prefilled": {"column_2": {"row_1": "row_1_option_2"}},)");
    const auto level = ReadLevel(file);
    level->SetLocalizationTable("Inn");

    auto options = level->GetOptions("row_1");
    EXPECT_EQ(options.front(), "...");
    ASSERT_THAT(options, testing::UnorderedElementsAre("...", "row_1_option_1", "row_1_option_3", "row_1_option_4"));
    // Just one choice has a Spanish text, so the expected list changes in that one place. The
    // repeated calls must neither shuffle again nor sort by the new text.
    Localization::SelectLocale("es");
    *std::ranges::find(options, "row_1_option_1") = "uno";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(level->GetOptions("row_1"), options);

    // The order is drawn for each level read. Three choices have 3! = 6 orders, and if these are
    // equally likely, 100 reads miss one of them with a chance below one in ten million.
    std::set<std::vector<std::string>> orders;
    for (int i = 0; i < 100; ++i) orders.insert(ReadLevel(file)->GetOptions("row_1"));
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(LevelReaderTest, ACellCanHoldItsRowsChoicesLessTheGivenOnesOrItsOwnGivenText) {
    const auto level = ReadLevel(LevelFile(3, 2, {}, R"("prefilled": {"column_2": {"row_1": "row_1_option_2"}},)"));
    // A given choice is used up for the other columns, and the cell that has it accepts nothing
    // else: column_2 takes option 2 but not option 1, and column_1 the reverse. The placeholder,
    // another row's choice and an unknown row are refused.
    const std::tuple<const char*, const char*, const char*, bool> cells[] = {
        {"column_1", "row_1", "row_1_option_1", true},  {"column_1", "row_1", "row_1_option_2", false},
        {"column_2", "row_1", "row_1_option_2", true},  {"column_2", "row_1", "row_1_option_1", false},
        {"column_1", "row_1", "row_2_option_1", false}, {"column_1", "row_1", "...", false},
        {"column_1", "row_9", "row_1_option_1", false},
    };
    for (const auto& [column, row, text, isChoice] : cells) {
        EXPECT_EQ(level->IsChoice(column, row, text), isChoice) << column << ", " << row << ": " << text;
    }
}

TEST_F(LevelReaderTest, ABadFormKeepsItsPlace) {
    // The first four forms become null with an expected message count of 0; the others log one
    // message each. As a child, "[1]" is treated more strictly than on its own: it makes the whole
    // xor fail.
    const std::pair<std::string, std::string> formsAndMessages[] = {
        {"null", ""},
        {"7", ""},
        {"[1]", ""},
        {"{}", ""},
        {R"({"type": ""})", R"(ERROR PARSING CLAUSE: "type" field missing.)"},
        {R"({"type": "AND"})", R"(Unsupported logical_form type: "AND")"},
        {R"({"type": 3})", R"(Unsupported logical_form type: "3")"},
        {R"({"type": "assoc", "row": []})", R"(Failed to parse logical_form type "assoc": )"},
        {R"({"type": "link", "isNegated": "maybe"})", R"(Failed to parse logical_form type "link": )"},
        {Join("xor", "[1]", Assoc(1, 1, 1)), R"(Failed to parse logical_form type "xor": )"},
    };
    for (const auto& [form, message] : formsAndMessages) {
        SCOPED_TRACE(form);
        // The good clause after the bad form shows that the null stays at index 0 instead of being
        // dropped.
        const auto level = ReadLevel(LevelFile(2, 1, {form, Before(1, 1, 2)}));
        EXPECT_THAT(level->ClueClauses(), ElementsAre(nullptr, testing::NotNull()));
        EXPECT_EQ(TestLog::Take(message), message.empty() ? 0 : 1);
    }
    // A clue list of the wrong type does not cost the level; it just has no clauses.
    EXPECT_TRUE(ReadLevel(R"({"solution": {}, "clue_validations": {"type": "and"}})")->ClueClauses().empty());
}

TEST_F(LevelReaderTest, ABadFileGivesTwoErrorsAndNoLevel) {
    // Well-formed JSON, but nested a thousand clauses deep, which the reader must refuse rather
    // than follow.
    std::string runaway = Assoc(1, 1, 1);
    for (int i = 0; i < 1000; ++i) runaway = Join("and", runaway, "null");
    // Some of these differ little from input that is accepted. A clue whose type is 3 costs one
    // clause, but one whose type is an object costs the file. The padded text is valid JSON apart
    // from being longer than MOST_BYTES. The NUL is added as a separate string because a literal
    // would end there.
    const std::string files[] = {
        "",
        "[]",
        "null",
        "{\"solution\": {\xff",
        "{}",
        R"({"solution": null})",
        R"({"solution": {"column_1": 3}})",
        R"({"solution": {}, "stage": "one"})",
        R"({"solution": {}, "rows": 2})",
        R"({"solution": {}, "n_rows": -1})",
        R"({"solution": {}, "n_columns": 2000000000})",
        R"({"solution": {}, "n_clues": 1e99})",
        LevelFile(2, 1, {R"({"type": {}})"}),
        LevelFile(2, 1, {runaway}),
        std::string(100'000, '['),
        R"({"solution": {}})" + std::string(LevelJsonData::MOST_BYTES, ' '),
        R"({"solution": {}})" + std::string(1, '\0') + R"({"n_rows": 2})",
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file.substr(0, 80));
        EXPECT_EQ(ReadLevel(file), nullptr);
        EXPECT_EQ(TestLog::Take("Failed to deserialize level JSON: "), 1);
        // The message carries the entire text, even for the long files; the trace above cuts it to
        // 80 characters.
        EXPECT_EQ(TestLog::Take("JSON Content: " + file), 1);
    }
}

TEST_F(LevelReaderTest, ADamagedFileIsReadOrRefusedButNeverFatal) {
    const std::string good = LevelFile(3, 2, {Not(Join("xor", Link(1, 1, 2, 2), Before(1, 1, 2))), Assoc(1, 2, 1)});
    // The NUL is appended separately, since the conversion from a literal would stop at it.
    const std::string bytes = std::string("{}[]\",:-9e\\ \xff") + '\0';
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        std::string file = good;
        // Swaps zero to three bytes for one from the list, so a round inserts, overwrites or
        // shortens. The position is below the size, as replace requires.
        file.replace(random() % file.size(), random() % 4, 1, bytes[random() % bytes.size()]);
        const bool isRead = ReadLevel(file) != nullptr;
        EXPECT_EQ(TestLog::Take("Failed to deserialize"), isRead ? 0 : 1) << file;
        // A file that is read may still log something, such as a message on a damaged clue form.
        // Taking the rest here keeps it out of the next round's count.
        TestLog::Take("");
    }
}

} // namespace
