/*
 * Feeds broken and shipped content to the content checks and compares what they log. A level
 * reaches them by two routes: as a file handed to CheckLevelFiles, or written over the game's
 * content and judged by a check that RunCheck picks by name. Faults come out through TestLog,
 * where Take answers how many lines matched, so most tests expect exactly 1. Content has to be
 * written before RunCheck, which resets the assets and then runs the check.
 */
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

#include "check_content/content_check.h"
#include "check_content/solver/level_solver.h"
#include "engine/core/content.h"
#include "engine/core/files.h"
#include "puzzle/forms.h"
#include "support/engine_test.h"

namespace {

using namespace forms;
using CheckContentTest = EngineTest;

/// On the content as it is now.
void RunCheck(std::string_view name) {
    // The tests rewrite the same content paths, so anything loaded from an earlier text has to go
    // first.
    Assets::Reset();
    const auto& checks = ContentCheck::All();
    const auto check = std::ranges::find(checks, name, &ContentCheck::Name);
    // A failed ASSERT leaves only this function, and the calling test goes on. It also keeps the
    // end iterator from being dereferenced below.
    ASSERT_NE(check, checks.end()) << name;
    Guarded(check->Run);
}

// Replaces the first occurrence only. The pattern must match the text to the letter, spaces
// included. If it is not found, the expectation fails and replace then throws std::out_of_range,
// so a test can't go on with an unbroken text.
std::string Replaced(std::string text, std::string_view what, std::string_view by) {
    const std::size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    return text.replace(at, what.size(), by);
}

// The same checks judge a level file that an author names and the shipped puzzles.
TEST_F(CheckContentTest, ABrokenPuzzleIsRefusedInAFileAsInTheGame) {
    // The sound level from which many rows are made by breaking one thing, so that the fault named
    // is the one put in.
    const std::string good = LevelFile(2, 2, {Assoc(1, 1, 1), Link(1, 1, 2, 1)});
    // Misspelt on purpose, to stand for a type that no clue has.
    const std::string unknownType = R"({"type": "asoc", "suspect": "column_1"})";
    // Clues are numbered from 1 in the messages: a wrong column in the first form is "clue 1", a
    // wrong row in the second is "clue 2". A column count of 0, null or none at all gives the same
    // message, and n_clues is refused both above and below the 2 forms present. An unknown type is
    // also found inside a joined form.
    const std::pair<std::string, std::string> levelsAndFaults[] = {
        {Replaced(good, R"("n_columns":2)", R"("n_columns":0)"), "it has no columns"},
        {Replaced(good, R"("n_columns":2)", R"("n_columns":null)"), "it has no columns"},
        {Replaced(good, R"("n_columns":2,)", ""), "it has no columns"},
        {Replaced(good, R"("n_rows":2)", R"("n_rows":0)"), "it has no rows"},
        {Replaced(good, R"("n_clues":2)", R"("n_clues":3)"), "n_clues is 3, but there is logic for 2"},
        {Replaced(good, R"("n_clues":2)", R"("n_clues":1)"), "n_clues is 1, but there is logic for 2"},
        {LevelFile(2, 2, {Assoc(3, 1, 1), Link(1, 1, 2, 1)}), R"(clue 1 names "column_3", which is no column)"},
        {LevelFile(2, 2, {Assoc(1, 1, 1), Link(1, 1, 3, 1)}), R"(clue 2 names "row_3", which is no row)"},
        {LevelFile(2, 2, {Assoc(1, 1, 3), Link(1, 1, 2, 1)}), R"(clue 1 names "row_1_option_3", which is no choice)"},
        {LevelFile(2, 2, {Before(1, 1, 4), Link(1, 1, 2, 1)}), R"(clue 1 names "column_4", which is no column)"},
        {LevelFile(2, 2, {unknownType, Link(1, 1, 2, 1)}), "clue 1: its logical form"},
        {LevelFile(2, 2, {Assoc(1, 1, 1), Join("and", Link(1, 1, 2, 1), unknownType)}), "clue 2: its logical form"},
        {LevelFile(2, 2, {"null", Assoc(1, 1, 1), Link(1, 1, 2, 1)}), "clue 1: its logical form"},
        {Replaced(good, R"("solution":{)", R"("solution":{"column_3":{"row_1":"row_1_option_1"},)"),
         R"(the solution names "column_3", which is no column)"},
        {Replaced(good, R"("column_2":{)", R"("column_2":{"row_3":"row_3_option_2",)"),
         R"(the solution names "row_3", which is no row)"},
        // Its choice would be missing from the dropdowns of column 1.
        {LevelFile(2, 2, {Assoc(1, 1, 1), Link(1, 1, 2, 1)},
                   R"("prefilled": {"column_3": {"row_1": "row_1_option_1"}},)"),
         R"(the prefilled cells name "column_3", which is no column)"},
        {LevelFile(2, 2, {Assoc(1, 1, 1), Link(1, 1, 2, 1)}, R"("lockedRows": ["row_2", "row_5"],)"),
         R"(lockedRows names "row_5", which is no row)"},
    };
    const std::string file = folder.Path() / "level.json";
    for (const auto& [text, fault] : levelsAndFaults) {
        SCOPED_TRACE(text);
        Files::Write(file, text);
        std::ostringstream report;
        EXPECT_FALSE(CheckLevelFiles({file}, report));
        // The file's path stands before the fault here, where the game's own level is named by
        // case and level below; the fault itself reads the same.
        EXPECT_EQ(TestLog::Take(file + ": " + fault), 1);

        // The same text now takes the place of a shipped puzzle, so the check by name has to meet
        // the same fault.
        WriteContent("cases/case_1/level_1/puzzle.json", text);
        RunCheck("LevelsHaveOneSolution");
        EXPECT_EQ(TestLog::Take("case 1, level 1: " + fault), 1);
        // The count is not checked, as it depends on the row whether this line is logged.
        TestLog::Take("Unsupported logical_form type");
    }
}

// A file is named by its path, and a refused one is not written out again.
TEST_F(CheckContentTest, AFileThatCannotBeReadIsNamed) {
    // In order: a value of the wrong type, a missing part, JSON that breaks off, and a text over
    // the size limit. The last is too long by its padding alone, since MOST_BYTES spaces come on
    // top of the level around them.
    const std::pair<std::string, std::string> textsAndFaults[] = {
        {R"({"n_columns": "two", "solution": {}})", "at /n_columns: expected a whole number"},
        {R"({"n_columns": 2})", "at /solution: a level needs a solution"},
        {"{\"solution\": ", "parse error"},
        {LevelFile(2, 2, {}, R"("padding": ")" + std::string(LevelJsonData::MOST_BYTES, ' ') + "\","),
         "the text is too long"},
    };
    const std::string file = folder.Path() / "mine.json";
    for (const auto& [text, fault] : textsAndFaults) {
        // The last text is huge, so only its start goes into the trace.
        SCOPED_TRACE(text.substr(0, 80));
        Files::Write(file, text);
        std::ostringstream report;
        EXPECT_FALSE(CheckLevelFiles({file}, report));
        const std::vector<std::string> lines = TestLog::Lines();
        // Has to stop the test on failure, because front() below needs a line to exist.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_THAT(lines.front(), testing::StartsWith(file + ": "));
        EXPECT_THAT(lines.front(), testing::HasSubstr(fault));
        // Holds for the oversized text too, which shows that the log does not repeat what was
        // refused.
        EXPECT_LT(lines.front().size(), 300u);
        // Clears the line, since the next round again expects exactly one.
        TestLog::Take(file);
    }
}

// An author may name either file of a shipped level, and it is judged by all that the whole check judges it by:
// some levels give their clue logic in level.json.
TEST_F(CheckContentTest, EveryShippedLevelPassesWhicheverOfItsFilesIsNamed) {
    std::vector<std::string> files;
    // Walks all levels of folders, while the secret levels below are read from one folder without
    // descending. Either iterator throws if its folder does not exist.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Content::Root() / "cases")) {
        const std::filesystem::path name = entry.path().filename();
        if (name == "puzzle.json" || name == "level.json") files.push_back(entry.path().string());
    }
    for (const auto& entry : std::filesystem::directory_iterator(Content::Root() / "secret_files/levels"))
        files.push_back(entry.path().string());
    // With no files the check below would have nothing to judge.
    ASSERT_FALSE(files.empty());

    std::ostringstream report;
    EXPECT_TRUE(CheckLevelFiles(files, report)) << report.str();
}

// Each hint giver that has been found is saved by its name, so that two of one name would share their record.
TEST_F(CheckContentTest, TwoHintGiversOfOneNameAreShownWhereTheyAreWritten) {
    const std::string file = "cases/case_1/level_1/scene.json";
    auto scene = nlohmann::ordered_json::parse(Content::ReadText(file));
    // A reference into the scene, so that the children added below end up in the text that is
    // dumped.
    auto& children = scene["children"];
    // Taken before anything is added, so it is the index of the first new child; the messages
    // point to it and to the one after.
    const std::size_t first = children.size();
    for (const float x : {-1.0f, 1.0f}) {
        // The outer braces become a JSON object because each entry is a pair that starts with a
        // string; the position starts with a number and so becomes an array.
        children.push_back({{"name", "Paw"}, {"template", "templates/paw_print.json"}, {"position", {x, -2.0f}}});
    }
    WriteContent(file, scene.dump());

    RunCheck("ScenesYieldAllThatTheirLevelsNeed");
    EXPECT_EQ(
        TestLog::Take(fmt::format("case 1, level 1: the hint givers {0} at /children/{1} and {0} at /children/{2} "
                                  "are both called Paw",
                                  file, first, first + 1)),
        1);
    // Both new paws count although they share a name: two more than the 2 hints that the level
    // asks for.
    EXPECT_EQ(TestLog::Take("4 hints can be found, not 2"), 1);
}

// A face that was never drawn would leave the speaker blank in the conversation.
TEST_F(CheckContentTest, ASentenceWhosePortraitNamesNoPictureIsShownWhereItIsWritten) {
    const std::string file = "cases/case_1/level_1/level.json";
    auto level = nlohmann::ordered_json::parse(Content::ReadText(file));
    // Index 1 is the second sentence, as in the JSON pointer of the message. The portrait is
    // written without folder and ending; the message shows the full path with art/ and .svg.
    level["endLevelConversation"]["sentences"][1]["portrait"] = "characters/musician/bust_weeping";
    WriteContent(file, level.dump());

    RunCheck("ScenesYieldAllThatTheirLevelsNeed");
    EXPECT_EQ(TestLog::Take(file + ": at /endLevelConversation/sentences/1/portrait: there is no picture "
                                   "art/characters/musician/bust_weeping.svg"),
              1);
}

} // namespace
