/*
 * Checks that the interface shows the picture of the control that performs an action on the device
 * in use. Show writes a small document, builds an object with the glyph components beside it and
 * returns the root, whose elements the tests then read. A press on another device switches the
 * scheme, and the pictures follow after a wait, so the tests let time pass before they look.
 */
#include "controls/controls_test.h"
#include "engine/core/clock.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_document.h"
#include "game/controls/glyph_pictures.h"

namespace {

class InputGlyphsTest : public ControlsTest {
protected:
    /// Answers the document's root.
    Ref<Element> Show(std::string_view components) {
        // Box is a plain element that holds the button, so a component has to be told to look
        // inside it.
        WriteContent("ui/prompt.xml", R"(<Document>
            <Element name="Glyph" style="width: 128px; height: 64px"/> <Element name="Box"><Button/></Element>
        </Document>)");
        // Doubled braces are literal ones for fmt; the components passed in follow the UiDocument,
        // and "." targets that same object.
        const auto object = Instantiate(fmt::format(
            R"({{"components": {{"UiDocument": {{"source": "ui/prompt.xml", "panelSettings": "ui/panels.json#default"}}, {}}}}})",
            components));
        Step();
        return object->Get<UiDocument>()->Root();
    }
};

TEST_F(InputGlyphsTest, GlyphsFollowTheSchemeAQuarterSecondLaterEvenWhenPaused) {
    const auto root = Show(R"(
        "InputGlyphBackgroundImage": {"targetDocument": ".", "backgroundImageName": "Glyph", "action": "UI/Validate"},
        "InputGlyphButtonIcon": {"targetDocument": ".", "buttonName": "Box", "buttonInContainer": true, "action": "UI/Cancel"})");
    const auto glyph = root->Find("Glyph");
    const auto icon = root->Find<Image>();
    // Validate has no picture for the keyboard, so its element is hidden, while Cancel shows the
    // escape key.
    EXPECT_FALSE(glyph->IsDisplayed());
    EXPECT_EQ(icon->Picture().Name(), "glyphs/keyboard/escape");

    Time::SetScale(0);
    TapButton("start");
    StepSeconds(0.2);
    EXPECT_FALSE(glyph->IsDisplayed());
    TapButton("start", {DeviceKind::Gamepad, 7}); // a second gamepad neither restarts nor ends the wait
    // 0.3 s after the first press and 0.1 s after the second. A wait that had started again would
    // run until 0.45 s.
    StepSeconds(0.1);
    EXPECT_TRUE(glyph->IsDisplayed());
    EXPECT_EQ(glyph->BackgroundImage().Name(), "glyphs/gamepad/buttonwest");
    EXPECT_EQ(icon->Picture().Name(), "glyphs/gamepad/buttoneast");

    TapButton("trigger", {DeviceKind::Joystick});
    StepSeconds(0.3);
    // A scheme that has no picture for an action hides the element rather than leaving the old
    // one.
    EXPECT_FALSE(glyph->IsDisplayed() || icon->IsDisplayed());
}

TEST_F(InputGlyphsTest, SeveralGlyphsAreDrawnSideBySide) {
    Show(R"("InputGlyphBackgroundImage": {"targetDocument": ".", "backgroundImageName": "Glyph", "action": "UI/Tab"})");
    Step();
    const Bitmap screen = host.Screenshot();
    // Tab is bound to Q and E, drawn in the left and right halves of the 128 pixels.
    EXPECT_GT(screen.At(12, 28).R, 0.9f) << "the paper of the Q key";
    EXPECT_LT(screen.At(64, 28).R, 0.3f) << "the gap";
    EXPECT_LT(screen.At(64 + 32, 27).R, 0.3f) << "the middle bar of the E, where a Q is hollow";
    // Nearly the same place within the left half is bright, so the two halves hold different keys.
    EXPECT_GT(screen.At(32, 25).R, 0.9f);
}

TEST_F(InputGlyphsTest, EveryBoundControlHasAPicture) {
    using enum DeviceKind;
    // All kinds at once, so that no path fails merely because its device is absent.
    const std::vector<InputDevice> devices{{Keyboard}, {Mouse}, {Touchscreen}, {Gamepad}, {Joystick}};
    for (const InputBinding& binding : playerInput->Actions()->Bindings()) {
        // Only bindings whose sole group is XR are passed over; one that also serves another
        // scheme needs a picture.
        if (binding.IsComposite || binding.Path.starts_with("<Pen>") || binding.Groups == "XR") continue;
        EXPECT_TRUE(GlyphPictures::Compose(devices, {binding.Path}, {GlyphsLayout::Single})) << binding.Path;
    }
}

TEST_F(InputGlyphsTest, AMissingTargetIsLoggedOnce) {
    // Box is found as an element but is no button, and without buttonInContainer it is not
    // searched.
    Show(R"("InputGlyphBackgroundImage": {"targetDocument": ".", "backgroundImageName": "Gone", "action": "UI/Tab"},
            "InputGlyphButtonIcon": {"targetDocument": ".", "buttonName": "Box", "action": "UI/Tab"})");
    // The change of scheme gives both components a reason to look again, and still each message
    // may appear only once.
    TapButton("start");
    StepSeconds(0.3);
    EXPECT_EQ(TestLog::Take("BackgroundImage: Gone is not found."), 1);
    EXPECT_EQ(TestLog::Take("Button Box not found."), 1);
}

} // namespace
