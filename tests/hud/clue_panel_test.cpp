/*
 * Drives the clue cards of the gameplay screen and compares what is on view with short strings
 * such as "6 7 8 9? 10?". The tests load a level, mostly uncover some clues, and in all but the
 * first open the table before they turn pages, pass verdicts, sort or toggle. Opening the table
 * also empties the report log, so the page turns expected later are those made after it.
 */
#include <fmt/format.h>

#include "game/puzzle/flag_system.h"
#include "hud/gameplay_fixture.h"

using testing::ElementsAre;

namespace {

class CluePages : public GameplayFixture {
protected:
    /// The cards on view: each one's number, then "?" while vacant, "+" when valid and "-" when invalid.
    std::string Page() {
        std::vector<std::string> cards;
        for (Element* item : view->Root()->FindAll("ClueItem")) {
            if (item->HasClass("hidden") || !item->Parent()->IsDisplayed()) continue;
            // The reference stays good while the marks are appended, since the next emplace_back
            // comes in the next pass.
            std::string& card = cards.emplace_back(item->Find<Label>("NumberLabel")->Text());
            if (!item->HasClass("unlocked")) card += "?";
            if (item->HasClass("clue-valid")) card += "+";
            if (item->HasClass("clue-invalid")) card += "-";
        }
        return fmt::to_string(fmt::join(cards, " "));
    }

    void UseLargeInterface() {
        saves->Settings().ButtonScale = 2;
        view->SetupUiScale(2);
    }
};

// Five cards fit a page, so clue 8 lies on page two, whose first card holds clue index 5. The
// counter still reads 0 after 0.5 s and has caught up by 0.7 s. A turn caused by uncovering is not
// reported as "next".
TEST_F(CluePages, UncoveringTurnsToTheCluesPageAndThenCountsIt) {
    Load(LARGE_LEVEL);
    Uncover(8);
    EXPECT_EQ(Page(), "6 7 8 9? 10?");
    EXPECT_EQ(TextOf("ClueText"), level->GetClue(5));
    StepSeconds(0.5);
    EXPECT_EQ(TextOf("CluesAmount"), "0/15");
    StepSeconds(0.2);
    EXPECT_EQ(TextOf("CluesAmount"), "8/15");
    EXPECT_THAT(reports, testing::IsEmpty());
}

TEST_F(CluePages, PagesTurnWithinTheirEndsAndHoldFourAtTheLargestSize) {
    Load(LARGE_LEVEL);
    Uncover(15);
    OpenTable();
    Press("leftShoulder");
    EXPECT_EQ(Page(), "1 2 3 4 5");
    EXPECT_FALSE(Find("PreviousButton")->IsShown());

    // Fifteen clues at four a page make four pages, the last holding 13 to 15. From page one the
    // fourth press has nowhere to go, so three "next" are logged.
    UseLargeInterface();
    for (int turn = 0; turn < 4; ++turn) Press("rightShoulder");
    EXPECT_EQ(Page(), "13 14 15");
    EXPECT_FALSE(Find("NextButton")->IsShown());
    EXPECT_TRUE(FlagSystem::HasFlag(FlagKeys::CLUE_PAGING_TUTORIAL_COMPLETED));

    Click("PreviousButton");
    EXPECT_EQ(TextOf("PagingLabel"), "3/4");
    EXPECT_THAT(reports, ElementsAre("next", "next", "next", "previous"));
}

TEST_F(CluePages, HiddenPagingStillReachesEveryClueThatWasFound) {
    Load(LOCKED_ROW_LEVEL);
    Uncover(5);
    OpenTable();
    Press("rightShoulder");
    EXPECT_EQ(Page(), "1 2 3 4 5");
    EXPECT_FALSE(Find("PagingContainer")->IsShown());

    // Five found clues filled one page before. With four a page the fifth moves to page two, which
    // the shoulder button must still reach.
    UseLargeInterface();
    Press("rightShoulder");
    EXPECT_THAT(Page(), testing::StartsWith("5 "));
}

TEST_F(CluePages, VerdictsGoToTheSlotsOfTheShownPage) {
    using enum ClueValidationState;
    Load(LARGE_LEVEL);
    Uncover(7);
    // Verdicts are keyed by clue, not by card: after the swap clue 6 sits in slot 0, so its
    // verdict marks card 1.
    std::swap(slots[0], slots[6]);
    OpenTable();
    view->UpdateClueValidationStatus({{6, {Validated}}, {1, {Invalidated}}, {0, {Validated}}, {9, {Validated}}});
    EXPECT_EQ(Page(), "1+ 2- 3 4 5");

    view->ShowCluesPage(2);
    EXPECT_EQ(Page(), "6 7 8? 9? 10?");
    view->ShowCluesPage(1);
    EXPECT_EQ(Page(), "1+ 2- 3 4 5");
}

TEST_F(CluePages, SortingCommitsOnceTheChangedCardsHaveShrunk) {
    Load(LARGE_LEVEL);
    Uncover(15);
    OpenTable();
    const auto exchange = [this](int a, int b) {
        // The commit can run after this lambda has returned, so it captures its own copy of the
        // new order.
        std::vector<CaseSlot> reordered = slots;
        std::swap(reordered[a], reordered[b]);
        view->PlayAutoSortAnimation(reordered, [this, reordered] { slots = reordered; });
    };

    // Cards 7 and 8 are not on the open page, so there is nothing to shrink and the commit comes
    // at once.
    exchange(6, 7);
    EXPECT_EQ(slots[6].clueIndex, 7);

    exchange(0, 14);
    StepSeconds(0.15);
    EXPECT_EQ(slots[0].clueIndex, 0);
    EXPECT_LT(Find("ClueItem")->Scale().x, 1);
    StepSeconds(0.4);
    EXPECT_EQ(TextOf("ClueText"), level->GetClue(14));
    EXPECT_EQ(Find("ClueItem")->Scale(), Vec2(1));
}

TEST_F(CluePages, TheAutoSortSwitchReportsTheOppositeOfTheSetting) {
    Load(SMALL_LEVEL);
    // The listener has to store the value, because the second press is expected to report the
    // opposite of what was stored.
    view->OnAutoSortToggled.Add(this, [this](bool enabled) { saves->Settings().AutoSortClues = enabled; });
    OpenTable();
    Click("AutoSortToggle");
    EXPECT_TRUE(saves->Settings().AutoSortClues);
    EXPECT_EQ(TextOf("AutoSortStateLabel"), "On");
    Press("select");
    EXPECT_FALSE(saves->Settings().AutoSortClues);
    EXPECT_FALSE(Find("AutoSortToggle")->HasClass("auto-sort-toggle--on"));
}

} // namespace
