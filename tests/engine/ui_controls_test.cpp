/*
 * Shows controls from markup, feeds them pointer, wheel, key, text and clipboard input and checks
 * their values, events and places on screen. Input reported to Devices is handled by the next
 * Step, in the order of the reports, so a test can pack several actions into one frame. Handlers
 * append what they see to changes, which the tests compare as a whole to catch events that are
 * missing, doubled or out of order.
 */
#include "engine/ui/controls/dropdown_field.h"
#include "engine/ui/controls/multi_column_list_view.h"
#include "engine/ui/controls/particle_burst.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "support/interface_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using enum PointerSample::Kind;

namespace {

class UiControls : public InterfaceTest, public Tracked {
protected:
    template <class T>
    void RecordChanges(Element& control) {
        control.On<ChangeEvent<T>>().Add(this, [this](ChangeEvent<T>& change) {
            changes.push_back(fmt::format("{}>{}", change.PreviousValue, change.NewValue));
        });
    }

    void Type(std::string text) {
        Devices::ReportText(std::move(text));
        Step();
    }
    // The modifier is reported down before the key and up after it, so both are held together when
    // the key is handled.
    void PressWith(const std::string& modifier, const std::string& key) {
        Devices::ReportKey(modifier, true);
        PressKey(key);
        Devices::ReportKey(modifier, false);
    }

    Ref<DropdownField> ShowDropdown(std::string_view place, std::vector<std::string> choices = {"...", "x", "y"}) {
        Show(R"(<DropdownField name="Cell"/>)", fmt::format("#Cell {{ position: absolute; width: 90px; {} }}", place));
        const Ref<DropdownField> field = Find<DropdownField>("Cell");
        field->SetChoices(std::move(choices));
        // Chosen before the recording starts, so changes holds only what a test does later. The
        // menu starts out from "x".
        field->SetIndex(1);
        RecordChanges<std::string>(*field);
        Step();
        return field;
    }

    std::vector<std::string> changes;
};

TEST_F(UiControls, ASliderFollowsADragBeyondItsEnds) {
    Show(R"(<Slider name="Volume" style="width: 440px" value="10"/>)");
    const Ref<Slider> slider = Find<Slider>("Volume");
    // The handle's centre runs from 20 to 420, 4 pixels for each unit: 20 + 10 * 4 = 60, and a
    // press at 220 gives 50.
    EXPECT_FLOAT_EQ(slider->Handle().WorldBound().Center().x, 60);
    RecordChanges<float>(*slider);

    Point(Down, {220, 28});
    Point(Move, {900, 500});
    // Still past the end, where the value is already 100, so no second change may be sent. The
    // move after the release must not count either.
    Point(Move, {950, 500});
    Point(Up, {950, 500});
    Point(Move, {100, 28});
    EXPECT_THAT(changes, ElementsAre("10>50", "50>100"));
    EXPECT_FLOAT_EQ(slider->Handle().WorldBound().Center().x, 420);
}

TEST_F(UiControls, ATextFieldEditsWholeCharactersWithinItsLimit) {
    Show(R"(<Element style="flex-direction: row"><TextField name="Code" max-length="6" style="width: 400px"/>
            <Button name="Paste" style="width: 80px"/></Element>)");
    const Ref<TextField> field = Find<TextField>("Code");
    Click("Code");
    Type("añil");
    PressKey("leftArrow");
    // The caret now stands after ñ, so backspace has to remove both bytes of that letter.
    PressKey("leftArrow");
    PressKey("backspace");
    EXPECT_EQ(field->Value(), "ail");

    // The line break is dropped, and of the five other characters only three fit beside "ail"
    // within the limit of 6. They go in at the caret, after the a.
    host.ClipboardText = "Í\n2345";
    PressWith("leftCtrl", "v");
    EXPECT_EQ(field->Value(), "aÍ23il");

    PressWith("leftShift", "home");
    PressWith("leftCtrl", "x");
    EXPECT_EQ(host.ClipboardText, "aÍ23");
    // The cut leaves "il" with the caret in front, so one step right and a delete remove the l.
    // The arrow must move the caret and not the focus, though a button lies to the right.
    PressKey("rightArrow");
    PressKey("delete");
    EXPECT_EQ(field->Value(), "i");
    EXPECT_EQ(FocusedName(), "Code");

    Point(Down, {380, 28});
    Point(Move, {0, 28});
    Point(Up, {0, 28});
    // Replaces the text selected by the drag and has to stay as typed, not be read as markup.
    Type("<b>");
    EXPECT_EQ(field->Value(), "<b>");
}

TEST_F(UiControls, KeysReachTheFieldsInTheOrderOfTheFrame) {
    Show(R"(<Element style="flex-direction: row"><TextField name="Code" style="width: 300px"/>
            <TextField name="Note" style="width: 300px"/></Element>)");
    const Ref<TextField> field = Find<TextField>("Code");
    Click("Code");
    // Records the value at the moment of the submit. All input below arrives in one frame, so
    // "ALIBI" shows that the keys before enter were applied and the S after it was not yet.
    InterfaceInput::Actions()->FindAction("UI/Submit")->Performed.Add(this, [&] { changes.push_back(field->Value()); });

    Devices::ReportText("ALI");
    Devices::ReportKey("backspace", true);
    Devices::ReportKey("backspace", false);
    Devices::ReportText("IBI");
    Devices::ReportKey("enter", true);
    Devices::ReportText("S");
    Devices::ReportKey("enter", false);
    Step();
    EXPECT_THAT(changes, ElementsAre("ALIBI"));
    EXPECT_EQ(field->Value(), "ALIBIS");

    // What is typed after a click goes where the click has put the focus.
    for (const auto what : {Down, Up}) {
        // Reported pointer positions count y from the bottom, while CenterOf counts from the top.
        Devices::ReportPointer({.What = what, .Position = {CenterOf("Note").x, host.Size.y - CenterOf("Note").y}});
    }
    Devices::ReportText("seen");
    Step();
    EXPECT_EQ(Find<TextField>("Note")->Value(), "seen");
    EXPECT_EQ(field->Value(), "ALIBIS");
}

TEST_F(UiControls, ALongTextSlidesToKeepTheCaretInSight) {
    Show(R"(<TextField name="Code" style="width: 200px"/>)");
    Click("Code");
    Type(std::string(40, 'w'));
    // Forty letters are far wider than the field, so the text has to slide left until the caret
    // touches the right edge.
    EXPECT_NEAR(Find(".text-field__caret")->WorldBound().XMax(), Find(".text-field__viewport")->WorldBound().XMax(), 1);
    PressKey("home");
    EXPECT_NEAR(Find(".text-field__caret")->WorldBound().X, Find(".text-field__viewport")->WorldBound().X, 1);
}

TEST_F(UiControls, ATextFieldFollowsTheOnScreenKeyboard) {
    host.Handheld = true;
    Show(R"(<TextField name="Code" max-length="4" value="ab"/>)");
    const Ref<TextField> field = Find<TextField>("Code");
    field->OnKeyboardDone.Add(this, [&] { changes.push_back(field->Value()); });

    Click(CenterOf("Code"), 1);
    ASSERT_EQ(host.Keyboard->Text, "ab");
    host.Keyboard->Text = "abc";
    Step();
    EXPECT_EQ(field->Value(), "abc");
    *host.Keyboard = {OnScreenKeyboard::Status::Done, "abcdef"};
    Step(2);
    EXPECT_THAT(changes, ElementsAre("abcd"));
}

TEST_F(UiControls, ATextFieldKeepsNoMarkThatIsNotSeenHoweverItComes) {
    host.Handheld = true;
    Show(R"(<TextField name="Code" max-length="5"/>)");
    const Ref<TextField> field = Find<TextField>("Code");
    // Each mark is put before, inside and after the word. "ALIBI" fills the limit of 5 exactly, so
    // a mark that was counted before being removed would cost a letter. The field is emptied
    // between the ways in, so that none passes on the result of another.
    for (const char* mark : {"\uFE0F", "\U000E0100", "\u034F", "\u3164", "\uFFA0", "\u115F", "\u17B4", "\u180B"}) {
        const std::string code = fmt::format("{0}AL{0}IBI{0}", mark);
        field->SetValue("");
        Click(CenterOf("Code"), 1);
        host.Keyboard->Text = code;
        Step();
        EXPECT_EQ(field->Value(), "ALIBI") << "on the on-screen keyboard: " << code;
        host.Keyboard->State = OnScreenKeyboard::Status::Canceled;
        Step(2);

        field->SetValue("");
        Type(code);
        EXPECT_EQ(field->Value(), "ALIBI") << "typed: " << code;

        host.ClipboardText = code;
        PressWith("leftCtrl", "a");
        PressWith("leftCtrl", "v");
        EXPECT_EQ(field->Value(), "ALIBI") << "pasted: " << code;
    }
}

TEST_F(UiControls, ADropdownIsChosenFromByPointerAndByKeys) {
    const Ref<DropdownField> field = ShowDropdown("left: 100px; top: 100px");
    Click("Cell");
    Click(field->Menu()->FindAll(".dropdown-menu__item")[2]->WorldBound().Center());
    EXPECT_EQ(field->Menu(), nullptr);
    EXPECT_EQ(FocusedName(), "Cell");

    // Enter opens the menu, the left arrow must not leave it, and down from "y", the last choice,
    // wraps round to "...".
    for (const char* key : {"enter", "leftArrow", "downArrow", "enter"}) PressKey(key);
    EXPECT_THAT(changes, ElementsAre("x>y", "y>..."));
    EXPECT_EQ(Find(".dropdown-menu"), nullptr);
    EXPECT_EQ(FocusedName(), "Cell");
}

TEST_F(UiControls, APopupThatIsDismissedChangesNothing) {
    const Ref<DropdownField> field = ShowDropdown("left: 100px; top: 100px");
    // Removing the field has to come last, as the loop only undoes the hiding and could not click
    // a field that is gone.
    const std::function<void()> dismissals[] = {
        [&] { PressKey("escape"); },       [&] { Click({1000, 1000}); }, [&] { field->Send<NavigationCancelEvent>(); },
        [&] { field->SetVisible(false); }, [&] { field->Remove(); },
    };
    for (const auto& dismiss : dismissals) {
        field->SetVisible(true);
        Click("Cell");
        ASSERT_NE(Find(".dropdown-menu"), nullptr);
        dismiss();
        Step();
        EXPECT_EQ(Find(".dropdown-menu"), nullptr);
    }
    EXPECT_THAT(changes, IsEmpty());
}

TEST_F(UiControls, APopupStaysOnScreen) {
    const Ref<DropdownField> field = ShowDropdown("right: 0; bottom: 0");
    // The field sits in the bottom right corner and is 90 pixels wide, so the wider list has to
    // open up and to the left. Forty choices also have to scroll, and the focused one must stay in
    // view.
    for (const int count : {3, 40}) {
        field->SetChoices(std::vector<std::string>(count, "a choice much wider than its field"));
        Click("Cell");
        const Rect list = Find(".dropdown-menu__list")->WorldBound();
        EXPECT_EQ(list.Intersection({0, 0, 1920, 1080}), list) << count;
        EXPECT_GT(list.Width, 300);

        PressKey("upArrow");
        EXPECT_TRUE(list.Contains(UiInput::FocusedElement()->WorldBound().Center())) << count;
    }
}

TEST_F(UiControls, AScrollViewScrollsByWheelDragBarAndFocus) {
    std::string rows;
    for (int i = 0; i < 10; ++i) rows += fmt::format(R"(<Button name="Row{}" style="height: 100px"/>)", i);
    Show(R"(<ScrollView name="List" style="width: 300px; height: 400px">)" + rows + "</ScrollView>");
    const Ref<ScrollView> list = Find<ScrollView>("List");
    list->ContentContainer().On<ClickEvent>().Add(this, [this](UiEvent& e) { changes.push_back(e.Target->Name()); });

    Scroll({100, 100}, 1);
    EXPECT_EQ(list->ScrollOffset(), 80);
    // With an offset of 80, a click at 50 hits the content at 130, which is Row1.
    Click({100, 50});

    Point(Down, {100, 350}, 1);
    // Drags the content up by 200, from 80 to 280.
    Point(Move, {100, 150}, 1);
    Point(Up, {100, 150}, 1);
    EXPECT_EQ(list->ScrollOffset(), 280);
    EXPECT_THAT(changes, ElementsAre("Row1")) << "a drag is not a click";

    const Vec2 thumb = CenterOf(".scroll-view__thumb");
    Point(Down, thumb);
    // The view shows 400 of 1000 pixels, so the thumb is 160 long and has 240 to move for an
    // offset of 600. Each pixel counts 2.5, and 40 of them add 100.
    Point(Move, thumb + Vec2(0, 40));
    Point(Up, thumb + Vec2(0, 40));
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 380);

    Find("Row9")->Focus();
    EXPECT_EQ(list->ScrollOffset(), 600);
    Find("Row0")->Focus();
    EXPECT_EQ(list->ScrollOffset(), 0);
}

TEST_F(UiControls, AListKeepsItsCellsWhenItBindsThemAgain) {
    Show(R"(<MultiColumnListView name="Grid" style="width: 400px"/>)");
    const Ref<MultiColumnListView> grid = Find<MultiColumnListView>("Grid");
    for (const std::string name : {"a", "b"}) {
        grid->AddColumn({name, name, name == "a" ? 250.0f : 0.0f, [] { return std::make_unique<Element>(); },
                         [this, name](Element& cell, int row) {
                             cell.SetName(name + std::to_string(row));
                             changes.push_back(cell.Name());
                         }});
    }
    grid->SetItemCount(2);
    Step();
    const Ref<Element> cell = Find("b1");
    EXPECT_EQ(cell->Layout().X, 250);

    // Binds the two cells of row 1 once more. They must be the same elements as before, or
    // whatever refers to them would be lost.
    grid->RefreshItem(1);
    EXPECT_THAT(changes, ElementsAre("a0", "b0", "a1", "b1", "a1", "b1"));
    EXPECT_EQ(Find("b1").Get(), cell.Get());
    grid->ClearColumns();
    EXPECT_EQ(Find("b1"), nullptr);
}

TEST_F(UiControls, ABurstDrawsOnlyWhileItPlays) {
    Show(R"(<ParticleBurst name="Burst" duration="0.5"/>)");
    Find<ParticleBurst>("Burst")->Play();
    StepSeconds(0.4);
    EXPECT_THAT(host.Drawn().Vertices, testing::Not(IsEmpty()));
    // 0.6 seconds in all, past the duration of 0.5.
    StepSeconds(0.2);
    EXPECT_THAT(host.Drawn().Vertices, IsEmpty());
}

} // namespace
