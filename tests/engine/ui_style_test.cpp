/*
 * Loads small documents with their style sheets and checks the resulting layout, colours,
 * transitions, text and pixels. Show writes both files, replaces the current document and runs a
 * frame, after which Named and ColorOf read from the new one. Finished transitions are collected
 * in a list that Show does not clear, so a test that calls it repeatedly has to do so itself.
 * Several tests read a value straight after changing a class or state, without a frame between,
 * and so rely on styles being resolved on demand.
 */
#include <fmt/core.h>

#include "engine/localization/localization.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_document.h"
#include "engine/ui/ui_frame.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The same colours as #f00, #0f0 and #00f in the sheets, so results can be compared exactly.
constexpr Color RED{1, 0, 0, 1}, GREEN{0, 1, 0, 1}, BLUE{0, 0, 1, 1};

class UiStyle : public EngineTest {
protected:
    /// Replaces the document, and runs a frame.
    void Show(std::string_view elements, std::string_view css = {}) {
        // The old document goes first, with a frame to finish, because the new one is written over
        // the same two files.
        if (document) document->Object().Destroy();
        Step();
        WriteContent("test.css", css);
        WriteContent("test.xml", fmt::format(R"(<Document><Style src="test.css"/>{}</Document>)", elements));
        document = Scene::Create("Screen")->Add<UiDocument>();
        document->Read(Data::Parse(R"({"source": "test.xml"})", "test.json"));
        // The root exists only once the document has been read. Listening there catches the
        // transitions of the elements below it, since the event bubbles.
        document->Root()->On<TransitionEndEvent>().Add(
            document.Get(), [this](TransitionEndEvent& event) { ended.push_back(event.Property); });
        Step();
    }

    template <class T = Element>
    Ref<T> Named(std::string_view name) {
        return document->Root()->Find<T>(name);
    }
    Color ColorOf(std::string_view name) { return Named(name)->ResolvedColor(Style::Color); }

    Ref<UiDocument> document;
    std::vector<std::string> ended;
};

// Rounds to whole units, so small float errors in a layout do not matter.
std::string Describe(const Rect& rect) {
    return fmt::format("{:.0f} {:.0f} {:.0f} {:.0f}", rect.X, rect.Y, rect.Width, rect.Height);
}

TEST_F(UiStyle, LayoutFollowsTheFlexboxRules) {
    // The box is a 300 x 100 row. Each child holds 40 x 10 of content.
    struct Case {
        // Box, A and B are declarations for the rules of those names, and the other two are the
        // expected "x y width height". Positions count from the outer corner of Box, and sizes
        // include padding and border. With padding 10 and 20, border 5 and margin 5, A starts at 5
        // + 20 + 5 = 30 and is 100 - 30 - 10 = 60 high.
        std::string_view Box, A, B, RectOfA, RectOfB;
    };
    // clang-format off
    const Case cases[] = {
        {"", "", "width: 50%", "0 0 40 100", "40 0 150 100"},
        {"flex-direction: column; gap: 5px", "", "flex-grow: 1", "0 0 300 10", "0 15 300 85"},
        {"padding: 10px 20px; border: 5px solid #000", "margin: 5px", "", "30 20 40 60", "75 15 40 70"},
        {"", "flex: 1", "flex: 2", "0 0 100 100", "100 0 200 100"},
        {"", "flex-grow: 1", "flex-grow: 1; width: 100px", "0 0 120 100", "120 0 180 100"},
        {"", "flex: 1; max-width: 60px", "flex: 1", "0 0 60 100", "60 0 240 100"},
        {"", "flex: 0.5 1 0px", "", "0 0 130 100", "130 0 40 100"},
        {"", "width: 400px", "width: 200px", "0 0 200 100", "200 0 100 100"},
        {"", "width: 290px; flex-shrink: 0", "width: 200px", "0 0 290 100", "290 0 40 100"},
        {"", "width: 290px; flex-shrink: 0", "width: 200px; overflow: hidden", "0 0 290 100", "290 0 10 100"},
        {"", "flex: 1; min-width: 250px", "flex: 1", "0 0 250 100", "250 0 50 100"},
        {"justify-content: center; align-items: center", "", "align-self: flex-end", "110 45 40 10", "150 90 40 10"},
        {"justify-content: space-between", "", "", "0 0 40 100", "260 0 40 100"},
        {"justify-content: space-around", "", "", "55 0 40 100", "205 0 40 100"},
        {"flex-direction: row-reverse", "margin-right: 10px", "", "250 0 40 100", "210 0 40 100"},
        {"", "margin: auto 0", "margin-left: auto", "0 45 40 10", "260 0 40 100"},
        {"flex-wrap: wrap; gap: 20px", "width: 150px", "width: 150px", "0 0 150 40", "0 60 150 40"},
        {"flex-wrap: wrap; align-content: flex-end", "width: 200px", "width: 200px", "0 80 200 10", "0 90 200 10"},
        {"", "display: none", "left: 5px; bottom: 7px", "0 0 0 0", "5 -7 40 100"},
        {"padding: 20px; border-width: 5px", "position: absolute; inset: 0 10%",
         "position: absolute; right: 0; bottom: 0", "34 5 232 90", "255 85 40 10"},
        {"justify-content: center; align-items: flex-end", "position: absolute",
         "position: absolute; inset: 0; margin: auto; width: 100px; height: 20px", "130 90 40 10", "100 40 100 20"},
        {"width: auto; height: auto; align-self: flex-start", "padding: 10px", "flex-grow: 1", "0 0 60 30", "60 0 40 30"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The case's declarations come last in each rule, so they can override the defaults, as
        // "width: auto" does. Doubled braces are fmt's way of writing a single one.
        const auto css = fmt::format(
            "#Box {{ flex-direction: row; width: 300px; height: 100px; {} }} #A {{ {} }} #B {{ {} }}", c.Box, c.A, c.B);
        SCOPED_TRACE(css);
        Show(R"(<Element name="Box">
                  <Element name="A"><Element style="width: 40px; height: 10px"/></Element>
                  <Element name="B"><Element style="width: 40px; height: 10px"/></Element>
                </Element>)",
             css);
        // Some sums behind the table. Growing: contents of 40 and 100 leave 160, so each side
        // gains 80. A lone factor of 0.5 hands out only half of the free 260, which is 130.
        // Shrinking goes by factor times size, so 400 and 200 lose 200 and 100. A child does not
        // shrink below its content of 40 unless it hides its overflow; then it gets the 10 that
        // are left.
        EXPECT_EQ(Describe(Named("A")->Layout()), c.RectOfA);
        EXPECT_EQ(Describe(Named("B")->Layout()), c.RectOfB);
    }
}

TEST_F(UiStyle, TransformsTurnAboutTheirOriginAndPanelsFollowTheScreen) {
    Show(R"(<Element name="A"/>)", R"(#A { position: absolute; left: 50%; top: 100px; width: 200px; height: 50px;
                                          translate: -50% 0; rotate: 90deg; scale: 2; transform-origin: left top })");
    // Half of 1920 less half of its own 200 puts the left top corner at 860, 100. Doubled to 400 x
    // 100 and turned clockwise about that corner, the box reaches 400 down and 100 to the left, so
    // it starts at 760.
    EXPECT_EQ(Describe(Named("A")->WorldBound()), "760 100 100 400");

    host.Size = {720, 540};
    Step();
    EXPECT_EQ(Describe(document->Root()->Layout()), "0 0 1440 1080");
    // Two panel units per pixel, with y turned over: (540 - 40) * 2 = 1000.
    EXPECT_EQ(document->GetPanel()->ScreenToPanel({100, 40}), Vec2(200, 1000));
    document->SetSettings(Assets::Load<PanelSettings>("ui/panels.json#default"));
    host.Size = {720, 1080}; // a window on half of a display
    Step();
    // Still two units per pixel, as in the 720 x 540 window. The taller window makes the panel
    // taller instead of changing the scale.
    EXPECT_EQ(Describe(document->Root()->Layout()), "0 0 1440 2160");
    host.Size = {720, 540};
    document->SetSettings(Assets::Load<PanelSettings>("ui/panels.json#match_width"));
    Step();
    // Here the width is pinned to 1920, so the factor is 1920 / 720 and the height 540 * 1920 /
    // 720 = 1440.
    EXPECT_EQ(Describe(document->Root()->Layout()), "0 0 1920 1440");
}

TEST_F(UiStyle, TheCascadeGoesByOriginSpecificityAndOrder) {
    // An id and a class, yet it loses to the plain class rule in the document's own sheet: origin
    // is weighed before specificity.
    WriteContent("ui/controls.css", "#Default.x { color: #f00 }");
    // An imported sheet counts as standing before the rules of its importer, so the later
    // .imported rule of equal weight wins.
    WriteContent("base.css", ":root { --main: #0f0 } .imported { color: #f00 }");
    Show(R"(<Element name="Outer" class="outer">
              <Element name="Specific" class="a b"><Element><Label name="Deep" class="child"/></Element></Element>
              <Label name="Later" class="imported"/> <Label name="Default" class="x plain"/>
              <Label name="Inline" style="color: var(--missing, var(--main));"/> <Label name="Child" class="child"/>
            </Element>)",
         R"(@import "base.css";
            .a.b { color: var(--main) } .b { color: #f00 } #Inline { color: #f00 }
            .imported, .plain, .outer > .child { color: #0f0 }
            .outer > Element > .child { color: #f00 }
            .blue { --main: #00f } .outer:hover Label.child, .imported:disabled { color: #f00 })");
    // Red marks a rule that should have lost. Specific is green because two classes beat one,
    // although .b comes later. Deep matches neither child rule, being one level too deep, and
    // inherits from Specific. Inline falls back to --main, and its style attribute beats even the
    // id rule.
    for (const auto* name : {"Specific", "Deep", "Later", "Default", "Inline", "Child"}) {
        EXPECT_EQ(ColorOf(name), GREEN) << name;
    }

    // Redefining the variable on Outer reaches whatever uses it further down, both through a rule
    // (Specific, and so Deep) and through a style attribute.
    Named("Outer")->AddClass("blue");
    EXPECT_EQ(ColorOf("Deep"), BLUE);
    EXPECT_EQ(ColorOf("Inline"), BLUE);
    Named("Outer")->SetState(Element::State::Hover, true);
    EXPECT_EQ(ColorOf("Deep"), RED);
    // Later is not disabled itself, but :disabled also matches below a disabled ancestor.
    Named("Outer")->SetEnabled(false);
    EXPECT_EQ(ColorOf("Later"), RED);
    // With the inline value gone, the #Inline rule that it had covered shows.
    Named("Inline")->ClearStyle(Style::Color);
    EXPECT_EQ(ColorOf("Inline"), RED);
    // Added to the panel rather than to the document's root, yet the document's sheet still
    // colours it.
    EXPECT_EQ(document->GetPanel()->Add("plain")->ResolvedColor(Style::Color), GREEN) << "a popup";
}

TEST_F(UiStyle, ATemplateKeepsItsSheetsToItself) {
    WriteContent("part.css", R"(@import "test.css"; .own { color: var(--own) })");
    WriteContent("part.xml",
                 R"(<Document class="part"><Style src="part.css"/><Label name="In" class="own"/></Document>)");
    // In takes --own from the style on Part, so it is blue. Out has the same class, but the rule
    // for it lives in the part's sheet and does not reach outside, so Out inherits the green of
    // the root.
    Show(R"(<Template src="part.xml" name="Part" style="--own: #00f"/> <Label name="Out" class="own"/>)",
         ":root { color: #0f0; --own: #f00 }");
    EXPECT_TRUE(Named("Part")->HasClass("part"));
    EXPECT_EQ(ColorOf("In"), BLUE);
    EXPECT_EQ(ColorOf("Out"), GREEN);

    // This copy has no --own of its own and gets the red one from test.css.
    const Ref<Element> copy = UiTemplate::Load("part.xml").Instantiate(*document->Root());
    EXPECT_EQ(copy->Find("In")->ResolvedColor(Style::Color), RED);
    // Removal takes the element off its panel at once, but the object lives until the next frame,
    // so the reference may still be used in between.
    copy->Remove();
    EXPECT_FALSE(copy->GetPanel());
    Step();
    EXPECT_FALSE(copy);
}

TEST_F(UiStyle, MistakesAreReportedWithFileAndLine) {
    Show(R"(<Element name="A"/>
            <Label colour="x" style="top: 1em"/>)",
         R"(/* two
               lines */ #A { widht: 1px;
              height: 7px; color: var(--nothing); --loop: var(--loop);
              top: var(--loop) }
            #A:first-child { height: 1px }
            @import "test.css";
            #A { height: 2px)");
    // A faulty declaration is dropped alone and its neighbours hold. The rules with 1px and 2px
    // are dropped whole, so 7 remains.
    EXPECT_EQ(Named("A")->Layout().Height, 7);
    for (const auto* line :
         {"test.css:2: unknown property 'widht'", "test.css:3: undefined variable", "test.css:4: undefined variable",
          "test.css:5: expected :hover", "test.css:6: test.css imports itself", "test.css:7: this rule never ends",
          "test.xml:2: <Label> does not take colour", "test.xml:2: expected a length"}) {
        EXPECT_EQ(TestLog::Take(line), 1) << line;
    }

    const std::pair<const char*, const char*> documents[] = {
        {"\n<Lable/>", "test.xml:2: unknown element <Lable>"},
        {"\n\n<Label>", "test.xml:3: "},
        {R"(<Template src="test.xml"/>)", "test.xml:1: test.xml includes itself"},
        {R"(<Style src="gone.css"/>)", "test.xml:1: gone.css"},
    };
    for (const auto& [elements, line] : documents) {
        Show(elements);
        EXPECT_EQ(TestLog::Take(line), 1) << line;
        EXPECT_THAT(document->Root()->Children(), IsEmpty());
    }
}

// Inner has no transition of its own, so its colour shows what it inherits from A while A is
// changing.
constexpr auto FADING = R"(<Element name="Outer"><Element name="A"><Label name="Inner"/></Element></Element>)";
constexpr auto FADE =
    "#A { transition: opacity 1s linear, color 1s linear 0.5s } .out { opacity: 0 } .red { color: #f00 }";

TEST_F(UiStyle, TransitionsRunAfterTheirDelayAndEndOnce) {
    Show(FADING, FADE);
    Named("A")->AddClass("out");
    Named("A")->AddClass("red");
    StepSeconds(0.75);
    // After 0.75 s the opacity has done three quarters of its way from 1 to 0. The colour waited
    // 0.5 s and has done one quarter.
    EXPECT_NEAR(Named("A")->Opacity(), 0.25, 0.02);
    EXPECT_NEAR(ColorOf("Inner").R, 0.25, 0.02);
    EXPECT_THAT(ended, IsEmpty());
    StepSeconds(2);
    // Opacity ends at 1 s and colour at 1.5 s, and the time that follows raises no second event.
    EXPECT_THAT(ended, ElementsAre("opacity", "color"));
    EXPECT_EQ(ColorOf("Inner"), RED);
}

TEST_F(UiStyle, AnInterruptedTransitionStillEnds) {
    struct Case {
        const char* What;
        std::function<void()> Interrupt;
        // Time from the interruption to the end event. Turning back after 0.4 s takes 0.4 s, not
        // the full second, because only that much has to be undone. The other cases finish in the
        // next frame.
        double Seconds;
        float Opacity;
    };
    const Case cases[] = {
        {"reversed", [this] { Named("A")->RemoveClass("out"); }, 0.4, 1},
        {"hidden", [this] { Named("Outer")->SetDisplayed(false); }, 0, 0},
        {"deactivated", [this] { document->Object().SetActive(false); }, 0, 0},
        {"cut short", [this] { Named("A")->SetStyle("transition: none; opacity: 0.5"); }, 0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Show(FADING, FADE);
        Named("A")->AddClass("out");
        StepSeconds(0.4);
        c.Interrupt();
        // Drops what earlier rounds left, and also anything raised inside Interrupt itself, so the
        // end has to arrive in a later frame.
        ended.clear();
        StepSeconds(c.Seconds - 0.05);
        EXPECT_THAT(ended, IsEmpty());
        // Together with the step before, this brackets the due time by 0.05 s on either side: for
        // 0.4 s, nothing by 0.35 and one event by 0.45.
        StepSeconds(0.1);
        EXPECT_THAT(ended, ElementsAre("opacity"));
        EXPECT_EQ(Named("A")->Opacity(), c.Opacity);
    }
}

TEST_F(UiStyle, LabelsWrapShrinkAndFollowTheLanguage) {
    WriteContent("strings/en/Test.json", R"({"word": "Go"})");
    WriteContent("strings/es/Test.json", R"({"word": "Desafortunadamente"})");
    Localization::SelectLocale("en");
    Show(R"(<Label name="Free" key="Test/word"/> <Label name="Fitted" key="Test/word"/>
            <Label name="Wrapped" text="one two three four five six"/>)",
         "Label { align-self: flex-start } #Fitted { width: 150px; text-fit: shrink } #Wrapped { max-width: 120px }");
    // A copy, so its height still gives one full-size English line after the language has changed.
    const Rect english = Named("Free")->Layout();
    EXPECT_EQ(Named("Wrapped")->Layout().Width, 120);
    EXPECT_NEAR(Named("Wrapped")->Layout().Height, 3 * english.Height, 1);

    Localization::SelectLocale("es");
    Step();
    EXPECT_GT(Named("Free")->Layout().Width, 200);
    // The label itself is fixed at 150 wide, so only the shaped text shows the shrinking. It has
    // to fill 136 to 150 of that without going over.
    const Vec2 fitted = Named<Label>("Fitted")->ShapedText().Size();
    EXPECT_NEAR(fitted.x, 143, 7);
    EXPECT_LT(fitted.y, english.Height);
}

TEST_F(UiStyle, OnlyWhatChangedIsWorkedOutAgain) {
    Show(R"(<Element name="A" style="height: 10px"/> <Element><Label name="B" text="Still"/></Element>)");
    std::vector<float> tops;
    Named("B")->Parent()->On<GeometryChangedEvent>().Add(
        document.Get(), [&](GeometryChangedEvent& event) { tops.push_back(event.NewRect.Y); });
    // Show has already run a frame, so a second pass with nothing changed must do no work at all.
    const UiFrame::Work still = UiFrame::StyleAndLayOut();
    EXPECT_EQ(still.Styled + still.LaidOut, 0);

    Named("A")->SetOpacity(0.5f);
    EXPECT_EQ(UiFrame::StyleAndLayOut().LaidOut, 0);
    Named("A")->SetStyle(Style::Height, Px(30));
    // A growing from 10 to 30 pushes the next element down to 30. The second frame must not report
    // that again.
    Step(2);
    // Moves A behind its sibling in the order of children, which also changes the layout: the
    // other element rises to 0.
    Named("A")->BringToFront();
    Step();
    EXPECT_THAT(tops, ElementsAre(30, 0));
}

TEST_F(UiStyle, PaintingClipsFadesAndCastsShadows) {
    // One pixel covers ten panel units, so Frame is 40 pixels square and Wide 90 x 20.
    host.Size = {192, 108};
    Show(R"(<Element name="Back"><Element name="Frame"><Element name="Wide"/></Element></Element>)",
         R"(#Back { flex-grow: 1; background-color: black }
            #Frame { width: 400px; height: 400px; overflow: hidden; background-color: black; box-shadow: 0 200px #00f }
            #Wide { width: 900px; height: 200px; background-color: #f00; opacity: 0.5 })");
    const Bitmap shot = host.Screenshot();
    // Half of red over black. At x 60 Wide would still reach but Frame clips it. The shadow lies
    // 20 pixels lower, from 20 to 60: it is hidden behind Frame at 30 and shows at 50, so a box
    // does not clip its own shadow.
    EXPECT_NEAR(shot.At(20, 10).R, 0.5, 0.02);
    EXPECT_EQ(shot.At(60, 10), BLACK);
    EXPECT_EQ(shot.At(20, 30), BLACK);
    EXPECT_EQ(shot.At(20, 50), BLUE);
}

} // namespace
