/*
 * Checks the solution table: choosing and swapping answers, hints, confirming, locked and
 * prefilled cells, and restoring saved answers. Most tests load a level, change cells through the
 * dropdowns or SolveValue, then compare the cells, the report log and the save record that the
 * fixture's listener keeps. Loading again reads that record, which is how a later visit is
 * imitated. Two tests build a SolutionTableMatrix directly, where restoring and focus can be seen
 * without a level. An empty cell of the screen reads "...".
 */
#include "game/hud/game_dropdown.h"
#include "game/hud/solution_table_matrix.h"
#include "game/puzzle/flag_system.h"
#include "hud/gameplay_fixture.h"
#include "support/test_log.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Table = GameplayFixture;

TEST_F(Table, ChoosingAValueInUseSwapsOrEmptiesTheOtherCell) {
    for (const bool swaps : {true, false}) {
        saves->Settings().SwapOptionValues = swaps;
        // Without this the second pass would start from the answers that the first one left in the
        // record.
        saves->SaveState().SolutionTableState = {};
        Load(SMALL_LEVEL);
        const std::string a = Answer(1, 1), b = Answer(2, 1), displaced = swaps ? a : "...";
        Cell(1, 1)->SetValue(a);
        Cell(2, 1)->SetValue(b);
        reports.clear();

        // The value already sits in column 2. With swapping that cell receives a; without it, it
        // falls back to "...".
        Cell(1, 1)->SetValue(b);
        // The cell that loses its value reports first, then the one that was changed.
        EXPECT_THAT(reports, ElementsAre(b + " > " + displaced, a + " > " + b));
        EXPECT_EQ(*saves->SaveState().SolutionTableState.Cell("column_2", "row_1"), displaced);
        EXPECT_EQ(Cell(2, 1)->Find(".flash") != nullptr, swaps);
        StepSeconds(1.1);
        EXPECT_FALSE(Find(".flash"));
    }
}

TEST_F(Table, AHintKeepsItsValueUntilARestart) {
    Load(SMALL_LEVEL);
    OpenTable();
    const std::string value = Answer(1, 1);
    // Puts the value in a wrong cell, so the hint has to take it away from there.
    Cell(3, 1)->SetValue(value);
    // A column or row that the table lacks is refused, not created.
    EXPECT_FALSE(view->SolveValue("column_9", "row_1", value, true));
    EXPECT_FALSE(view->SolveValue("column_1", "row_9", value, true));

    ASSERT_TRUE(Hint(1, 1));
    EXPECT_EQ(Cell(3, 1)->Value(), "...");
    EXPECT_TRUE(Cell(1, 1)->Parent()->HasClass("cell-correct"));
    // The solved cell held the focus and can no longer take it, so the focus moves down a row.
    // Exactly one element may carry the focus class.
    EXPECT_EQ(FocusedName(), "cell_column_1_row_2");
    EXPECT_EQ(view->Root()->FindAll(".focused").size(), 1u);

    // The lock has to survive a rebind.
    view->RebindSolutionTable(*level);
    reports.clear();
    Cell(2, 1)->SetValue(value);
    EXPECT_EQ(Cell(2, 1)->Value(), "...");
    // The refused cell is set back, and that is reported as a change from the value to "...".
    EXPECT_THAT(TakeReports(), ElementsAre(value + " > ..."));

    Click("RestartButton");
    Step(2);
    Click("RestartOkBtn");
    Step(3);
    EXPECT_THAT(reports, ElementsAre("restart"));
    // Restarting frees the hinted value and empties its cell in the record too.
    EXPECT_FALSE(view->IsOptionLocked(value));
    EXPECT_EQ(*saves->SaveState().SolutionTableState.Cell("column_1", "row_1"), "...");
    EXPECT_THAT(FocusedName(), testing::StartsWith("cell_"));
}

TEST_F(Table, OnlyAFullTableCanBeConfirmedAndOnlyOnceForEachAnswer) {
    Load(SMALL_LEVEL);
    OpenTable();
    Press("buttonWest");
    Click("ConfirmButton");
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_FALSE(FlagSystem::HasFlag(FlagKeys::SOLUTION_TABLE_FILLED));

    FillTable();
    EXPECT_FALSE(Find("HintButton")->IsEnabled());
    EXPECT_TRUE(FlagSystem::HasFlag(FlagKeys::SOLUTION_TABLE_FILLED));
    Click("ConfirmButton");
    // A second confirm before any verdict is ignored, so a quick double press counts once.
    Press("buttonWest");
    EXPECT_THAT(TakeReports(), ElementsAre("confirm"));

    view->ShowErrorPopup(2);
    Step(2);
    EXPECT_EQ(Find("ErrorPopup")->Find<Label>()->Text(), "2 answers are wrong.");
    // Cancel closes the popup and not the table. After that the same answers can be confirmed
    // again, though no cell has changed.
    Press("buttonEast");
    EXPECT_TRUE(view->IsTableOpen() && view->CanClose);
    Press("buttonWest");
    EXPECT_THAT(reports, ElementsAre("confirm"));
}

TEST_F(Table, LockedRowsJoinTheTableAndTheRecordWhenUnlocked) {
    Load(LOCKED_ROW_LEVEL);
    FillTable();
    // While locked, row 3 has no dropdown and does not count, so the two visible rows are enough
    // to confirm.
    EXPECT_FALSE(Cell(1, 3));
    EXPECT_FALSE(view->Root()->FindAll(".cell-item").back()->IsDisplayed());
    EXPECT_TRUE(Find("ConfirmButton")->IsEnabled());

    // Adds the row as empty cells and keeps the other answers. The table is no longer full, so
    // confirming is disabled, and paging comes back.
    view->UnlockRows(*level);
    EXPECT_EQ(Cell(1, 3)->Value(), "...");
    EXPECT_EQ(Cell(1, 2)->Value(), Answer(1, 2));
    EXPECT_FALSE(Find("ConfirmButton")->IsEnabled());
    EXPECT_FALSE(Find("PagingContainer")->HasClass("hidden"));

    // Reads the record again, to show that the unlocking was saved and not just held by the view.
    saves->LoadLevel();
    ASSERT_TRUE(saves->SaveState().UnlockedRows);
    Load(LOCKED_ROW_LEVEL, true);
    EXPECT_TRUE(Cell(1, 3));
    EXPECT_EQ(Cell(1, 2)->Value(), Answer(1, 2));
}

TEST_F(Table, PrefilledCellsAreShownAndNotAskedFor) {
    Load("cases/case_1/level_2/level.json");
    // Takes the first prefilled cell of the level, which must have at least one, as both iterators
    // are dereferenced.
    const auto& [column, rows] = *level->Prefilled().begin();
    const std::string& row = rows.begin()->first;

    // A prefilled cell is plain text and takes no answer, whatever the value.
    EXPECT_FALSE(view->SolveValue(column, row, "anything", false));
    std::vector<std::string> shown;
    for (Label* label : view->Root()->FindAll<Label>(".cell-label")) {
        if (label->IsDisplayed()) shown.push_back(label->Text());
    }
    EXPECT_THAT(shown, testing::Contains(*level->GetPrefilled(column, row)));
    FillTable();
    // The prefilled cells count as answered, or the table could not become full.
    EXPECT_TRUE(Find("ConfirmButton")->IsEnabled());
}

TEST_F(Table, AnswersFollowTheLanguageWithinALevelAndBetweenVisits) {
    Load(LARGE_LEVEL);
    const std::string english = Answer(2, 2);
    Cell(2, 2)->SetValue(english);

    Localization::SelectLocale("es");
    view->RebindSolutionTable(*level);
    // Guards the checks below: if both languages had the same text, they would pass without any
    // translation.
    ASSERT_NE(Answer(2, 2), english);
    EXPECT_EQ(Cell(2, 2)->Value(), Answer(2, 2));
    EXPECT_THAT(used->Texts, testing::Contains(Answer(2, 2)));

    Localization::SelectLocale("en");
    // The record was last written in Spanish, so restoring has to find the same choice in English.
    Load(LARGE_LEVEL);
    OpenTable();
    EXPECT_EQ(Cell(2, 2)->Value(), english);
    EXPECT_THAT(used->Texts, testing::Contains(english));
}

// A record that lost an entry, or was saved before the level's grid changed, keeps what still has its place.
TEST_F(Table, ASavedTableKeepsEachCellThatTheGridHas) {
    const auto restored = [](CellMap cells) {
        // A grid of two columns and one row. The result joins both values, so "1," means that the
        // second cell stayed empty.
        SolutionTableMatrix matrix({"a", "b"}, {"x"});
        SolutionTableState saved;
        saved.SolutionTable = std::move(cells);
        matrix.LoadState(saved);
        return matrix.GetValue("a", "x") + "," + matrix.GetValue("b", "x");
    };
    // In turn: entries out of order, a missing column, an extra column, a wrong row, an extra row
    // beside a good one, and entries without a name. Matching goes by key and not by position, and
    // what has no place is dropped.
    const std::pair<CellMap, std::string> cases[] = {
        {{{"b", {{"x", "2"}}}, {"a", {{"x", "1"}}}}, "1,2"},
        {{{"a", {{"x", "1"}}}}, "1,"},
        {{{"a", {{"x", "1"}}}, {"c", {{"x", "2"}}}}, "1,"},
        {{{"a", {{"x", "1"}}}, {"b", {{"y", "2"}}}}, "1,"},
        {{{"a", {{"x", "1"}}}, {"b", {{"x", "2"}, {"y", "3"}}}}, "1,2"},
        {{{"", {{"x", "1"}}}, {"b", {{"", "2"}}}}, ","},
    };
    for (const auto& [cells, values] : cases) EXPECT_EQ(restored(cells), values);
}

TEST_F(Table, ASavedTextThatIsNoChoiceOfItsCellIsNoAnswer) {
    Load(SMALL_LEVEL);
    // The first text is a real answer, but of row 2, so it is no choice for row 1.
    const std::string otherRows = Answer(1, 2), good = Answer(2, 1);
    saves->SaveState().SolutionTableState.SolutionTable = {{"column_1", {{"row_1", otherRows}}},
                                                           {"column_2", {{"row_1", good}}}};
    // The bad text is logged once and its cell reads as empty, while the good one next to it is
    // restored.
    Load(SMALL_LEVEL);
    EXPECT_EQ(TestLog::Take("of the cell column_1, row_1 is none of its choices"), 1);
    EXPECT_EQ(Cell(1, 1)->Value(), "...");
    EXPECT_EQ(Cell(2, 1)->Value(), good);

    // The listeners hear that the cell is empty as soon as the table opens, so that no popup shows the text in use.
    OpenTable();
    EXPECT_EQ(*saves->SaveState().SolutionTableState.Cell("column_1", "row_1"), "...");
    EXPECT_THAT(used->Texts, testing::Not(testing::Contains(otherRows)));
}

TEST_F(Table, TheModelsFocusPassesOverLockedCellsAndDoesNotWrap) {
    const Ref<Element> root = Show("<DropdownField/><DropdownField/><DropdownField/>");
    SolutionTableMatrix matrix({"a", "b", "c"}, {"x"});
    for (std::string column = "a"; DropdownField * cell : root->FindAll<DropdownField>()) {
        // The row comes first here but second in the call below. The markup gives the fields no
        // names, so the ones looked up later come from AddDropdownField.
        cell->UserData = DropdownFieldData{"x", column};
        matrix.AddDropdownField(column, "x", *cell);
        ++column[0];
    }
    Find("cell_b_x")->SetEnabled(false);

    matrix.Focus(false);
    for (int move = 0; move < 2; ++move) {
        // The first move skips the disabled middle cell and lands on the last. The second has
        // nowhere to go and must not return to the first.
        matrix.FindNextFocusableCell(NavigationDirection::Right);
        EXPECT_EQ(FocusedName(), "cell_c_x");
    }
    matrix.RevokeFocus();
    EXPECT_EQ(FocusedName(), "");
    // Passing false returns to the cell that was left, true starts again at the first.
    matrix.Focus(false);
    EXPECT_EQ(FocusedName(), "cell_c_x");
    matrix.Focus(true);
    EXPECT_EQ(FocusedName(), "cell_a_x");
}

std::vector<std::string> MarkedChoices(DropdownField& field) {
    std::vector<std::string> texts;
    // The popup must be open, as Menu() is dereferenced. A choice counts as marked when it has
    // both the class and the line through it.
    for (Element* item : field.Menu()->FindAll(".locked")) {
        if (item->Find(".line")) texts.push_back(item->Find<Label>()->Text());
    }
    return texts;
}

TEST_F(Table, APopupMarksTheChoicesInUseAndCancelClosesOnlyThePopup) {
    Load(SMALL_LEVEL);
    OpenTable();
    Cell(1, 1)->SetValue(Answer(1, 1));
    Cell(2, 1)->SetValue(Answer(2, 1));
    reports.clear();

    // The first pass uses pointer and keyboard, the second the gamepad, which acts on the focused
    // cell. That works because closing the popup leaves the focus where it was.
    for (const bool byGamepad : {false, true}) {
        byGamepad ? Press("buttonSouth") : Click("cell_column_1_row_1");
        Step(3);
        ASSERT_TRUE(Cell(1, 1)->Menu());
        // The empty choice is marked as well, along with the values of this cell and its
        // neighbour.
        EXPECT_THAT(MarkedChoices(*Cell(1, 1)), testing::UnorderedElementsAre("...", Answer(1, 1), Answer(2, 1)));
        EXPECT_EQ(UiInput::FocusedElement()->Find<Label>()->Text(), Answer(1, 1));

        byGamepad ? Press("buttonEast") : PressKey("escape");
        EXPECT_FALSE(Cell(1, 1)->Menu());
        EXPECT_TRUE(view->IsTableOpen() && view->CanClose);
    }
}

TEST_F(Table, GameDropdownMarksItsAuthoredTexts) {
    // Closes the gameplay view first, so that it does not take the click.
    view->CloseView();
    Show(R"(<DropdownField name="Fruit"/>)", "",
         R"("GameDropdown": {"UIDocument": ".", "LockedItems": ["fig", "yam"]})");
    Find<DropdownField>("Fruit")->SetChoices({"pear", "fig"});
    Click("Fruit");
    Step(3);
    // "yam" is in the list but not among the choices, and "pear" is a choice but not in the list,
    // so one text remains.
    EXPECT_THAT(MarkedChoices(*Find<DropdownField>("Fruit")), ElementsAre("fig"));
}

} // namespace
