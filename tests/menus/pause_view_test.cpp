/*
 * Drives the pause menu with simulated presses, clicks and time steps, and checks when it resumes
 * the game, where the focus lands and which window on top of it takes a press. The fixture loads
 * the scene and counts OnResume in resumes, so a press that another window swallowed shows as a
 * count that stays put. Opening the view is left to each test.
 */
#include "game/menus/pause_view.h"

#include "game/menus/bug_report_system.h"
#include "game/menus/bug_report_view.h"
#include "game/platform/web_service.h"
#include "support/options_scene.h"

namespace {

class PauseViewTest : public OptionsScene {
protected:
    PauseViewTest() {
        Load({"OptionsWiring", "SoundSystem", "ScreenSystem", "LocalizationSystem"});
        pause = The<PauseView>();
        pause->OnResume.Add(pause.Get(), [this] { ++resumes; });
    }

    static bool IsShown(std::string_view name) { return The<BugReportView>()->Root()->Find(name)->IsShown(); }

    Ref<PauseView> pause;
    int resumes = 0;
};

TEST_F(PauseViewTest, ResumesOncePerPressAndOnlyWhenArmed) {
    UISystem::Instance()->OpenAsModal(ViewSlot::Pause);
    StepSeconds(0.3);
    Press("start");
    // About 0.3 s after opening, start is still ignored; at 0.7 s it counts. The buttonEast that
    // follows meets a closed view and must not resume a second time.
    EXPECT_EQ(resumes, 0);

    StepSeconds(0.4);
    Press("start");
    Press("buttonEast");
    EXPECT_EQ(resumes, 1);
    EXPECT_FALSE(pause->IsOpen());
}

TEST_F(PauseViewTest, ClosedAtOnceItLeavesNoReportButtonOverTheLevel) {
    UISystem::Instance()->OpenAsModal(ViewSlot::Pause);
    UISystem::Instance()->CloseView();
    // Opening and closing fall in the same frame, so this second lets anything the opening had
    // scheduled run before the press.
    StepSeconds(1);
    Press("buttonNorth");
    EXPECT_FALSE(IsShown("ReportBugBtn"));
    EXPECT_FALSE(BugReportSystem::Instance()->TryHandleBack());
}

TEST_F(PauseViewTest, PickingUpAGamepadLeavesTheFocusInTheExitConfirmation) {
    Open(ViewSlot::Pause);
    pause->Root()->Find("QuitButton")->Send<ClickEvent>();
    InputManager::Instance()->OnInputChanged(true);
    EXPECT_EQ(FocusedName(), "CancelBtn");
}

TEST_F(PauseViewTest, TakesNoPressFromUnderTheExitConfirmation) {
    Open(ViewSlot::Pause);
    pause->Root()->Find("QuitButton")->Send<ClickEvent>();
    // Sent straight to the button, past the focus, so the view itself has to refuse it while the
    // confirmation is up.
    pause->Root()->Find("ResumeButton")->Send<NavigationSubmitEvent>();
    EXPECT_TRUE(pause->IsOpen());
}

TEST_F(PauseViewTest, WithoutAWebServiceTheCodeWindowOpensAndTakesOneBackPress) {
    Open(ViewSlot::Pause);
    for (const char* button : {"buttonEast", "buttonSouth", "start"}) {
        SCOPED_TRACE(button);
        Press("buttonNorth");
        EXPECT_TRUE(IsShown("BugReportCode"));
        Press(button);
        EXPECT_FALSE(IsShown("BugReportCode"));
        // On the bare pause menu start and buttonEast resume, so a zero here proves that the code
        // window used up the press.
        EXPECT_EQ(resumes, 0);
        EXPECT_EQ(FocusedName(), "ResumeButton");
    }
    Press("buttonEast");
    EXPECT_EQ(resumes, 1);
    EXPECT_THAT(host.OpenedUrls, testing::IsEmpty());
}

TEST_F(PauseViewTest, TheWebConfirmationTakesBackPressesAndOpensTheFormOnce) {
    BugReportSystem::RegisterWebService(std::make_shared<BrowserWebService>());
    Open(ViewSlot::Pause);
    // A second opening and a second buttonNorth must not double anything: ElementsAre below fails
    // if two addresses are opened.
    Open(ViewSlot::Pause);
    Press("buttonNorth");
    Press("buttonNorth");
    Press("start");
    EXPECT_TRUE(IsShown("WebBugReportPopup"));

    Press("buttonSouth");
    EXPECT_THAT(host.OpenedUrls, testing::ElementsAre(testing::HasSubstr("bug_report")));
    EXPECT_FALSE(IsShown("WebBugReportPopup"));
    EXPECT_EQ(resumes, 0);
    EXPECT_EQ(FocusedName(), "ResumeButton");
}

} // namespace
