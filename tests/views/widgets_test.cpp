/*
 * Tests single widgets of the interface: a dialog, a typewriter label, tooltips, a wiggling title,
 * the touch ripple, the feedback button, toasts and the notice for a page that does not open. Most
 * of them change over time, so the tests step frames or seconds and look just before and just
 * after a change is due. Dialog and typewriter have fixtures of their own, which count callbacks
 * to show that each answer or completion comes once. The others build what they need in the test,
 * partly from shipped scenes.
 */
#include "engine/core/clock.h"
#include "engine/localization/localization.h"
#include "game/controls/input_manager.h"
#include "game/platform/web_service.h"
#include "game/views/base_modal.h"
#include "game/views/label_wiggle_effect_manipulator.h"
#include "game/views/notification_system.h"
#include "game/views/tooltip_view.h"
#include "game/views/type_writer.h"
#include "support/interface_test.h"

using enum PointerSample::Kind;

namespace {

class Modal : public InterfaceTest, public Tracked {
protected:
    // "closed" has no rule here, like a dialog that is still fading out.
    Ref<Element> root = Show(R"(<Element name="Dialog" class="closed" style="height: 100px"/><Button name="Behind"/>)",
                             "Button { height: 100px }");
    int confirmations = 0;
    // Declared after the document, because the dialog has to be found in it.
    BaseModal modal{Find("Dialog"), [this] { ++confirmations; }, {}};
};

TEST_F(Modal, HoldsTheFocusUntilItIsAnswered) {
    // The key that answers the dialog must not also reach the view around it.
    root->On<NavigationSubmitEvent>().Add(this, [] { ADD_FAILURE() << "the submit went on to the view"; });
    const Task<> shown = modal.Show();
    EXPECT_TRUE(modal.IsOpen());
    // The dialog takes the focus only in the next frame. Until then nothing has it, so the key
    // press that opened a dialog could not go to a button behind it.
    EXPECT_EQ(FocusedName(), "");
    Step();
    EXPECT_TRUE(shown.HasSucceeded());

    PressKey("downArrow");
    Click("Behind");
    // Neither moving on nor clicking another button takes the focus away.
    EXPECT_EQ(FocusedName(), "Dialog");

    // Only the press is reported, with a single frame after it, because JustClosed holds for just
    // that frame.
    Devices::ReportKey("enter", true);
    Step();
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(FocusedName(), "");
    EXPECT_TRUE(!modal.IsOpen() && modal.JustClosed());
    Step();
    EXPECT_FALSE(modal.JustClosed());

    modal.Show();
    Step();
    PressKey("escape");
    EXPECT_FALSE(modal.IsOpen());
    // Escape closes the dialog without confirming, so the count stays at 1.
    EXPECT_EQ(confirmations, 1);
}

TEST_F(Modal, AnsweredByAButtonItCannotBeAnsweredAgain) {
    // Confirmed in the frame it was shown, before it has the focus, and confirmed a frame later.
    for (const int framesOpen : {0, 1}) {
        confirmations = 0;
        modal.Show();
        Step(framesOpen);
        modal.OnConfirm();
        Step();
        // The dialog has been answered by now, so enter must not confirm a second time.
        PressKey("enter");
        EXPECT_EQ(confirmations, 1);
    }
}

class Typing : public InterfaceTest {
protected:
    // The writer below is built with this label, so the order of the two matters.
    Ref<Label> label = Show("<Label/>")->Find<Label>();
    TypeWriter writer{Scene::FindFirst<UiDocument>(), label, 0.1f};
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };
};

TEST(TypeWriterText, KeepsCharactersAndTagsWhole) {
    // The hidden rest stays in the text, fully transparent. A hidden stretch is closed before each
    // tag and opened again after it, so that colours nest properly. Limits count characters, not
    // bytes: "ñ" is one. In "1<2" the "<" starts no tag and is counted, so a limit of 2 shows
    // "1<".
    const std::tuple<std::string, int, std::string> cases[] = {
        {"abc", 3, "abc"},
        {"ñé", 1, "ñ<color=#00000000>é</color>"},
        {"a<color=#ff0000>bc</color>d", 2,
         "a<color=#ff0000>b<color=#00000000>c</color></color><color=#00000000>d</color>"},
        {"1<2 <b>x</b>", 2, "1<<color=#00000000>2 </color><b><color=#00000000>x</color></b>"},
    };
    for (const auto& [text, visible, built] : cases) {
        EXPECT_EQ(TypeWriter::BuildTextWithVisibleLimit(text, visible), built);
    }
}

TEST_F(Typing, TakesOneStepOfGameTimeForEachCharacter) {
    writer.Start("a<b>b</b>c", count);
    // The first character shows at once, without waiting for a step.
    EXPECT_EQ(label->Text(), TypeWriter::BuildTextWithVisibleLimit("a<b>b</b>c", 1));
    Time::SetScale(0);
    // A second of frames with game time stopped must not type anything.
    Step(60);
    Time::SetScale(1);
    // Three characters at 0.1 seconds take 18 frames, six for each. After 17 the text is complete,
    // but the last character's step is not over, so completion comes with the next frame.
    Step(17);
    EXPECT_EQ(label->Text(), "a<b>b</b>c");
    EXPECT_EQ(completions, 0);
    Step();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(writer.IsTyping());

    writer.Start("", count);
    // An empty text has no step to wait for and completes within Start.
    EXPECT_EQ(completions, 2);
}

TEST_F(Typing, OnlyTheLastStartCompletesAndOnlyOnce) {
    writer.ScheduleDelayedStart("first", 0.2f, count);
    writer.ScheduleDelayedStart("second", 0.3f, count);
    // Nothing is being typed yet, so this must neither start nor cancel the waiting text.
    writer.Skip();
    StepSeconds(0.25);
    // The first start was due at 0.2 seconds; the second call has replaced it.
    EXPECT_EQ(label->Text(), "");

    StepSeconds(0.1);
    writer.Skip();
    EXPECT_EQ(label->Text(), "second");
    StepSeconds(1);
    // Skip has already completed the text, and the time that follows must not complete it again.
    EXPECT_EQ(completions, 1);
}

using Widgets = InterfaceTest;

TEST_F(Widgets, ATooltipIsPlacedOverItsAnchorsWithinItsParent) {
    const Ref<Element> root =
        Show(R"(<Element style="left: 30px; top: 20px"><Element name="Tip" style="position: absolute">
        <Label name="Title"/><Label name="Body"/></Element></Element>
        <Element name="Row" style="top: 300px; height: 50px"><Element name="Icon" style="width: 100px"/></Element>)");
    TooltipView tooltip(*root, "Tip", "Title", "Body");
    EXPECT_FALSE(tooltip.IsVisible());

    tooltip.Show("body", {5, 5});
    // Shown without a title, the tooltip hides that label instead of leaving it blank.
    EXPECT_FALSE(Find("Title")->IsDisplayed());
    tooltip.ShowAnchored("title", "body", *Find("Row"), Find("Icon"));
    Step();
    EXPECT_TRUE(tooltip.IsVisible() && Find("Title")->IsDisplayed());
    // x is the middle of the icon, 100 / 2, and y the top of the row. The tooltip's parent is
    // itself shifted by 30 and 20, which has to be taken off when the tooltip is placed in it.
    EXPECT_EQ(Find("Tip")->WorldBound().Min(), Vec2(50, 300));
}

TEST_F(Widgets, ATitleWigglesUnderThePointerAndComesToRest) {
    const Ref<Element> title = Show(R"(<Label style="width: 200px; height: 100px"/>)")->Find<Label>();
    title->AddManipulator<LabelWiggleEffectManipulator>(title);
    Point(Move, {100, 50});
    StepSeconds(0.74);
    EXPECT_NEAR(title->Rotation(), -3, 0.2);
    Point(Move, {900, 50});
    StepSeconds(0.2);
    // Exactly 0 is expected, not nearly: the title must not be left slightly turned.
    EXPECT_EQ(title->Rotation(), 0);
}

TEST_F(Widgets, EachPressRestartsTheRippleUnderThePointer) {
    Instantiate(
        R"({"children": [{"template": "scenes/main/controls.json"}, {"template": "scenes/main/touch_effect.json"}]})");
    Step();
    InputManager::Instance()->RequestInput(CurrentActionMap::UI);
    Step(2);
    for (const Vec2 point : {Vec2(300, 200), Vec2(900, 700)}) {
        Point(Down, point);
        EXPECT_LT(Distance(CenterOf("Ripple"), point), 0.01f);
        EXPECT_GT(Find("Ripple")->Opacity(), 0.9f);
        // The ripple lies under the pointer but must not be what the pointer hits. Screen y runs
        // upwards here, hence 1080 - y.
        EXPECT_EQ(UiInput::ElementAt({point.x, 1080 - point.y}), nullptr);
        StepSeconds(0.1);
        Point(Up, point);
        EXPECT_LT(Find("Ripple")->Opacity(), 0.6f);
    }
    StepSeconds(0.3);
    EXPECT_EQ(Find("Ripple")->Opacity(), 0);

    Point(Down, {300, 200});
    Tweens::KillAll();
    EXPECT_EQ(Find("Ripple")->Opacity(), 0) << "a ripple that is cut short must not stay";
}

TEST_F(Widgets, TheFeedbackButtonOpensItsPageOnceAndTheDisablerHides) {
    WriteContent("feedback.xml", R"(<Document><Button name="FeedbackBtn" style="height: 50px"/></Document>)");
    Show(R"(<Element name="Extra"/>)", "", R"("UIElementDisabler": {"document": ".", "query": "Extra"},
        "FeedbackButton": {"template": "feedback.xml", "targetDocument": ".", "appUrl": "https://example.org"})");
    // Switched off and on again, the button must still open its page only once for a click.
    Scene::Find("Document1")->SetActive(false);
    Scene::Find("Document1")->SetActive(true);
    Step();

    Click("FeedbackBtn");
    EXPECT_THAT(host.OpenedUrls, testing::ElementsAre("https://example.org"));
    EXPECT_FALSE(Find("Extra")->IsDisplayed());
}

TEST_F(Widgets, ALaterToastTakesOverTheTimeOfTheOneShowing) {
    Instantiate(R"({"template": "scenes/main/notifications.json"})");
    const Ref<Element> box = Find("Notification");
    NotificationSystem::Instance()->ShowNotification({"MainStrings", "gameplay.clue_notification"});
    StepSeconds(1.5);
    NotificationSystem::Instance()->TestNotification();
    // 1.9 seconds after the first toast the box is still there, with the later text. At 2.4 it is
    // gone, though the later toast has had only 0.9 seconds: it does not start the time again.
    StepSeconds(0.4);
    EXPECT_TRUE(box->IsShown());
    EXPECT_EQ(box->Find<Label>()->Text(), LocalizedString("MainStrings", "gameplay.hint_notification").Text());
    EXPECT_EQ(UiInput::ElementAt(box->GetPanel()->PanelToScreen(box->WorldBound().Center())), nullptr);

    StepSeconds(0.5);
    EXPECT_FALSE(box->IsShown());
}

TEST_F(Widgets, APageThatDoesNotOpenLeavesItsAddressInSightForAWhileAndOnTheClipboard) {
    Instantiate(R"({"template": "scenes/main/page_address.json"})");
    const Ref<Element> notice = Find("PageAddress");
    BrowserWebService::OpenInBrowser("https://example.org/codes");
    Step();
    EXPECT_FALSE(notice->IsShown()) << "that page opened";

    host.CanOpenUrls = false;
    // The angle brackets and the ampersand show that the label gives the address as it is, without
    // reading tags into it.
    const std::string address = "https://example.org/codes?from=<game>&lang=es";
    BrowserWebService::OpenInBrowser(address);
    Step();
    EXPECT_TRUE(notice->IsShown());
    EXPECT_EQ(Find<Label>("PageAddressLabel")->Text(), address);
    EXPECT_EQ(host.ClipboardText, address);
    // Still there after 14.5 seconds and gone after 15.5.
    StepSeconds(14.5);
    EXPECT_TRUE(notice->IsShown());
    StepSeconds(1);
    EXPECT_FALSE(notice->IsShown());
}

} // namespace
