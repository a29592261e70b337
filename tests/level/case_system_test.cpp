/*
 * Checks how the case system loads a level, orders uncovered clues, holds back locked rows and
 * records a completion. The tests play a small case through the view and the case system, then
 * read the save record and the user state. Loading saves the record first, so a test that edits it
 * sees the edit come back through the next load.
 */
#include "game/hud/new_evidence_view.h"
#include "level/level_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct CaseSystemTest : LevelTest {
    bool IsOfferingTheTable() { return !view->Root()->Find("CluesCollected")->HasClass("closed"); }
    void Uncover(std::initializer_list<int> clues) {
        for (const int clue : clues) cases->UncoverClue(clue, true);
    }
    // Calls OnClose directly, so that the level moves on beyond the card without a frame passing.
    // The test that leaves a level at the card calls CloseView alone.
    void CloseCard() {
        Scene::FindFirst<NewEvidenceView>()->CloseView();
        Scene::FindFirst<NewEvidenceView>()->OnClose();
    }
    void Finish() {
        cases->FillTable();
        Confirm();
        StepSeconds(4);
    }
};

TEST_F(CaseSystemTest, ListenersHearOfTheLevelBeforeItCountsAsLoaded) {
    std::vector<bool> seen;
    cases->OnLevelLoaded.Add(view.Get(), [&] { seen.push_back(cases->LevelLoaded()); });
    Load(0);
    EXPECT_THAT(seen, ElementsAre(false));
    EXPECT_TRUE(cases->LevelLoaded());
}

TEST_F(CaseSystemTest, SavedCluesReturnInOrderWithoutThoseThatTheLevelLacks) {
    Load(0);
    // The level has clues 0 to 5, so 99 is dropped, and so is the second 4; the rest keep their
    // order.
    Record().UnlockedClues = {4, 99, 0, 4, 2, 1, 3, 5};
    Load(0);
    EXPECT_THAT(Record().UnlockedClues, ElementsAre(4, 0, 2, 1, 3, 5));
    EXPECT_FALSE(IsOfferingTheTable());
}

TEST_F(CaseSystemTest, AutoSortSinksCluesInTheOrderInWhichTheyCameTrue) {
    Load(0);
    Uncover({0, 1, 2});
    view->ShowSolutionTable();
    view->OnAutoSortToggled(true);

    // Clue 1 comes true before clue 0, so 1 sinks first and 0 below it, while clue 2 stays on top:
    // 2, 1, 0.
    Choose(2, 1, 2);
    Choose(1, 1, 1);
    EXPECT_THAT(Record().UnlockedClues, ElementsAre(2, 1, 0));
    // This makes clue 1 false again, so only 0 is still sunken, and the new clue 5 goes in before
    // it.
    Choose(2, 1, 3);
    cases->UncoverClue(5, false);
    EXPECT_THAT(Record().UnlockedClues, ElementsAre(2, 1, 5, 0)) << "the vacant slots lie before the sunken clue";

    view->OnAutoSortToggled(false);
    Choose(2, 1, 2);
    EXPECT_THAT(Record().UnlockedClues, ElementsAre(2, 1, 5, 0));
}

TEST_F(CaseSystemTest, LockedRowsAreJudgedAndTheirCluesAwaitedOnlyAfterTheNewEvidence) {
    Load(1);
    // The repeated 1 does not count: two different clues are short of the three that level 1 asks
    // for.
    Uncover({0, 1, 1});
    EXPECT_FALSE(IsOfferingTheTable());
    Uncover({2});
    EXPECT_TRUE(IsOfferingTheTable());

    Finish();
    ASSERT_TRUE(cases->IsShowingNewEvidence());
    EXPECT_FALSE(cases->IsLevelCompleted());
    CloseCard();
    EXPECT_THAT(Record().UnlockedClues, ElementsAre(0, 1, 2, 3, 4));

    Confirm();
    EXPECT_FALSE(cases->IsLevelCompleted()) << "the second row is still empty";
    Finish();
    EXPECT_THAT(saves->UserState().CompletedLevels, ElementsAre("0_1"));
}

TEST_F(CaseSystemTest, ALevelLeftAtTheNewEvidenceCardResumesBeyondIt) {
    Load(1);
    Finish();
    Scene::FindFirst<NewEvidenceView>()->CloseView();

    Load(1);
    EXPECT_THAT(Record().UnlockedClues, ElementsAre(3, 4));
    Finish();
    EXPECT_FALSE(cases->IsShowingNewEvidence());
    EXPECT_TRUE(cases->IsLevelCompleted());
}

TEST_F(CaseSystemTest, CompletionEarnsEachListOnItsOwnTerms) {
    const UserState& user = saves->UserState();
    Load(0);
    Record().HintsGained = 1;
    Finish();
    EXPECT_THAT(user.HintlessLevels, IsEmpty());

    Load(2);
    // Confirming the unfinished table costs the level its place in FlawlessLevels, and the second
    // run does not win it back.
    Confirm();
    Finish();
    Load(2);
    Finish();
    EXPECT_THAT(user.CompletedLevels, ElementsAre("0_0", "0_2"));
    EXPECT_THAT(user.HintlessLevels, ElementsAre("0_2"));
    EXPECT_THAT(user.FlawlessLevels, ElementsAre("0_0"));
}

TEST_F(CaseSystemTest, ASecretFileHasAllItsCluesAndEarnsNothingInTheCases) {
    int completions = 0;
    cases->OnLevelComplete.Add(view.Get(), [&] { ++completions; });
    saves->SetLevelFileName("secret.json");
    cases->LoadSecretFile(cases->CaseLibrary()->GetCase(0));
    Step(4);
    EXPECT_THAT(Record().UnlockedClues, testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5));

    Finish();
    EXPECT_EQ(completions, 1);
    const UserState& user = saves->UserState();
    EXPECT_TRUE(user.CompletedLevels.empty() && user.HintlessLevels.empty() && user.FlawlessLevels.empty());
}

} // namespace
