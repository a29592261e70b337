/*
 * Drives the case selection screen over the shipped case library and checks what it shows, when it
 * starts a level and how it tells of new progress. The fixture answers the view's events itself: a
 * selected case is loaded into the view, and a confirmed level is only noted down as a key such as
 * 0_3. Most tests set the player's progress, load a case and then read its levels as a string of
 * letters.
 */
#include "game/menus/case_select_view.h"

#include "game/puzzle/gameplay_state.h"
#include "menus_scene.h"

namespace {

class CaseSelectViewTest : public MenusScene {
protected:
    CaseSelectViewTest() {
        LoadMenus();
        cases = Assets::Load<CaseLibrary>("cases/library.json")->cases;
        view = Scene::FindFirst<CaseSelectView>();
        view->CreateCaseTitles(cases);
        view->OnCaseSelected.Add(view.Get(), [this](int index) { view->LoadCase(index, cases.at(index)); });
        view->OnConfirm.Add(view.Get(), [this](int index, int level) { started.push_back(ProgressKey(index, level)); });
    }
    // The starting case and level are static, so they would carry over into the next test.
    ~CaseSelectViewTest() override { GameplayState::Reset(); }

    void ShowCase(int index, int maxCase, int maxLevel) {
        User().MaxCase = GameplayState::startingCase = maxCase;
        User().MaxLevel = GameplayState::StartingLevel = maxLevel;
        view->LoadCase(index, cases.at(index));
        Step(2);
    }

    /// Plays the furthest level of a case, and comes back having reached `newCase` and `newLevel`.
    void PlayAndReturn(int index, int level, int newCase, int newLevel) {
        ShowCase(index, index, level);
        Open(ViewSlot::CaseSelect);
        // Enter starts the level, so started already holds one key, such as 0_1, when the test
        // goes on.
        PressKey("enter");
        StepSeconds(0.5);
        view->CloseView();

        // The progress changes while the view is closed, which gives UpdateProgress a difference
        // to tell when the view opens again.
        User().MaxCase = newCase;
        User().MaxLevel = newLevel;
        view->UpdateProgress();
        view->OpenView();
    }

    /// A letter a level: c complete, o open, x locked; a capital for the selected one.
    std::string Strip() {
        std::string letters;
        for (Element* item : Find("LevelsContainer")->Children()) {
            // Complete is tested before locked and so wins if an item has both classes. HasClass
            // then serves as the index, 0 for the small letter and 1 for the capital.
            const char* pair = item->HasClass("complete") ? "cC" : item->HasClass("locked") ? "xX" : "oO";
            letters += pair[item->HasClass("selected")];
        }
        return letters;
    }

    std::vector<Asset<CaseModel>> cases;
    Ref<CaseSelectView> view;
    std::vector<std::string> started;
};

TEST_F(CaseSelectViewTest, ShowsACaseAsFarAsThePlayerHasCome) {
    Open(ViewSlot::CaseSelect);
    struct Row {
        int shown, maxCase, maxLevel;
        const char* strip;
        bool solved, canStart;
    };
    // With progress in case 1, case 0 is wholly solved and case 2 wholly locked, though a level is
    // still selected there. Case 2 has levels 0 to 4, so a furthest level of 5 means that it is
    // solved, and 99 in both places reads the same.
    for (const Row& row : {Row{0, 0, 0, "Oxxxx", false, true}, Row{1, 1, 4, "ccccO", false, true},
                           Row{0, 1, 0, "ccccC", true, true}, Row{2, 1, 1, "xXxxx", false, false},
                           Row{2, 2, 5, "ccccC", true, true}, Row{2, 99, 99, "ccccC", true, true}}) {
        SCOPED_TRACE(fmt::format("case {} at {}_{}", row.shown, row.maxCase, row.maxLevel));
        ShowCase(row.shown, row.maxCase, row.maxLevel);
        EXPECT_EQ(Strip(), row.strip);
        EXPECT_EQ(Find("CaseResultImage")->IsDisplayed(), row.solved);
        EXPECT_EQ(Find("CoveredImage")->IsDisplayed(), !row.solved);
        EXPECT_EQ(view->Root()->Find("ConfirmBtn")->IsEnabled(), row.canStart);
    }
}

TEST_F(CaseSelectViewTest, EveryPhotographInViewIsWholeAndClearOfTheArrows) {
    const auto holds = [](const Rect& outer, const Rect& inner) {
        return inner.X >= outer.X && inner.XMax() <= outer.XMax() && inner.Y >= outer.Y && inner.YMax() <= outer.YMax();
    };
    const auto overlaps = [](const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); };
    Open(ViewSlot::CaseSelect);
    ShowCase(0, 1, 0);
    const Rect window = Find(".strip__window")->WorldBound();
    // Case 0 is solved and opens with its last level selected, so the walk goes backwards.
    for (int level = 4; level >= 0; --level) {
        SCOPED_TRACE(fmt::format("level {} selected", level));
        StepSeconds(0.5);
        std::vector<Rect> inView;
        for (Element* item : Find("LevelsContainer")->Children()) {
            const Rect photo = item->Find("LevelItem")->WorldBound();
            // Photographs wholly outside the window do not count, but one that is partly inside
            // does, and then fails the check for being whole.
            if (overlaps(photo, window)) inView.push_back(photo);
            const Ref<Element> odds = item->Find(".level__odds");
            if (odds->Opacity() > 0 && overlaps(odds->WorldBound(), window)) inView.push_back(odds->WorldBound());
        }
        for (const Rect& shown : inView) EXPECT_TRUE(holds(window, shown));
        for (const char* name : {"LevelSelectPrevious", "LevelSelectNext"}) {
            const Ref<Element> arrow = Find(name);
            for (const Rect& shown : inView) EXPECT_FALSE(arrow->IsShown() && overlaps(arrow->WorldBound(), shown));
        }
        if (level > 0) Click("LevelSelectPrevious");
    }
    // Not all of them fit at once.
    EXPECT_EQ(Find("LevelPips")->Children().size(), 5);
}

TEST_F(CaseSelectViewTest, ALockedLevelSaysWhatOpensIt) {
    Open(ViewSlot::CaseSelect);
    const auto hint = [this](int level) {
        return Find(fmt::format("Level_{}", level))->Find<Label>("LockedHint")->Text();
    };
    ShowCase(0, 0, 1);
    EXPECT_EQ(hint(2), "Opens once \u201cA Star on the Door\u201d is solved");
    // The first level of a case has none before it and waits for the whole previous case; the
    // second waits for the first, by its title.
    ShowCase(1, 0, 1);
    EXPECT_EQ(hint(0), "Opens once the case before is closed");
    EXPECT_EQ(hint(1), "Opens once \u201cMoonfall\u201d is solved");
}

TEST_F(CaseSelectViewTest, ACaseWithoutLevelsCannotBeStarted) {
    view->LoadCase(
        0, Assets::From<CaseModel>(Data::Parse(R"({"title": "Case1/title", "briefing": "Case1/briefing"})", "")));
    Open(ViewSlot::CaseSelect);
    PressKey("enter");
    StepSeconds(1);
    EXPECT_FALSE(view->Root()->Find("ConfirmBtn")->IsEnabled());
    EXPECT_THAT(started, testing::IsEmpty());
}

TEST_F(CaseSelectViewTest, LeavesEvenBeforeItHasBegunToAppear) {
    ShowCase(0, 0, 0);
    UISystem::Instance()->OpenView(ViewSlot::CaseSelect);
    PressKey("escape");
    StepSeconds(1);
    EXPECT_FALSE(UISystem::Instance()->IsViewOpen(ViewSlot::CaseSelect));

    Open(ViewSlot::CaseSelect);
    PressKey("escape");
    StepSeconds(1);
    EXPECT_FALSE(UISystem::Instance()->IsViewOpen(ViewSlot::CaseSelect));
}

TEST_F(CaseSelectViewTest, TellsTheProgressLevelByLevelAndThenListensAgain) {
    PlayAndReturn(0, 1, 0, 3);
    // Each pair gives the wait and the strip after it: level 1 is stamped, level 2 opens and is
    // stamped, and level 3 is selected while still locked before it opens. Enter is pressed at
    // each stage and must start nothing.
    const std::pair<double, const char*> story[] = {{0.9, "cOxxx"}, {0.3, "cCxxx"}, {1.0, "ccOxx"},
                                                    {0.5, "ccCxx"}, {1.0, "cccXx"}, {0.4, "cccOx"}};
    for (const auto& [seconds, strip] : story) {
        PressKey("enter");
        // Two frames at 60 a second come off the wait to allow for the key press, so that the
        // stages keep their times.
        StepSeconds(seconds - 2 / 60.0);
        EXPECT_EQ(Strip(), strip);
    }
    StepSeconds(1.2);
    EXPECT_EQ(FocusedName(), "Level_3");
    PressKey("enter");
    StepSeconds(0.5);
    EXPECT_THAT(started, testing::ElementsAre("0_1", "0_3"));
}

TEST_F(CaseSelectViewTest, AFinishedCaseGivesWayToTheNext) {
    PlayAndReturn(0, 4, 1, 0);
    StepSeconds(1.5);
    EXPECT_EQ(Strip(), "ccccC");
    StepSeconds(1);
    EXPECT_EQ(Strip(), "Oxxxx");
    EXPECT_TRUE(Find("CaseTitle_1")->HasClass("selected"));
}

TEST_F(CaseSelectViewTest, APressWhileTheProgressIsToldNeitherStartsNorAsks) {
    PlayAndReturn(0, 4, 1, 0);
    // Before the solved level is stamped, and after; the strip moves on to the next case at about 2 s.
    for (const double seconds : {0.5, 1.3}) {
        // With the 0.1 s below, the second click comes at about 1.9 s, just before the strip moves
        // on.
        StepSeconds(seconds);
        Click("ConfirmBtn");
        StepSeconds(0.1);
        EXPECT_TRUE(Find("RepeatCaseConfirmation")->HasClass("hidden"));
    }
    StepSeconds(2);
    EXPECT_EQ(Strip(), "Oxxxx");
    EXPECT_THAT(started, testing::ElementsAre("0_4"));
    Click("ConfirmBtn");
    StepSeconds(0.5);
    EXPECT_THAT(started, testing::ElementsAre("0_4", "1_0"));
}

TEST_F(CaseSelectViewTest, TheLastCaseRevealsItsPictureAndLeavesOtherCasesCovered) {
    // Level 5 lies past the last one, so the case is solved. Its cover ends at opacity 0, and
    // loading another case has to bring that back to 1.
    PlayAndReturn(2, 4, 2, 5);
    StepSeconds(3);
    EXPECT_TRUE(Find("CaseResultImage")->IsShown());
    EXPECT_EQ(Find("CoveredImage")->Opacity(), 0);
    ShowCase(0, 0, 0);
    EXPECT_EQ(Find("CoveredImage")->Opacity(), 1);
}

TEST_F(CaseSelectViewTest, BrowsingAwayDuringTheProgressUnlocksNothingInTheOtherCase) {
    PlayAndReturn(0, 0, 0, 2);
    StepSeconds(0.6);
    Click("CaseTitle_1");
    StepSeconds(5);
    // The selection sits at MaxLevel, here 2, even in a locked case, but no level in it may open.
    EXPECT_EQ(Strip(), "xxXxx");
    PressKey("escape");
    StepSeconds(0.5);
    EXPECT_FALSE(view->IsOpen());
}

} // namespace
