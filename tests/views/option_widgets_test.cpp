/*
 * Drives the widgets of an options screen with keys, pointer and wheel, and checks what they show,
 * notify and focus. Each test lays out a small document whose sizes are chosen so that the
 * expected positions can be worked out by hand. The slider and selector tests collect callbacks in
 * one list of numbers, while the viewport tests share a fixture with a fixed layout and read how
 * far its content has moved.
 */
#include "game/views/custom_slider.h"
#include "game/views/focus_loop_navigation.h"
#include "game/views/scrollable_viewport.h"
#include "game/views/step_selector.h"
#include "support/interface_test.h"

using testing::ElementsAre;
using enum PointerSample::Kind;

namespace {

class OptionWidgets : public InterfaceTest, public Tracked {
protected:
    std::vector<float> notified;
};

TEST_F(OptionWidgets, ASliderStepsByTenAndKeepsTheFocus) {
    Show(R"(<Element name="Row" style="flex-direction: row"><Slider name="Volume" value="95" style="width: 440px"/>
            <Button style="width: 50px"/></Element>)",
         "", R"("CustomSlider": {"document": ".", "query": "Volume"})");
    Scene::FindFirst<CustomSlider>()->onValueChanged.Add(this, [this](float value) { notified.push_back(value); });
    // At 95 the track is 400 wide and at 90 it is 380, so one unit is worth 4 pixels.
    EXPECT_EQ(Find(".slider__track")->Layout().Width, 400);

    Find("Volume")->Focus();
    for (const char* key : {"rightArrow", "rightArrow", "leftArrow"}) PressKey(key);
    // From 95 the first step stops at the limit of 100, the second changes nothing and so notifies
    // nobody, and the step back gives 90.
    EXPECT_THAT(notified, ElementsAre(100, 90));
    EXPECT_EQ(Find(".slider__track")->Layout().Width, 380);
    EXPECT_TRUE(Find("Row")->HasClass("focused"));
}

TEST_F(OptionWidgets, ASelectorWrapsAndNeverReadsOutsideItsOptions) {
    Show(R"(<Element name="Row"><Element><Element name="Size" focusable="true">
            <Button name="Previous"/><Label name="Value"/><Button name="Next"/></Element></Element></Element>)",
         "Button { height: 50px }", R"("StepSelector": {"document": ".", "query": "Size"})");
    const Ref<StepSelector> selector = Scene::FindFirst<StepSelector>();
    const Ref<Label> shown = Find<Label>("Value");
    selector->onSelect.Add(this, [this](int index) { notified.push_back(index); });

    // There are no options yet: both calls must leave the label empty and notify nobody, as the
    // list checked further down shows.
    selector->Next();
    selector->SetCurrentValue(0, true);
    EXPECT_EQ(shown->Text(), "");
    // An index of -1 falls back to the first option, again without a notification.
    selector->SetRawData({"a", "b", "c"}, -1);
    EXPECT_EQ(shown->Text(), "a");

    Click("Previous");
    EXPECT_TRUE(Find("Row")->HasClass("focused"));
    for (const char* key : {"rightArrow", "rightArrow", "enter"}) PressKey(key);
    // Previous wraps from 0 to 2, the two right arrows go on to 0 and 1, and enter steps back to
    // 0.
    EXPECT_THAT(notified, ElementsAre(2, 0, 1, 0));

    const LocalizedString option("MainStrings", "gameplay.clue_notification");
    selector->SetData({option, option}, 1);
    // The raw texts are still there and win over the localized options, so index 1 reads "b". Only
    // once the raw list is emptied does the localized text show.
    EXPECT_EQ(shown->Text(), "b");
    selector->SetRawData({}, 1);
    EXPECT_EQ(shown->Text(), option.Text());
}

TEST_F(OptionWidgets, TheFocusLoopsOverTheUsableRows) {
    Show(
        R"(<Element name="Rows"><Element><Button name="A"/><Button/></Element><Element enabled="false"><Button/></Element>
            <Element><Label/></Element><Element><Element><Button name="B"/></Element></Element></Element>
            <Button name="Outside"/>)",
        "Button { height: 50px }");
    FocusLoopNavigation loop(Find("Rows"));
    Find("A")->Focus();
    // The disabled row and the row with only a label are passed over, which leaves A and B. Down
    // from B and up from A both wrap round.
    for (const auto& [key, name] : {std::pair("downArrow", "B"), {"downArrow", "A"}, {"upArrow", "B"}}) {
        PressKey(key);
        EXPECT_EQ(FocusedName(), name);
    }
    loop.Dispose();
    // With the loop disposed of, the same key leaves the rows from B.
    PressKey("downArrow");
    EXPECT_EQ(FocusedName(), "Outside");
}

/// Content 1000 high in a viewport of 400.
class Viewport : public InterfaceTest {
protected:
    // Runs after the members below are built, so the document and the viewport already exist.
    Viewport() { viewport.ResetAndUpdateBounds(); }
    // Content scrolled down is moved up, hence the sign.
    float Offset() { return -Find("Content")->Translate().y; }

    // Must stay declared before the viewport, whose initializer finds its elements in this
    // document.
    Ref<Element> root = Show(R"(<Element name="Viewport"><Element name="Content">
        <Element><Button name="First"/></Element><Element/><Element><Button name="Middle"/></Element>
        <Element><Button name="Last"/></Element></Element></Element>
        <Element name="Bar" style="height: 100px"><Element name="Thumb"/></Element><Label name="Hint"/>)",
                             R"(#Viewport { height: 400px; overflow: hidden } #Content { flex-shrink: 0 }
        #Content > Element { height: 250px; padding: 20px } Button { width: 50px; height: 50px })");
    ScrollableViewport viewport{{.Viewport = Find("Viewport"),
                                 .Content = Find("Content"),
                                 .ScrollIndicator = Find("Bar"),
                                 .ScrollIndicatorThumb = Find("Thumb"),
                                 .ScrollHint = Find("Hint"),
                                 .DraggingClass = "dragging",
                                 .IsInteractiveTarget = [](Element& pressed) { return pressed.IsFocusable(); }}};
};

TEST_F(Viewport, TheWheelMovesContentAndThumbUntilTheContentFits) {
    Scroll({500, 200}, 1);
    EXPECT_EQ(Offset(), 80);
    // The offset ends at the content's height less the viewport's, 1000 - 400 = 600, however far
    // the wheel turns.
    Scroll({500, 200}, 20);
    EXPECT_EQ(Offset(), 600);
    // The bar is 100 high: 400 of 1000 visible makes a thumb of 40, and an offset of 600 puts it
    // at 60.
    EXPECT_NEAR(Find("Thumb")->Layout().Y, 60, 0.01);
    EXPECT_NEAR(Find("Thumb")->Layout().Height, 40, 0.01);

    Find("Content")->SetStyle(Style::Height, Px(300));
    Step();
    EXPECT_EQ(Offset(), 0);
    EXPECT_FALSE(Find("Bar")->IsDisplayed() || Find("Hint")->IsDisplayed());
}

TEST_F(Viewport, ADragStartsWithOneLongEnoughMoveAwayFromControls) {
    // This press lands on a focusable button, which counts as interactive, so the long move after
    // it scrolls nothing.
    Point(Down, CenterOf("First"));
    Point(Move, {40, 5});
    Point(Up, {40, 5});
    Point(Down, {500, 300});
    // Three moves of 3 pixels add up to 9, yet none is long enough by itself to start a drag.
    for (const float y : {297, 294, 291}) Point(Move, {500, y});
    EXPECT_EQ(Offset(), 0);

    // The move of 4 from 291 to 287 starts the drag and counts in full, and one more pixel makes
    // 5. The 9 pixels before are not made up for.
    for (const float y : {287, 286}) Point(Move, {500, y});
    EXPECT_EQ(Offset(), 5);
    EXPECT_TRUE(Find("Viewport")->HasClass("dragging"));
    Point(Up, {500, 286});
    Point(Move, {500, 100});
    EXPECT_EQ(Offset(), 5);
    EXPECT_FALSE(Find("Viewport")->HasClass("dragging"));
}

TEST_F(Viewport, FollowsTheFocusAndGoesAllTheWayForTheEndRows) {
    // The button of Middle spans 520 to 570, so coming from above it needs 570 - 400 = 170, and
    // from below 520. The nearest offsets for Last and First would be 420 and 20, but the end rows
    // go to the limits, 600 and 0.
    for (const auto& [name, offset] : {std::pair("Middle", 170), {"Last", 600}, {"Middle", 520}, {"First", 0}}) {
        Find(name)->Focus();
        EXPECT_EQ(Offset(), offset) << name;
    }
}

} // namespace
