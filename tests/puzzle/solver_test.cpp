/*
 * Tests the level solver in two ways: on levels whose verdict is known, and on random levels
 * against a plain search. The file check writes a verdict for each readable level to a stream and
 * puts errors in the log, so the tests look at both. For the random levels, every table is judged
 * by the game's own clue validation, which ties the solver to the rules that play uses.
 */
#include <random>
#include <sstream>

#include "check_content/solver/level_solver.h"
#include "engine/core/files.h"
#include "game/puzzle/level_json_deserializer.h"
#include "puzzle/forms.h"
#include "support/engine_test.h"

namespace {

using namespace forms;
using SolverTest = EngineTest;

TEST_F(SolverTest, ReportsOnLevelFiles) {
    const std::string prefilled = R"("prefilled": {"column_1": {"row_2": "row_2_option_1"}},)";
    // A bad level is also told of as an error, whose first words are these.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {LevelFile(2, 2, {Assoc(1, 1, 1), Link(1, 1, 2, 1)}), "one solution", ""},
        // Clue 1 has no logic, and would never be ticked.
        {LevelFile(2, 2, {"null", Assoc(1, 1, 1)}, prefilled), "one solution", "clue 1: its logical form"},
        {LevelFile(2, 2, {Assoc(1, 1, 1), Link(1, 1, 2, 2)}), "one solution", "one solution, but not the stated one"},
        {LevelFile(2, 2, {Assoc(1, 1, 1)}), "several solutions", "several solutions"},
        {LevelFile(2, 2, {Assoc(1, 1, 1), Assoc(2, 1, 1)}), "no solution", "no solution"},
        // The contradiction must be found without trying every filling of the rows before it.
        {LevelFile(5, 5, {Join("xor", Link(4, 1, 5, 1), Link(5, 1, 4, 1))}), "no solution", "no solution"},
    };
    const std::string file = folder.Path() / "level.json";
    for (const auto& [text, verdict, error] : cases) {
        Files::Write(file, text);
        std::ostringstream report;
        // The return value is false when an error is expected, but the report has its verdict line
        // either way.
        EXPECT_EQ(CheckLevelFiles({file}, report), error.empty()) << text;
        EXPECT_EQ(report.str(), file + ": " + verdict + "\n") << text;
        EXPECT_EQ(TestLog::Take(file + ": " + error), error.empty() ? 0 : 1) << text;
        // A stated solution that breaks a clue can log further messages; they are taken here
        // without being counted.
        TestLog::Take("does not tick clue");
    }

    std::ostringstream report;
    // A file that cannot be read makes the check fail with one message naming it, not an
    // exception.
    EXPECT_FALSE(CheckLevelFiles({"missing.json"}, report));
    EXPECT_EQ(TestLog::Take("missing.json"), 1);
}

TEST_F(SolverTest, BeforeTheNewEvidenceLockedRowsAndCluesDoNotCount) {
    // Solves one level twice: with all the evidence, where the stated solution must come out, and
    // then with row_2 and one clue held back.
    const auto solveBefore = [](const std::vector<std::string>& clues) {
        const auto json =
            R"({"lockedClues": 1, "puzzle": )" + LevelFile(2, 2, clues, R"("lockedRows": ["row_2"],)") + "}";
        const auto level = Data::Parse(json, "level.json").As<LevelModel>();
        EXPECT_TRUE(Solve(level).IsStated);
        return Solve(level, Evidence::Before).Count;
    };
    // The clue held back is the last. Here that is the one on row_2, and the first still settles
    // row_1; in the next line the clue on row_1 is held back, so both of its orders remain.
    EXPECT_EQ(solveBefore({Assoc(1, 1, 1), Assoc(1, 2, 1)}), SolutionCount::One);
    EXPECT_EQ(solveBefore({Assoc(1, 2, 1), Assoc(1, 1, 1)}), SolutionCount::Several);
}

/// Of a level with three columns and two rows.
SolutionCount TryEveryTable(const LevelModel& level) {
    // Permuting the three choices of each row gives 6 times 6 = 36 tables. The loops rely on the
    // options starting in sorted order, and on next_permutation returning to that order when it
    // reports no further one, so the inner loop starts afresh each time.
    ClueValidationSystem judge;
    judge.InitializeClueClauses(level.ClueClauses());
    auto first = *level.Options().Find("row_1");
    auto second = *level.Options().Find("row_2");
    int count = 0;
    do {
        do {
            SolutionTableState table;
            for (int i = 0; i < 3; ++i)
                table.SolutionTable[level.Columns()[i]] = {{"row_1", first[i]}, {"row_2", second[i]}};
            // A table counts unless a clue is crossed. An open clue does not rule it out, which
            // matters for clues that name a choice the level does not have.
            count += std::ranges::none_of(judge.GetValidationStatus(table, level), [](const auto& status) {
                return status.second.state == ClueValidationState::Invalidated;
            });
        } while (std::ranges::next_permutation(second).found);
    } while (std::ranges::next_permutation(first).found);
    return count == 0 ? SolutionCount::None : count == 1 ? SolutionCount::One : SolutionCount::Several;
}

/// Now and then it names a choice that does not exist.
std::string RandomForm(std::mt19937& random, int depth) {
    const auto upTo = [&](int most) { return static_cast<int>(random() % most) + 1; };
    // Kinds 1 to 3 are leaves and 4 to 7 are joins. At depth 0 just leaves can be drawn, which
    // ends the recursion; a start at depth 2 gives at most four leaves.
    const int kind = upTo(depth > 0 ? 7 : 3);
    std::string form;
    // Options run to 4 while the level has 3, which is where the missing choices come from.
    if (kind == 1) form = Assoc(upTo(3), upTo(2), upTo(4));
    if (kind == 2) form = Link(upTo(2), upTo(4), upTo(2), upTo(4));
    if (kind == 3) form = Before(upTo(2), upTo(3), upTo(3));
    if (kind > 3) {
        form = Join(std::array{"and", "xor", "implies", "not_both"}[kind - 4], RandomForm(random, depth - 1),
                    RandomForm(random, depth - 1));
    }
    return upTo(2) == 1 ? Not(form) : form;
}

TEST_F(SolverTest, AgreesWithTryingEveryTable) {
    // The fixed seed keeps the generator's sequence the same from run to run, and the level text
    // in the message lets a mismatch be repeated by itself.
    std::mt19937 random(1);
    std::map<SolutionCount, int> seen;
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> clues;
        for (int i = 0; i < 4; ++i) clues.push_back(RandomForm(random, 2));
        const std::string file = LevelFile(3, 2, clues);
        const auto level = LevelJsonDeserializer::CreateLevelModelFromJson(file);
        const SolutionCount expected = TryEveryTable(*level);
        ASSERT_EQ(Solve(*level).Count, expected) << file;
        ++seen[expected];
    }
    // All three outcomes must have occurred; otherwise the agreement would leave one of them
    // untested.
    EXPECT_EQ(seen.size(), 3u);
}

} // namespace
