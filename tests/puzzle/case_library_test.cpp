/*
 * Loads puzzle cases and levels and checks what they hold once read. One test goes through the
 * shipped library from case to level, one builds small level texts to probe a single condition,
 * and one feeds in broken entries. The last relies on positions: an unreadable case or level
 * becomes a null entry, so its neighbours keep their indexes.
 */
#include "game/puzzle/case_model.h"
#include "support/engine_test.h"
#include "support/test_log.h"

namespace {

using CaseLibraryTest = EngineTest;

TEST_F(CaseLibraryTest, AnAuthoredLevelTakesItsGridFromThePuzzleBesideIt) {
    const auto library = Assets::Load<CaseLibrary>("cases/library.json");
    ASSERT_TRUE(library);
    const CaseModel& first = *library->GetCase(0);
    EXPECT_EQ(first.Title().Text(), "The Fatal Chord");
    EXPECT_TRUE(first.audioSwitch);

    const LevelModel& level = *first.levels.at(1);
    EXPECT_EQ(level.Stage(), 2);
    EXPECT_EQ(level.GetPrefilled("column_1", "row_3"), "Sofa");
    EXPECT_EQ(level.GetSuspect(1).portrait.Name(), "characters/fan/portrait");
    EXPECT_EQ(level.ClueValidations().size(), level.Clues().size());
}

TEST_F(CaseLibraryTest, NewEvidenceNeedsBothItsTextAndAnInteraction) {
    const auto hasNewEvidence = [](std::string_view text, std::string_view interactions) {
        // Doubled braces are literal ones for fmt. The second argument lands between the list
        // brackets, so an empty text gives an empty list, not a list with an empty entry.
        const auto json = fmt::format(R"({{"puzzle": {{"solution": {{}}, "newEvidence": "{}"}},
                                          "lockedRowsInteractionRequirements": [{}]}})",
                                      text, interactions);
        return Data::Parse(json, "level.json").As<LevelModel>().HasNewEvidenceWithLockedRows();
    };
    EXPECT_TRUE(hasNewEvidence("safe", R"({"id": "safe_open"})"));
    EXPECT_FALSE(hasNewEvidence("", R"({"id": "safe_open"})"));
    EXPECT_FALSE(hasNewEvidence("safe", ""));
}

TEST_F(CaseLibraryTest, InPlayWhatCannotBeReadIsLoggedAndKeepsItsPlace) {
    // Two faults at different depths: a count written as text spoils just the second level of case
    // 0, while a list written as text spoils the whole of case 1.
    const Data library = Data::Parse(R"({"cases": [
        {"levels": [{"puzzle": {"solution": {}}}, {"puzzle": {"solution": {}, "n_columns": "3"}}, {"puzzle": {"solution": {}}}]},
        {"levels": "three"},
        {"levels": [{"puzzle": {"solution": {}}}]}]})",
                                     "library.json");
    const std::vector<Asset<CaseModel>> cases = CaseLibrary::LoadForPlay(library)->cases;
    ASSERT_EQ(cases.size(), 3);
    ASSERT_TRUE(cases[0] && cases[2]);
    EXPECT_FALSE(cases[1]);
    ASSERT_EQ(cases[0]->levels.size(), 3);
    EXPECT_TRUE(cases[0]->levels[0] && cases[0]->levels[2]);
    EXPECT_FALSE(cases[0]->levels[1]);
    // Each message names the file and the path to the faulty value, with indexes counted from 0.
    EXPECT_EQ(TestLog::Take("library.json: at /cases/0/levels/1/puzzle/n_columns"), 1);
    EXPECT_EQ(TestLog::Take("library.json: at /cases/1/levels"), 1);
}

} // namespace
