/*
 * Checks how the gameplay screen shares out input between exploring, the solution table and the
 * questions shown over them, and how its hint controls, suspects and missions panel react. Most
 * tests act through the gamepad, keys or pointer and then compare the report log, the current
 * action map and the focused element. Where silence is expected, the table is often filled first,
 * so that a press is ignored for the reason under test and not because it had nothing to do.
 */
#include "game/puzzle/flag_system.h"
#include "hud/gameplay_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class GameplayScreen : public GameplayFixture {
protected:
    // The base constructor has already opened the view, so the level can be loaded here.
    GameplayScreen() { Load(SMALL_LEVEL); }
};

TEST_F(GameplayScreen, OpeningAndClosingTheTableSwitchesTheMapThePauseButtonAndTheFocus) {
    Press("buttonNorth");
    // The table is open by now. Asking again must not add a second "show"; the same holds for
    // "close" when hiding after the click below.
    view->ShowSolutionTable();
    EXPECT_THAT(TakeReports(), ElementsAre("show"));
    EXPECT_EQ(Map(), CurrentActionMap::UI);
    EXPECT_EQ(FocusedName(), "cell_column_1_row_1");
    EXPECT_FALSE(Find("PauseButton")->IsShown());
    EXPECT_TRUE(Find("CloseTableGlyph")->IsShown());
    EXPECT_TRUE(FlagSystem::HasFlag(FlagKeys::FIRST_CLUE_UNLOCKED));

    Click("SolutionTableBtn");
    Step(3);
    view->HideSolutionTable();
    EXPECT_THAT(reports, ElementsAre("close"));
    EXPECT_EQ(Map(), CurrentActionMap::Gameplay);
    EXPECT_EQ(FocusedName(), "");
    EXPECT_TRUE(Find("PauseButton")->IsShown());
}

TEST_F(GameplayScreen, WhileExploringOnlyTheControlsCatchThePointer) {
    // Samples a grid of 24 by 14 points, 80 apart. Three corners may hold controls: lower left,
    // upper right and lower right. Anywhere else an element under the pointer would take clicks
    // meant for the scene.
    for (float x = 20; x < 1920; x += 80) {
        for (float y = 20; y < 1080; y += 80) {
            const bool isCorner = (x < 620 && y > 700) || (x > 1680 && (y < 240 || y > 940));
            EXPECT_TRUE(isCorner || !UiInput::ElementAt({x, y})) << x << ", " << y;
        }
    }
    Click("CluesBtn");
    EXPECT_TRUE(view->IsTableOpen());
}

TEST_F(GameplayScreen, NothingAnswersDuringAnInteractionOrOnceTheLevelIsSolved) {
    isInteracting = true;
    Click("SolutionTableBtn");
    Click("PauseButton");
    Press("buttonNorth");
    Press("start");
    view->RequestSystemPause();
    EXPECT_THAT(reports, IsEmpty());

    // The same button now reports, which shows that the silence above came from the interaction.
    isInteracting = false;
    Press("start");
    EXPECT_THAT(reports, ElementsAre("pause"));

    OpenTable();
    // With gaps in the table the confirm button would be silent anyway, so it is filled before
    // completion is tried.
    FillTable();
    isCompleted = true;
    for (const char* button : {"buttonWest", "buttonNorth", "buttonEast", "rightTrigger"}) Press(button);
    Click("SolutionTableBtn");
    view->RequestSystemPause();
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(GameplayScreen, AViewOverTheOpenTableKeepsItsPressesToItself) {
    OpenTable();
    FillTable();
    // Stops gamepad presses and clicks alike while leaving the table open and the UI map in force.
    view->SuppressFocusables();
    for (const char* button : {"buttonWest", "buttonNorth", "buttonEast", "rightTrigger"}) Press(button);
    // As when the window goes to the background in the frame of a click: the pause menu must keep the UI map.
    Click("SolutionTableBtn");
    Click("RestartButton");
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_FALSE(Find("RestartConfirmation")->IsShown());
    EXPECT_TRUE(view->IsTableOpen());
    EXPECT_EQ(Map(), CurrentActionMap::UI);

    // The same press that was ignored above closes the table once the focusables are back.
    view->RestoreFocusables();
    Press("buttonEast");
    EXPECT_THAT(reports, ElementsAre("close"));
}

TEST_F(GameplayScreen, TheRestartQuestionHoldsTheTableOpenAndCanBeDeclined) {
    OpenTable();
    // Gives the cell something to lose, so that declining can be seen to keep it. Setting it is
    // logged, hence the clearing.
    Cell(1, 1)->SetValue(Answer(1, 1));
    reports.clear();
    PressKey("r");
    // Neither this key nor an error popup may get past the open question.
    PressKey("t");
    view->ShowErrorPopup(1);
    EXPECT_TRUE(Find("RestartConfirmation")->IsShown());
    EXPECT_FALSE(Find("ErrorPopup")->IsShown());

    // Cancel is taken by the question alone: no "close" is logged, and focus returns to the cell
    // that had it.
    Press("buttonEast");
    EXPECT_FALSE(Find("RestartConfirmation")->IsShown());
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_EQ(Cell(1, 1)->Value(), Answer(1, 1));
    EXPECT_EQ(FocusedName(), "cell_column_1_row_1");
}

TEST_F(GameplayScreen, TheAllCluesQuestionForbidsPausingAndItsAnswerChoosesTheMap) {
    view->ShowCluesCollectedModal();
    Step(4);
    // Ignored while the question is up, so just "not yet" is logged. After the second answer the
    // same request goes through as "pause".
    view->RequestSystemPause();
    Press("buttonEast");
    EXPECT_THAT(TakeReports(), ElementsAre("not yet"));
    EXPECT_EQ(Map(), CurrentActionMap::Gameplay);

    view->ShowCluesCollectedModal();
    Step(4);
    Press("buttonSouth");
    view->RequestSystemPause();
    EXPECT_THAT(reports, ElementsAre("show", "pause"));
    EXPECT_EQ(Map(), CurrentActionMap::UI);
    // The button that accepts also opens a focused dropdown, and the first cell gets the focus as
    // the table opens. One press must not do both.
    EXPECT_FALSE(Cell(1, 1)->Menu());
}

TEST_F(GameplayScreen, AfterASilentClosingReturningToExploringGivesBackTheControls) {
    OpenTable();
    // Closes without a report and leaves the UI map in place. The "close" comes later, when the
    // view is shown and returns to exploring, ahead of the click and the press that follow.
    view->CloseTable();
    view->Hide();
    Step(3);
    EXPECT_EQ(Map(), CurrentActionMap::UI);
    EXPECT_THAT(reports, IsEmpty());

    view->Show();
    view->ReturnToExploring();
    Step(3);
    Click("PauseButton");
    Press("buttonNorth");
    EXPECT_THAT(reports, ElementsAre("close", "pause", "show"));
}

TEST_F(GameplayScreen, FoundHintsPulseTheCounterAndAreCountedUpWhenTheTableOpens) {
    const int offered = level->HintsInLevel();
    const auto count = [&](int found) { return fmt::format("{}/{}", found, offered); };
    saves->SaveState().HintsGained = 2;
    view->UpdateHintsStatus(2, true, 2, true);
    // The counter holds the old number for the first 0.5 s and shows the new one by 0.7 s.
    StepSeconds(0.5);
    EXPECT_EQ(TextOf("HintsAmount"), count(0));
    StepSeconds(0.2);
    EXPECT_EQ(TextOf("HintsAmount"), count(2));
    EXPECT_EQ(TextOf("HintAmount"), "x2");

    view->ShowSolutionTable();
    // Opening the table counts up from zero, one hint per 0.6 s. The repeated 2 checks that the
    // count stops there.
    for (const int found : {0, 1, 2, 2}) {
        StepSeconds(0.6);
        EXPECT_THAT(TextOf("HintsText"), testing::EndsWith(count(found)));
    }
    reports.clear();
    Click("HintButton");
    Press("rightTrigger");
    EXPECT_THAT(reports, ElementsAre("hint", "hint"));
}

TEST_F(GameplayScreen, TheHintPopupShowsOnlyWhileNoneIsLeftAndMoreCanBeFound) {
    OpenTable();
    const auto showsPopup = [&](int left, int found) {
        saves->SaveState().HintsGained = found;
        view->UpdateHintsStatus(left, left > 0, 0, false);
        // Moves the pointer off the button first, so that each call enters it anew.
        Point(PointerSample::Kind::Move, {5, 5});
        Point(PointerSample::Kind::Move, CenterOf("HintButton"));
        return Find("HintInformationPopup")->IsShown();
    };
    // None left and none found shows the popup. One left hides it, and so does having found all
    // that the level offers, since no more can turn up.
    EXPECT_TRUE(showsPopup(0, 0));
    EXPECT_FALSE(showsPopup(1, 1));
    EXPECT_FALSE(showsPopup(0, level->HintsInLevel()));

    // Works on a copy, so the loaded level keeps its hints.
    LevelModel hintless = *level;
    hintless.SetHints(0, 0);
    view->LoadViewData(hintless, false);
    EXPECT_FALSE(Find("HintButton")->IsShown());
    EXPECT_EQ(TextOf("HintsAmount"), "0/0");
}

TEST_F(GameplayScreen, TheHintButtonIsUsableOnlyWhileAHintIsLeftAndTheTableIsNotFull) {
    OpenTable();
    const auto isUsable = [&] { return Find("HintButton")->IsEnabled() && Find("HintButton")->IsPickable(); };
    view->UpdateHintsStatus(0, false, 0, false);
    // Changing a cell makes the view look at the button again, and that must not enable it while
    // no hint is left.
    view->SolveValue("column_1", "row_1", Answer(1, 1), false);
    EXPECT_FALSE(isUsable()) << "a change of a cell gave back a button without hints";
    view->UpdateHintsStatus(1, true, 0, false);
    EXPECT_TRUE(isUsable());

    FillTable();
    EXPECT_FALSE(isUsable());
    // More hints do not help a full table: both conditions have to hold.
    view->UpdateHintsStatus(2, true, 1, false);
    EXPECT_FALSE(isUsable());
}

TEST_F(GameplayScreen, LockedSuspectsAreRevealedOneByOne) {
    OpenTable();
    const auto locked = [&] { return Find(".lineup")->FindAll(".locked").size(); };
    // Names count from 0 and columns from 1, so name 2 belongs to column 3.
    EXPECT_EQ(TextOf("PolaroidName2"), level->GetColumn("column_3"));
    EXPECT_FALSE(Find("PolaroidName3")->IsShown());
    ASSERT_EQ(locked(), 3u);

    const Task<> reveal = view->UnlockSuspects();
    // The first suspect is revealed at once, the others at 0.75 s and 1.5 s at the latest. The
    // loop ends at 2.25 s with the task still running, and it is done by 2.75 s.
    for (const std::size_t left : {2, 1, 0}) {
        EXPECT_EQ(locked(), left);
        StepSeconds(0.75);
    }
    EXPECT_TRUE(reveal.IsRunning());
    StepSeconds(0.5);
    EXPECT_TRUE(reveal.HasSucceeded());
}

TEST_F(GameplayScreen, TheMissionsPanelCanMoveAwayFromThePointer) {
    // The fixture's view lacks the option, so it is replaced by one that has it. The view member
    // is stale from here on, and elements are looked up by name.
    view->Object().Destroy();
    Step();
    Instantiate(R"({"template": "scenes/main/gameplay.json",
                    "components": {"GameplayView": {"enableMissionsReposition": true}}})");
    Step();
    // The panel moves right when the pointer nears the left side and left when it nears the right.
    // In between it stays: 0.5 keeps the right column and 0.31 keeps the left one, so it does not
    // flicker at an edge.
    const std::pair<float, const char*> moves[] = {{0.29f, "RightButtonsColumn"},
                                                   {0.5f, "RightButtonsColumn"},
                                                   {0.71f, "LeftButtonsColumn"},
                                                   {0.31f, "LeftButtonsColumn"}};
    for (const auto& [x, column] : moves) {
        Point(PointerSample::Kind::Move, {1920 * x, 500});
        EXPECT_TRUE(Find(column)->Find("Missions")) << x;
    }
}

} // namespace
