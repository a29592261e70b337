/*
 * Checks how solving a level moves a player's progress and which stage comes next, from a table of
 * cases run against one small library.
 */
#include "game/flow/next_stage.h"

#include <gtest/gtest.h>

#include "game/puzzle/case_model.h"
#include "game/saving/records.h"

TEST(AdvanceProgress, OnlyTheFurthestLevelOpensAnything) {
    CaseLibrary library;
    // Two cases of three levels each, so the last place is {1, 2}.
    for (int i = 0; i < 2; ++i) library.cases.emplace_back(std::make_shared<CaseModel>())->levels.resize(3);

    using Place = std::pair<int, int>;
    // Places are {case, level}, counted from 0. After {1, 2} there is no case 2, so the level runs
    // on to {1, 3}. Replaying {0, 2} likewise gives {0, 3} and leaves progress alone.
    const struct {
        const char* what;
        Place reached, solved, reachedAfter, next;
        bool isCaseFinished;
    } CASES[]{
        {"the furthest level", {0, 1}, {0, 1}, {0, 2}, {0, 2}, false},
        {"an earlier level", {0, 2}, {0, 0}, {0, 2}, {0, 1}, false},
        {"the end of a case", {0, 2}, {0, 2}, {1, 0}, {1, 0}, true},
        {"the end of the game", {1, 2}, {1, 2}, {1, 3}, {1, 3}, true},
        {"a level of an earlier case", {1, 0}, {0, 1}, {1, 0}, {0, 2}, false},
        {"the end of an earlier case", {1, 1}, {0, 2}, {1, 1}, {0, 3}, true},
    };
    for (const auto& test : CASES) {
        SCOPED_TRACE(test.what);
        UserState user;
        std::tie(user.MaxCase, user.MaxLevel) = test.reached;
        const NextStage next = AdvanceProgress(user, library, test.solved.first, test.solved.second);
        EXPECT_EQ(Place(user.MaxCase, user.MaxLevel), test.reachedAfter);
        EXPECT_EQ(Place(next.Case, next.Level), test.next);
        EXPECT_EQ(next.IsCaseFinished, test.isCaseFinished);
    }
}
