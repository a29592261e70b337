/*
 * Plays the full-screen cards with buttons, keys and clicks and checks when they accept input and
 * when they report. The fixture loads the cards and the UI map, and Count turns each event into a
 * live counter that tests read between steps. Most checks come in pairs around a deadline: nothing
 * just before it, one report just after. Many tests open a card twice, so that state left from the
 * first showing would be caught.
 */
#include "cards_fixture.h"
#include "game/hud/level_complete_view.h"
#include "game/hud/level_start_view.h"
#include "game/hud/level_transition_view.h"
#include "game/hud/new_evidence_view.h"
#include "game/hud/tallowmere_view.h"
#include "game/puzzle/case_model.h"

namespace {

const LocalizedString NAME{"Case1Level1", "display_name"};
const LocalizedString STORY{"Case1Level1", "clue_discovered"};

class LevelStartTest : public CardsTest {
protected:
    void Reveal(int difficulty = 3) {
        view.OpenView();
        UseMap(CurrentActionMap::UI);
        view.LoadSecretFile(NAME, difficulty, STORY);
    }

    // Must stay first: `button` and `starts` are initialised from it in order of declaration.
    LevelStartView& view = View<LevelStartView>();
    const Ref<Element> button = view.Root()->Find("ConfirmBtn");
    // A reference into the fixture's deque, which stays valid as further counters are appended.
    const int& starts = Count(view.OnStart);
};

TEST_F(LevelStartTest, ShowsAnIconForEachStepOfDifficulty) {
    const std::vector<Element*>& icons = Find("DifficultyImages")->Children();
    // A difficulty of 9 is shown as five icons, the most there are to show.
    for (const auto& [difficulty, shown] : {std::pair{3, 3}, {0, 0}, {9, 5}}) {
        Reveal(difficulty);
        EXPECT_EQ(std::ranges::count_if(icons, &Element::IsDisplayed), shown);
    }
}

TEST_F(LevelStartTest, OnePressSkipsTheNotesAndAnotherStartsEachFile) {
    for (int file = 1; file <= 2; ++file) {
        Reveal();
        PressButton("buttonSouth"); // before the typing has begun
        StepSeconds(1.2);
        // The early press must not count as the skip, so the button is still hidden.
        EXPECT_FALSE(button->IsShown());

        PressButton("buttonSouth");
        EXPECT_EQ(view.Root()->Find<Label>("DialogContent")->Text(), STORY.Text());
        EXPECT_TRUE(button->HasFocus());
        ASSERT_FALSE(view.Root()->HasClass("inactive"));

        // A press and a click in quick succession must give one start, reported between 1.2 and
        // 1.7 s later.
        PressButton("buttonSouth");
        ClickOn(button);
        StepSeconds(1.2);
        EXPECT_EQ(starts, file - 1);
        StepSeconds(0.5);
        EXPECT_EQ(starts, file);
        EXPECT_FALSE(view.IsOpen());
    }
}

TEST_F(LevelStartTest, AClosedCardNeverStarts) {
    Reveal();
    StepSeconds(6);
    ClickOn(button);
    // Shows that the click was taken, so that closing really interrupts a start under way.
    ASSERT_TRUE(view.Root()->HasClass("inactive"));
    view.CloseView();
    StepSeconds(2);

    // The second way: closed before the notes are done, then left long enough for them to have
    // finished.
    Reveal();
    view.CloseView();
    StepSeconds(6);
    PressButton("buttonSouth");
    StepSeconds(2);
    EXPECT_EQ(starts, 0);
}

class LevelCompleteTest : public CardsTest {
protected:
    // Everything is set before OpenView, so the card opens with its content known.
    void Open(GameplayMode mode = GameplayMode::Normal, bool solvesCase = false) {
        view.UpdateDiscoveredClue(STORY);
        view.SetStage(NAME);
        view.SetHasTallowmere(solvesCase);
        view.SetGameplayMode(mode);
        view.OpenView();
    }

    LevelCompleteView& view = View<LevelCompleteView>();
    const Ref<Label> clue = view.Root()->Find<Label>("DialogContent");
    const int& continues = Count(view.OnContinue);
    const int& levelSelects = Count(view.OnLevelSelect);
};

TEST_F(LevelCompleteTest, TakesSubmitOnlyAfterItsFanfareAndReportsASecondLater) {
    Open();
    EXPECT_THAT(Find<Label>("StageLabel")->Text(), testing::HasSubstr(NAME.Text()));
    StepSeconds(2.5);
    // Comes 2.5 s after opening, too early to be taken: the clue is still incomplete 0.4 s later.
    PressButton("buttonSouth");
    StepSeconds(0.4);
    EXPECT_NE(clue->Text(), STORY.Text());

    // This one press both completes the clue and chooses to continue; the UI map goes off at once,
    // and the report follows after about a second.
    PressButton("buttonSouth");
    EXPECT_EQ(clue->Text(), STORY.Text());
    EXPECT_FALSE(InputManager::Instance()->UI().IsEnabled());
    StepSeconds(0.9);
    EXPECT_EQ(continues, 0);
    StepSeconds(0.2);
    EXPECT_EQ(continues, 1);

    // Sent straight to the button, because the UI map is off.
    view.Root()->Find("LevelSelectButton")->Send<ClickEvent>();
    StepSeconds(1.1);
    EXPECT_EQ(levelSelects, 0) << "the choice has been reported, and is final";

    view.CloseView();
    Open();
    EXPECT_EQ(clue->Text(), "");
}

TEST_F(LevelCompleteTest, TheClueCardAppearsWithItsTextAndNeverEmpty) {
    for (int opening = 1; opening <= 2; ++opening) {
        Open();
        const Ref<Element> card = clue->Parent();
        float seconds = 0;
        // Each step counts as 1/60 s. The limit of 4 s ends the loop if the text never comes, and
        // the check on `seconds` then fails.
        for (; clue->Text().empty() && seconds < 4; seconds += 1.0f / 60) {
            EXPECT_EQ(card->Opacity(), 0) << "empty " << seconds << " s after opening";
            Step();
        }
        EXPECT_NEAR(seconds, 2.2, 0.1) << "the typing keeps its time";
        StepSeconds(0.3);
        EXPECT_EQ(card->Opacity(), 1);
        StepSeconds(2);
        view.CloseView();
        StepSeconds(3);
    }
}

TEST_F(LevelCompleteTest, ReportsOnlyTheLaterOfTwoChoicesAndNoneOnceClosed) {
    Open();
    StepSeconds(1);
    Click("ContinueButton");
    // Made before the first choice has been reported, so it replaces it.
    Click("LevelSelectButton");
    StepSeconds(3);
    EXPECT_EQ(levelSelects, 1);

    Click("ContinueButton");
    view.CloseView();
    StepSeconds(2);
    EXPECT_EQ(continues, 0);
}

TEST_F(LevelCompleteTest, CancelChoosesLevelSelectExceptInASecretFile) {
    // The secret file goes first because the counter is never reset: its expected 0 could not hold
    // after the normal mode's 1.
    for (const GameplayMode mode : {GameplayMode::SecretFile, GameplayMode::Normal}) {
        view.CloseView();
        Open(mode);
        StepSeconds(3);
        EXPECT_EQ(Find("LevelSelectButton")->IsShown(), mode == GameplayMode::Normal);
        PressButton("buttonEast");
        StepSeconds(1.1);
        EXPECT_EQ(levelSelects, mode == GameplayMode::Normal ? 1 : 0);
    }
}

TEST_F(LevelCompleteTest, ThePressThatDismissesTheNewspaperDoesNotContinue) {
    Open(GameplayMode::Normal, true);
    View<TallowmereView>().ShowView(*Assets::Load<CaseModel>("cases/case_1/case.json"));
    StepSeconds(4);
    // Closes the newspaper lying over the card; only the next press reaches the card itself.
    PressButton("buttonSouth");
    StepSeconds(2);
    EXPECT_FALSE(View<TallowmereView>().IsOpen());
    EXPECT_EQ(continues, 0);

    PressButton("buttonSouth");
    StepSeconds(1.1);
    EXPECT_EQ(continues, 1);
}

TEST_F(CardsTest, TheNewspaperShowsEachCaseAndIsDismissedOnceAfterItHasLanded) {
    const int& closings = Count(TallowmereView::OnTallowmereClosed);
    // The two cases differ in what they show: only case 2 has a second portrait, only case 1 a
    // weapon. Showing one after the other proves that the parts are switched both ways.
    for (int shown = 0; const int number : {2, 1}) {
        const Asset<CaseModel> solved = Assets::Load<CaseModel>(fmt::format("cases/case_{}/case.json", number));
        View<TallowmereView>().ShowView(*solved);
        StepSeconds(1);
        // Both inputs come a second after showing, before the paper has landed, and must be
        // ignored.
        Click("Newspaper");
        PressButton("buttonSouth");
        StepSeconds(2);
        ASSERT_EQ(closings, shown);
        EXPECT_EQ(Find<Label>("Headline")->Text(), solved->headline.Text());
        EXPECT_EQ(Find("FirstPortrait")->BackgroundImage(), solved->culprits[0]);
        EXPECT_EQ(Find("SecondPortrait")->IsShown(), number == 2);
        EXPECT_EQ(Find("MurderWeaponImage")->IsShown(), number == 1);

        Click("Newspaper");
        StepSeconds(1);
        // The paper is already dismissed, so this must not count as a second closing.
        PressButton("buttonSouth");
        StepSeconds(1);
        EXPECT_EQ(closings, ++shown);
    }
}

TEST_F(CardsTest, TheTransitionCardReportsOnceWhenItHasFadedAndThenCloses) {
    LevelTransitionView& view = View<LevelTransitionView>();
    const int& closings = Count(view.OnClose);
    for (int opening = 1; opening <= 2; ++opening) {
        view.OpenView();
        StepSeconds(2.9);
        EXPECT_EQ(closings, opening - 1);
        StepSeconds(0.2);
        EXPECT_EQ(closings, opening);
        // The report comes about 3 s after opening, while the card is still open; it closes within
        // the next 0.3 s.
        EXPECT_TRUE(view.IsOpen());
        StepSeconds(0.3);
        EXPECT_FALSE(view.IsOpen());
    }
}

TEST_F(CardsTest, TheNewEvidenceCardIsConfirmedByEveryDevice) {
    NewEvidenceView& view = View<NewEvidenceView>();
    const int& closings = Count(view.OnClose);
    const std::function<void()> confirmations[]{[&] { ClickOn(view.Root()->Find("ConfirmBtn")); },
                                                [&] { PressKey("enter"); }, [&] { PressButton("buttonSouth"); }};
    // One fresh showing for each way to confirm: click, key and gamepad.
    for (int shown = 0; const auto& confirm : confirmations) {
        view.Show(STORY);
        StepSeconds(0.3);
        PressButton("buttonSouth"); // the button has not come in yet
        StepSeconds(1.3);
        ASSERT_EQ(closings, shown);
        EXPECT_EQ(view.Root()->Find("StageInstructionsContainer")->Scale(), Vec2(1));

        confirm();
        StepSeconds(0.7);
        EXPECT_EQ(closings, ++shown);
        EXPECT_FALSE(view.IsOpen());
    }
}

} // namespace
