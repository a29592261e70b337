/*
 * With no web service registered, follows the info popup's link to the code window and closes it
 * with each of two gamepad buttons, checking that the dialogs end once per close.
 */
#include "game/platform/web_service.h"
#include "game/secret_files/secret_files_dialogs.h"
#include "hud/cards_fixture.h"

namespace {

using CodeWindow = CardsTest;

TEST_F(CodeWindow, StandsInForTheBrowserAndGivesTheInputBackOnce) {
    WebServiceProvider::Register(nullptr);
    const Ref<SceneObject> screen = Instantiate(R"({"components": {"UiDocument":
        {"source": "ui/secret_files.xml", "panelSettings": "ui/panels.json#default", "sortingOrder": 90}}})");
    Element& root = *screen->Get<UiDocument>()->Root();
    SecretFilesDialogs dialogs(root);
    const int& finished = Count(dialogs.OnFinished);

    for (int closed = 0; const char* button : {"buttonSouth", "buttonEast"}) {
        dialogs.OpenInfo();
        StepSeconds(0.5);
        ClickOn(root.Find("InfoPopupLink"));
        StepSeconds(0.5);
        EXPECT_TRUE(root.Find("SecretFilesCodeBack")->IsShown());
        EXPECT_FALSE(root.Find("RedirectPopup")->IsShown());
        EXPECT_EQ(finished, closed);

        // `closed` trails the closes made so far, so a close that raised OnFinished twice would
        // fail at the count below it.
        PressButton(button);
        EXPECT_FALSE(dialogs.IsOpen()) << button;
        EXPECT_EQ(finished, ++closed);
    }
}

} // namespace
