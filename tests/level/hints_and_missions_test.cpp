/*
 * Checks what hints and missions do to a level and to its save record. The hint tests press for
 * hints through the view and read back which cells were filled and how many hints are left. The
 * mission tests end interactions and compare the entries in the record with the rows on screen.
 */
#include "level/level_test.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

struct HintTest : LevelTest {
    void Press(int times) {
        while (times-- > 0) {
            view->OnHint();
            Step(3);
        }
    }
    std::vector<std::string> Hinted() {
        std::vector<std::string> cells;
        for (const HintResult& hint : HintSystem::Instance()->UsedHints()) cells.push_back(hint.column + hint.row);
        return cells;
    }
};

TEST_F(HintTest, HintsGoOnlyWhereTheyHelpAndCostNothingOtherwise) {
    Load(0);
    HintSystem::Instance()->GainHints(9);
    Choose(1, 1, 1);
    Choose(2, 1, 2);
    // This cell first gets its right option and then a wrong one, so a hint must correct it. With
    // two cells right and column_3row_2 barred from hints, nine presses find three cells to fill
    // and leave 6 of 9 hints.
    Choose(1, 2, 1);
    Choose(1, 2, 3);
    Press(9);
    EXPECT_THAT(Hinted(), UnorderedElementsAre("column_3row_1", "column_1row_2", "column_2row_2"));
    EXPECT_EQ(Record().HintsLeft, 6);
    EXPECT_EQ(Cell(1, 2)->Value(), Option(2, 1));
}

TEST_F(HintTest, NoPressIsLostOnALockedRowOrOnTheTableOfAnEarlierLevel) {
    Load(0);
    cases->FillTable();
    Load(1);
    HintSystem::Instance()->GainHints(3);
    Press(3);
    EXPECT_THAT(Hinted(), UnorderedElementsAre("column_1row_1", "column_2row_1", "column_3row_1"));
}

TEST_F(HintTest, TwoPressesInOneFrameCannotSpendOneHintTwice) {
    Load(0);
    HintSystem::Instance()->GainHints(1);
    // No Step follows this press, so the next one arrives in the same frame.
    view->OnHint();
    Press(1);
    EXPECT_EQ(Hinted().size(), 1u);
    EXPECT_EQ(Record().HintsLeft, 0);
}

TEST_F(HintTest, OnlyTheFirstGainInALevelIsAnnounced) {
    std::vector<std::string> keys;
    HintSystem::Instance()->OnHintUnlocked.Add(view.Get(), [&](const std::string& key) { keys.push_back(key); });
    Load(0);
    // Gaining nothing is not announced; in level 2 the two gains add up to 4, but only the first
    // is.
    HintSystem::Instance()->GainHints(0);
    Load(2);
    HintSystem::Instance()->GainHints(2);
    HintSystem::Instance()->GainHints(2);
    EXPECT_THAT(keys, ElementsAre("0_2"));
    EXPECT_EQ(Record().HintsGained, 4);
}

struct MissionTest : LevelTest {
    std::vector<MissionItemState>& Entries() { return Record().MissionState.missionItemStates; }
    std::size_t Rows() { return view->Root()->Find("MissionItemViewContainer")->Children().size(); }
};

TEST_F(MissionTest, ProgressIsShownAndComesBackWithItsLevel) {
    Load(0);
    EXPECT_EQ(Rows(), 1u);
    Interact("reveal");
    Interact("find");
    EXPECT_EQ(Rows(), 2u);
    EXPECT_TRUE(Entries()[0].isCompleted);
    EXPECT_EQ(Entries()[0].stage, 2);
    EXPECT_FALSE(Entries()[1].isCompleted);

    // Only the stage is changed, not isCompleted, and loading brings the stage of the completed
    // mission back to 2.
    Entries()[0].stage = 0;
    Load(0);
    EXPECT_EQ(Rows(), 2u);
    EXPECT_EQ(Entries()[0].stage, 2);
}

TEST_F(MissionTest, ALevelWithoutMissionsInheritsNone) {
    Load(0);
    Load(2);
    Interact("find");
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(Rows(), 0u);
}

TEST_F(MissionTest, CompletionFollowsTheRecordOfEachVisit) {
    Load(0);
    // This reference is kept across the loads, so the same mission object has to turn incomplete
    // and then complete again as the record changes.
    const MissionData& mission = *cases->Level()->Missions().front();
    Interact("find");
    const SaveState completed = Record();

    saves->ResetSaveState();
    Load(0);
    EXPECT_FALSE(mission.IsCompleted());
    Record() = completed;
    Load(0);
    EXPECT_TRUE(mission.IsCompleted());
}

} // namespace
