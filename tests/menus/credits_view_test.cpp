/*
 * Checks that the credits scroll by wheel, key, finger and gamepad, and that the tooltip quotes
 * the group pointed at. The helpers turn the screen into plain values: how far the content has
 * moved up, where a group lies and what the tooltip says.
 */
#include "game/menus/credits_view.h"

#include "menus_scene.h"

namespace {

using enum PointerSample::Kind;
constexpr int FINGER = 1;

class CreditsViewTest : public MenusScene {
protected:
    // Loads the menus on demand, so that a test can write its own credits.json before.
    void OpenCredits() {
        LoadMenus();
        Open(ViewSlot::Credits);
    }

    float Offset() { return -Find("CreditsContent")->Translate().y; }
    Vec2 Group(int index) {
        return Find("CreditsViewport")->FindAll("CreditsMemberContainer").at(index)->WorldBound().Center();
    }

    /// What the tooltip says once it has settled; empty while it is hidden.
    std::string Quote() {
        StepSeconds(0.6);
        const Ref<Label> label = Find<Label>("CreditsTooltipContent");
        return label->IsShown() && label->Parent()->Opacity() == 1 ? label->Text() : "";
    }
    static std::string QuoteOf(const std::string& group) {
        return LocalizedString("MainStrings", "credits." + group + ".quote").Text();
    }
};

TEST_F(CreditsViewTest, ScrollsByEveryDeviceWithinItsEndsAndReopensAtTheTop) {
    OpenCredits();
    const Vec2 middle = CenterOf("CreditsViewport");
    // Two wheel units scroll 160, so one is 80; the arrow key then takes back 72.
    Scroll(middle, 2);
    EXPECT_EQ(Offset(), 160);
    PressKey("upArrow");
    EXPECT_EQ(Offset(), 88);
    EXPECT_EQ(FocusedName(), "BackBtn");

    Point(Down, middle, FINGER);
    // A move of one pixel does not yet scroll, and it is not made up for: at three pixels the
    // offset has gone from 88 to 90.
    Point(Move, middle - Vec2(0, 1), FINGER);
    EXPECT_EQ(Offset(), 88);
    Point(Move, middle - Vec2(0, 3), FINGER);
    Point(Up, middle - Vec2(0, 3), FINGER);
    EXPECT_EQ(Offset(), 90);

    Devices::ReportButton(FIRST_GAMEPAD, "dpad/down", 1);
    StepSeconds(1);
    // The pad scrolls about 480 in the second it is held, and has to be released before the wheel
    // is checked again.
    Devices::ReportButton(FIRST_GAMEPAD, "dpad/down", 0);
    Step();
    EXPECT_NEAR(Offset(), 90 + 480, 10);

    Scroll(middle, 1000);
    EXPECT_EQ(Offset(), Find("CreditsContent")->Layout().Height - Find("CreditsViewport")->Layout().Height);
    PressKey("escape");
    StepSeconds(1.5);
    Open(ViewSlot::Credits);
    EXPECT_EQ(Offset(), 0);
}

TEST_F(CreditsViewTest, TheQuoteFollowsTheMouseFromGroupToGroup) {
    OpenCredits();
    Point(Move, Group(0));
    EXPECT_EQ(Quote(), QuoteOf("type"));
    Point(Move, Group(1));
    EXPECT_EQ(Quote(), QuoteOf("band"));
    // One unit is 80 pixels, so this amount brings group 2 to where group 1 was, under a mouse
    // that does not move.
    Scroll(Group(1), (Group(2).y - Group(1).y) / 80);
    EXPECT_EQ(Quote(), QuoteOf("picture"));

    const float before = CenterOf("CreditsTooltipOverlay").y;
    PressKey("downArrow");
    EXPECT_NEAR(CenterOf("CreditsTooltipOverlay").y, before - 72, 1);
    Point(Move, {5, 5});
    EXPECT_EQ(Quote(), "");
}

TEST_F(CreditsViewTest, ATappedQuoteStaysUntilAnotherTapOrAScroll) {
    OpenCredits();
    Click(Group(0), FINGER);
    EXPECT_EQ(Quote(), QuoteOf("type"));
    Click(Group(1), FINGER);
    EXPECT_EQ(Quote(), QuoteOf("band"));
    Click(CenterOf("CreditsBody"), FINGER);
    EXPECT_EQ(Quote(), "");

    Click(Group(0), FINGER);
    // The scroll comes well before the 0.6 s that Quote allows for settling, so a tooltip still on
    // its way must go too.
    StepSeconds(0.1);
    PressKey("downArrow");
    EXPECT_EQ(Quote(), "");
}

TEST_F(CreditsViewTest, GroupsWithoutNamesShowAPlaceholderOrTheirTitleAndShortCreditsStandStill) {
    WriteContent("credits.json", R"({"categories": [
        {"categoryTitle": "Case1/title", "bodyText": "Case2/title"}, {"categoryTitle": "Case3/title"}]})");
    OpenCredits();
    std::vector<std::string> texts;
    for (Label* label : Find("CreditsViewport")->FindAll<Label>()) texts.push_back(label->Text());
    // The first group yields two labels, its title and its body text, and the second only its
    // title.
    EXPECT_THAT(texts, testing::ElementsAre("The Fatal Chord", "The Last Act", "Stolen Time"));

    Scroll(CenterOf("CreditsViewport"), 1);
    EXPECT_EQ(Offset(), 0);
    EXPECT_FALSE(Find("CreditsScrollIndicator")->IsShown());
}

} // namespace
