/*
 * Checks the stack of views that UISystem keeps, and how a view fits its document to screen, notch
 * and interface size. Stack tests give four slots a view that writes each opening and closing into
 * a shared list; they then compare that list with what UISystem says is open or active. Reading
 * the list empties it, so every check sees only the calls since the last one. Scaling tests work
 * on a single view without a UISystem of their own.
 */
#include "engine/scene/component_registry.h"
#include "game/saving/save_manager.h"
#include "game/views/ui_system.h"
#include "support/interface_test.h"
#include "support/start_save_manager.h"

using testing::ElementsAre;

namespace {

// Shared by all recording views, so that the order of calls between different views can be seen.
std::vector<std::string> calls;

class RecordingView : public BaseView {
public:
    void OpenView() override {
        // The base acts first, so any call it sets off in another view would be recorded before
        // this one.
        BaseView::OpenView();
        calls.push_back("open " + Object().Name);
    }
    void CloseView() override {
        BaseView::CloseView();
        calls.push_back("close " + Object().Name);
    }
};
REGISTER_COMPONENT(RecordingView);

class ViewStack : public InterfaceTest {
protected:
    ViewStack() {
        std::string entries;
        for (const auto& [slot, mode] :
             {std::pair("MainMenu", "Main"), {"Options", "Normal"}, {"Gameplay", "Normal"}, {"Pause", "Modal"}}) {
            Show(fmt::format(R"(<Button name="{0}Btn" class="scalable-btn"/>)", slot), "", R"("RecordingView": {})");
            // The document just shown is the last one found. It takes the slot's name, which the
            // view data refers to and which the recorded calls carry.
            Scene::FindAll<UiDocument>().back()->Object().Name = slot;
            entries += fmt::format(R"({{"view": "{0}", "viewSlot": "{0}", "viewMode": "{1}"}},)", slot, mode);
        }
        // Each entry above ends in a comma, so the Credits entry also closes the list. It has a
        // slot but no view, for the test of a view that cannot be opened.
        Instantiate(R"({"components": {"UISystem": {"viewData": [)" + entries + R"({"viewSlot": "Credits"}]}}})");
        ui = UISystem::Instance();
        // Drops whatever setting up has recorded, so that tests begin with an empty list.
        calls.clear();
    }
    static std::vector<std::string> Calls() { return std::exchange(calls, {}); }

    Ref<UISystem> ui;
};

TEST_F(ViewStack, ANormalViewClosesTheOneBeneathUntilItIsClosedItself) {
    ui->OpenView(ViewSlot::Options);
    // Opening the view that is already on top calls it again but does not stack it twice: the
    // single CloseView below goes straight back to MainMenu.
    ui->OpenView(ViewSlot::Options);
    ui->OpenView(ViewSlot::Credits);
    // Credits has an entry without a view and SecretFiles has no entry at all; neither may close
    // Options or record a call.
    ui->OpenAsModal(ViewSlot::SecretFiles);
    EXPECT_THAT(Calls(), ElementsAre("close MainMenu", "open Options", "open Options"));
    EXPECT_FALSE(ui->IsViewActive(ViewSlot::MainMenu));
    EXPECT_FALSE(ui->IsViewActive(ViewSlot::Credits));

    ui->CloseView();
    EXPECT_THAT(Calls(), ElementsAre("close Options", "open MainMenu"));
    EXPECT_TRUE(ui->IsViewOpen(ViewSlot::MainMenu));
}

TEST_F(ViewStack, OnlyOpenAsModalKeepsTheFocusFromTheViewBeneath) {
    ui->OpenView(ViewSlot::Gameplay);
    Find("GameplayBtn")->Focus();
    ui->OpenView(ViewSlot::Pause);
    // Pause is modal by its view mode, but opened this way it leaves the focus where it was.
    EXPECT_EQ(FocusedName(), "GameplayBtn");
    ui->CloseView();

    ui->OpenAsModal(ViewSlot::Pause);
    // Asking for the focus beneath the modal has no effect, and nothing is focused. The view
    // beneath stays active though it no longer counts as open.
    Find("GameplayBtn")->Focus();
    EXPECT_EQ(FocusedName(), "");
    EXPECT_TRUE(ui->IsViewActive(ViewSlot::Gameplay));
    EXPECT_FALSE(ui->IsViewOpen(ViewSlot::Gameplay));

    ui->CloseView();
    // Closing the modal has to give the buttons beneath their focus back.
    EXPECT_TRUE(Find("GameplayBtn")->IsFocusable());
}

TEST_F(ViewStack, AMainViewOpensAtOnceAndClearsTheStackAFrameLater) {
    ui->OpenView(ViewSlot::Gameplay);
    ui->OpenAsModal(ViewSlot::Pause);
    // Read only to discard the calls made so far.
    Calls();

    ui->OpenView(ViewSlot::MainMenu);
    EXPECT_THAT(Calls(), ElementsAre("open MainMenu"));
    // For the rest of this frame the old views are still open alongside the new one. The next
    // frame closes them from the top down.
    EXPECT_TRUE(ui->IsViewOpen(ViewSlot::Pause));
    Step();
    EXPECT_THAT(Calls(), ElementsAre("close Pause", "close Gameplay"));
    EXPECT_TRUE(ui->IsViewOpen(ViewSlot::MainMenu));
    // Gameplay was closed while a modal held it back, and even so its button must not stay
    // unfocusable.
    EXPECT_TRUE(Find("GameplayBtn")->IsFocusable());
}

TEST_F(ViewStack, EveryHostCarriesTheInterfaceSizeFromTheStart) {
    Step();
    // No save manager has been started here, so the size class cannot depend on one.
    EXPECT_THAT(Find("PauseBtn")->GetPanel()->Classes(), ElementsAre("scalable-font-large"));
}

TEST_F(ViewStack, AnInterfaceSizeIsStoredAndReachesEveryViewAndHost) {
    StartSaveManager(engine);
    // Two changes in a row show that the second replaces the first: the exact class lists below
    // leave no room for one left over.
    ui->SetUiSmall();
    ui->SetUiLarge();

    EXPECT_EQ(SaveManager::Instance()->Settings().ButtonScale, 2);
    EXPECT_THAT(Find("PauseBtn")->Classes(), ElementsAre("scalable-btn-xlarge"));
    EXPECT_THAT(Find("PauseBtn")->GetPanel()->Classes(), ElementsAre("scalable-font-xlarge"));
    // Two changes, each reaching the hosts of four documents, make eight lines.
    EXPECT_EQ(TestLog::Take("UI Scale - Applying font scale to host: "), 8);
}

using ViewScaling = InterfaceTest;

TEST_F(ViewScaling, SizeClassesAndPanelSettingsFollowTheScreen) {
    const Ref<Element> root = Show("", ".closed { display: none }",
                                   R"("RecordingView": {"matchWidthPanelSettings": "ui/panels.json#match_width"})");
    const struct {
        glm::ivec2 Size;
        std::string WidthClass, HeightClass;
        // The smaller of width / 1920 and height / 1080: for 2400 by 1080 these are 1.25 and 1, so
        // 1.
        float PixelsPerPoint;
    } cases[] = {{{1280, 720}, "width-sm", "height-sm", 720 / 1080.0f},
                 {{2560, 1440}, "width-lg", "height-lg", 1440 / 1080.0f},
                 {{1281, 801}, "width-md", "height-md", 1281 / 1920.0f},
                 {{1920, 1200}, "width-md", "height-lg", 1},
                 {{2400, 1080}, "width-lg", "height-md", 1}};
    for (const auto& screen : cases) {
        host.Size = screen.Size;
        Step();
        // The view is never opened and so keeps "closed". Beside it there may be one width and one
        // height class, with none left from the screen before.
        EXPECT_THAT(root->Classes(), testing::UnorderedElementsAre("closed", screen.WidthClass, screen.HeightClass));
        EXPECT_FLOAT_EQ(root->GetPanel()->PixelsPerPoint(), screen.PixelsPerPoint) << screen.Size.x;
    }
}

TEST_F(ViewScaling, SafeAreaInsetsAreAppliedOnceHoweverOftenTheScreenChanges) {
    host.Size = {2400, 1080};
    host.Notch = {80, 10, 0, 30};
    Show(R"(<Element name="UnsafeFullScreenArea"/><Element name="SafeAreaBottom"/><Element name="SafeAreaTop"/>
            <Element class="safe-area-side"/><Element class="bug-report__button"/>)",
         ".bug-report__button { padding-left: 20px }", R"("RecordingView": {})");
    EXPECT_EQ(Find("UnsafeFullScreenArea")->ResolvedLength(Style::MarginRight), -80);
    EXPECT_EQ(Find("SafeAreaBottom")->ResolvedLength(Style::Height), 30);
    EXPECT_EQ(Find("SafeAreaTop")->ResolvedLength(Style::Height), 10);
    // The sheet's own 20 plus the notch's 80.
    EXPECT_EQ(Find(".bug-report__button")->ResolvedLength(Style::PaddingLeft), 100);

    host.Size = {4800, 2160};
    Step();
    // Twice the screen size puts two pixels in a point, so the notch of 80 is now 40 points. The
    // padding is again counted from the sheet's 20, giving 60; adding to the 100 set before would
    // give 140.
    EXPECT_EQ(Find(".safe-area-side")->ResolvedLength(Style::Width), 40);
    EXPECT_EQ(Find(".bug-report__button")->ResolvedLength(Style::PaddingLeft), 60);
}

TEST_F(ViewScaling, FontsAreAlwaysScaledFromTheirBase) {
    Show(R"(<Element class="scalable-font"><Label name="Inner" class="scalable-font"/></Element>)",
         "Element.scalable-font { font-size: 20px }", R"("RecordingView": {})");
    const Ref<Element> label = Find("Inner");
    // The label inherits 20 from a parent that is scaled too. It gets 20 * 1.25 = 25; scaling the
    // parent's scaled size once more would give 31.25.
    EXPECT_EQ(label->ResolvedLength(Style::FontSize), 25);

    // Size 2 comes round twice and gives 28 both times, so no change builds on the one before.
    for (const auto& [index, size] : {std::pair(2, 28), {0, 22}, {2, 28}}) {
        Scene::FindFirst<BaseView>()->SetupUiScale(index);
        EXPECT_EQ(label->ResolvedLength(Style::FontSize), size);
        EXPECT_THAT(label->Classes(), ElementsAre(BaseView::FONT_SCALE_CLASSES[index]));
    }
}

} // namespace
