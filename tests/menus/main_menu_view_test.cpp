/*
 * Checks the main menu's secret, its focus while it enters and the odds of the code name. The
 * secret needs both the FromSecretFiles flag and a completed level, and one showing uses the flag
 * up.
 */
#include "game/menus/main_menu_view.h"

#include "engine/core/random.h"
#include "menus_scene.h"

namespace {

using MainMenuViewTest = MenusScene;

TEST_F(MainMenuViewTest, ShowsItsSecretOnceAfterTheSecretFilesAndOnlyToWhoHasSolvedALevel) {
    LoadMenus();
    const auto reopen = [this](bool fromSecretFiles) {
        if (fromSecretFiles) MainMenuView::FromSecretFiles = true;
        Open(ViewSlot::MainMenu);
        return Find("Constellation")->IsShown();
    };
    EXPECT_FALSE(reopen(true));
    User().CompletedLevels = {"0_0"};
    EXPECT_TRUE(reopen(true));
    EXPECT_FALSE(reopen(false));
}

TEST_F(MainMenuViewTest, TheEntranceDoesNotTakeTheFocusFromTheQuitQuestion) {
    LoadMenus();
    UISystem::Instance()->OpenView(ViewSlot::MainMenu);
    // Five frames in, the entrance is still running when the question opens.
    Step(5);
    PressKey("escape");
    StepSeconds(1);
    EXPECT_EQ(FocusedName(), "CancelBtn");
}

TEST_F(MainMenuViewTest, OneVersionTextInTenHasTheCodeName) {
    // A fixed seed makes the count repeatable.
    Random::Seed(1);
    int withCodeName = 0;
    for (int i = 0; i < 1000; ++i) withCodeName += MainMenuView::GetGameVersion().ends_with(" - VOLTERMANE");
    EXPECT_NEAR(withCodeName, 100, 30);
}

} // namespace
