/*
 * Feeds simulated pointer and keyboard input to small interfaces and checks which elements hear
 * which events, and in what order. Most tests show a pair of buttons, let Record attach handlers
 * that append to one shared list, send input and then compare the whole list. Handlers have to be
 * attached once the elements exist and before the input under test. Heard empties the list as it
 * returns it, so a later expectation covers only what has come since.
 */
#include "support/interface_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using enum PointerSample::Kind;

namespace {

constexpr int FINGER = 1;

class UiEvents : public InterfaceTest, public Tracked {
protected:
    /// Outer spans (0, 0) to (400, 200); A and B, 100 square, lie side by side in its top left.
    void ShowPair() {
        Show(R"(<Element name="Outer"><Button name="A"/><Button name="B"/></Element>)",
             "#Outer { width: 400px; height: 200px; flex-direction: row } Button { width: 100px; height: 100px }");
    }

    template <class E>
    void Record(const std::string& what, Phase phase = Phase::Bubble) {
        for (const std::string name : {"Outer", "A", "B"}) {
            // The strings are captured by copy, because the handler runs after this call has
            // returned and the loop variable is gone.
            Find(name)->On<E>(phase).Add(this, [this, what, name] { heard.push_back(what + " " + name); });
        }
    }
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

TEST_F(UiEvents, TrickleDownThenBubbleUntilStopped) {
    ShowPair();
    Record<PointerDownEvent>("trickle", Phase::TrickleDown);
    Record<PointerDownEvent>("down");
    Record<PointerUpEvent>("up");
    Record<ClickEvent>("click");
    // Runs beside the recording handler on A, so "up A" is still heard and only Outer misses the
    // release. The click that follows is an event of its own and bubbles to Outer as usual.
    Find("A")->On<PointerUpEvent>().Add(this, [](UiEvent& event) { event.StopPropagation(); });

    Click("A");
    EXPECT_THAT(Heard(),
                ElementsAre("trickle Outer", "trickle A", "down A", "down Outer", "up A", "click A", "click Outer"));
    EXPECT_EQ(FocusedName(), "A");
}

TEST_F(UiEvents, AClickGoesToWhatHoldsBothPressAndReleaseUnlessDisabled) {
    ShowPair();
    Record<ClickEvent>("click");
    Point(Down, CenterOf("A"));
    EXPECT_TRUE(Find("A")->HasState(Element::State::Active));
    // Press and release lie on different buttons, so the click goes to the nearest element that
    // holds both, which is Outer. A loses its Active state although the release happened
    // elsewhere.
    Point(Up, CenterOf("B"));
    EXPECT_FALSE(Find("A")->HasState(Element::State::Active));
    EXPECT_THAT(Heard(), ElementsAre("click Outer"));

    // A click on a disabled button is not passed on to Outer either, and it leaves the focus on A,
    // where the earlier press had put it.
    Find("B")->SetEnabled(false);
    Click("B");
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(FocusedName(), "A");
}

TEST_F(UiEvents, AHandlerMayRemoveTheElementsOnThePath) {
    ShowPair();
    Record<PointerDownEvent>("down");
    Record<ClickEvent>("click");
    // Removes the whole path while the press is still being delivered. Outer hears it all the
    // same, but the release then finds nothing to click, and the focus does not stay on a removed
    // element.
    Find("A")->On<PointerDownEvent>().Add(this, [this] { Find("Outer")->Remove(); });

    Click("A");
    EXPECT_THAT(Heard(), ElementsAre("down A", "down Outer"));
    EXPECT_EQ(UiInput::FocusedElement(), nullptr);
}

TEST_F(UiEvents, HoverFollowsThePointerAndWhatMovesUnderIt) {
    ShowPair();
    Record<PointerEnterEvent>("enter");
    Record<PointerLeaveEvent>("leave");
    Point(Move, {50, 50});
    EXPECT_THAT(Heard(), ElementsAre("enter Outer", "enter A"));

    // The pointer stays at 50, 50. With A out of the row, B slides from x 100 to x 0 and comes to
    // lie under it. Outer was under the pointer before and after, so it hears nothing.
    Find("A")->SetDisplayed(false);
    Step(2);
    EXPECT_THAT(Heard(), ElementsAre("leave A", "enter B"));
    EXPECT_TRUE(Find("B")->HasState(Element::State::Hover));

    // The finger takes the hover over from the mouse, hence the first two leaves. It touches Outer
    // beside the buttons, and lifting it ends the hover again, which gives the last pair.
    Click({300, 150}, FINGER);
    EXPECT_THAT(Heard(), ElementsAre("leave B", "leave Outer", "enter Outer", "leave Outer"));
    EXPECT_FALSE(Find("Outer")->HasState(Element::State::Hover));
}

TEST_F(UiEvents, ACaptorKeepsThePointerUntilItIsLiftedOrTheCaptorHidden) {
    ShowPair();
    const Ref<Element> a = Find("A");
    // From here on A receives this pointer's events wherever it is, such as the move to 900, 900,
    // far outside the 400 x 200 of Outer.
    a->On<PointerDownEvent>().Add(this, [a](PointerDownEvent& event) { a->CapturePointer(event.PointerId); });
    Record<PointerMoveEvent>("move");
    Record<PointerCancelEvent>("cancel");

    Point(Down, {50, 50});
    Point(Move, {900, 900});
    Point(Up, {900, 900});
    // The release has ended the capture and no element lies at this point, so this move adds
    // nothing to the list.
    Point(Move, {901, 900});
    EXPECT_THAT(Heard(), ElementsAre("move A", "move Outer"));

    Point(Down, {50, 50});
    // Hiding the captor breaks the capture in the next frame. A still hears the cancel, so a
    // handler can undo what its press began.
    a->SetVisible(false);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("cancel A", "cancel Outer"));
    EXPECT_FALSE(a->HasPointerCapture(PointerSample::MOUSE_ID));
}

TEST_F(UiEvents, PickingHeedsOrderClipsTransformsAndScale) {
    // Half of 1920 x 1080, so one pixel covers two panel units.
    host.Size = {960, 540};
    Show(R"(<Element name="Floor" style="inset: 0"/>)", "#Floor { position: absolute }");
    Show(
        R"(<Element name="Clip" style="overflow: hidden"><Element name="Wide" style="left: 50px; width: 300px"/></Element>
            <Element name="Moved" style="translate: 400px 0; scale: 2"/>
            <Element name="Ghost" style="left: 800px" pickable="false"><Element name="Solid" style="width: 50px"/></Element>
            <Element name="Unseen" style="left: 1000px; visibility: hidden"/>)",
        "Element Element { position: absolute; top: 0; width: 100px; height: 100px }");

    // Wide spans 50 to 350 but is cut off at 100 by Clip, so 150 falls through to Floor. Moved
    // spans 400 to 500, and doubling it about its middle makes that 350 to 550, which takes in
    // 360. Ghost is passed over at 880, yet its child Solid is found at 820.
    const std::pair<float, std::string> cases[] = {{20, "Clip"},   {70, "Wide"},   {150, "Floor"}, {360, "Moved"},
                                                   {820, "Solid"}, {880, "Floor"}, {1050, "Floor"}};
    // ElementAt takes screen pixels with y upward: 520 of 540 is 20 pixels below the top, or 40
    // panel units.
    for (const auto& [x, name] : cases) EXPECT_EQ(UiInput::ElementAt({x / 2, 520})->Name(), name) << x;
}

TEST_F(UiEvents, TheFocusIsToldInOrderAndLostWithItsElement) {
    ShowPair();
    Find("A")->Focus();
    Record<FocusOutEvent>("out");
    Record<BlurEvent>("blur");
    Record<FocusInEvent>("in");
    Record<FocusEvent>("focus");
    // FocusOut and FocusIn bubble to Outer, whereas Blur and Focus reach only the element itself.
    // The old element hears both of its events before the new one hears any.
    Find("B")->Focus();
    EXPECT_THAT(Heard(), ElementsAre("out A", "out Outer", "blur A", "in B", "in Outer", "focus B"));

    const Ref<Element> outer = Find("Outer");
    // Each switch acts on something above B, never on B itself. It is turned back on at the end of
    // a round so that B can take the focus in the next.
    const std::function<void(bool)> switches[] = {
        [&](bool on) { outer->SetDisplayed(on); },
        [&](bool on) { outer->SetEnabled(on); },
        [&](bool on) { Scene::Find("Document1")->SetActive(on); },
    };
    for (const auto& set : switches) {
        Find("B")->Focus();
        ASSERT_EQ(FocusedName(), "B");
        set(false);
        Step();
        EXPECT_EQ(FocusedName(), "");
        set(true);
    }
}

TEST_F(UiEvents, NavigationTakesTheNearestUsableStopInLine) {
    // A B C
    // D E F   with B disabled and E left out
    // Wide
    Show(R"(<Element><Button name="A"/><Button name="B" enabled="false"/><Button name="C"/></Element>
            <Element><Button name="D"/><Button name="E" tab-index="-1"/><Button name="F"/></Element>
            <Button name="Wide" style="width: 280px"/>)",
         "Element Element { flex-direction: row } Button { width: 100px; height: 60px }");

    // With nothing focused, the first arrow lands on A. An arrow with no stop in its direction
    // leaves the focus alone, as left does on A and down on Wide, while tab wraps from Wide to A.
    const std::pair<std::string, std::string> walk[] = {
        {"downArrow", "A"},    {"leftArrow", "A"},    {"rightArrow", "C"}, {"downArrow", "F"}, {"leftArrow", "D"},
        {"downArrow", "Wide"}, {"downArrow", "Wide"}, {"tab", "A"},        {"tab", "C"}};
    for (const auto& [key, name] : walk) {
        PressKey(key);
        EXPECT_EQ(FocusedName(), name) << key;
    }

    Find("C")->On<NavigationMoveEvent>().Add(this, [](UiEvent& event) { event.PreventDefault(); });
    PressKey("downArrow");
    EXPECT_EQ(FocusedName(), "C");
}

TEST_F(UiEvents, APressThatMovedTheFocusDoesNotAlsoActOnTheNewElement) {
    ShowPair();
    Record<NavigationSubmitEvent>("submit");
    // The action hears Enter before the focused element does. The first press moves the focus to B
    // and is spent by that. On the second B already has the focus, so nothing moves and B is
    // submitted.
    InterfaceInput::Actions()->FindAction("UI/Submit")->Performed.Add(this, [this] { Find("B")->Focus(); });

    PressKey("enter");
    EXPECT_THAT(Heard(), IsEmpty());
    PressKey("enter");
    EXPECT_THAT(Heard(), ElementsAre("submit B", "submit Outer"));
}

TEST_F(UiEvents, EachPressOfAFrameActsOnWhatThePressBeforeItLeft) {
    ShowPair();
    Record<NavigationSubmitEvent>("submit");
    Record<ClickEvent>("click");
    // Reports press and release with no frame between them, so several taps queue up for the next
    // Step.
    const auto tap = [](const std::string& key) {
        Devices::ReportKey(key, true);
        Devices::ReportKey(key, false);
    };
    Find("A")->Focus();
    tap("rightArrow");
    tap("enter");
    Step();
    EXPECT_THAT(Heard(), ElementsAre("submit B", "submit Outer"));

    // A click, and then Enter for what it has focused.
    for (const auto what : {Down, Up}) {
        // Devices count y from the bottom of the screen and CenterOf from the top, hence the
        // subtraction.
        Devices::ReportPointer({.What = what, .Position = {CenterOf("A").x, host.Size.y - CenterOf("A").y}});
    }
    tap("enter");
    Step();
    EXPECT_THAT(Heard(), ElementsAre("click A", "click Outer", "submit A", "submit Outer"));

    // An action that moves the focus spends only the press that it heard.
    bool isFirst = true;
    // A has the focus at this point. The first Enter moves it to B and submits nothing, and the
    // second, in the same frame, submits B.
    InterfaceInput::Actions()->FindAction("UI/Submit")->Performed.Add(this, [&] {
        if (std::exchange(isFirst, false)) Find("B")->Focus();
    });
    tap("enter");
    tap("enter");
    Step();
    EXPECT_THAT(Heard(), ElementsAre("submit B", "submit Outer"));
}

TEST_F(UiEvents, APressThatAnActionTookPressesNothingBeneath) {
    ShowPair();
    Record<PointerDownEvent>("down");
    Record<ClickEvent>("click");
    // Holds for one press only: its release brings no click either, but the next Click works as
    // usual.
    UiInput::TakePress();
    Point(Down, CenterOf("A"));
    Point(Up, CenterOf("A"));
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_TRUE(Find("A")->HasState(Element::State::Hover)) << "the pointer still moves over it";

    Click("A");
    EXPECT_THAT(Heard(), ElementsAre("down A", "down Outer", "click A", "click Outer"));
}

} // namespace
