/*
 * Follows a dialogue from ShowDialog to OnDialogueEnded, both for text in the interaction bubble
 * and for pictures in the dialog view. Say shows a dialogue at a world point, StepSeconds moves
 * time on, and the tests compare visibility, sounds and the count of endings at chosen moments.
 * Further tests cover hiding, handler lifetime, placement near screen edges, the typewriter and
 * the choice from a set. The constructor counts endings for the whole fixture, so a test that
 * starts its own typewriter adds to the same number.
 */
#include "dialogue_test.h"
#include "engine/core/clock.h"
#include "game/dialogue/dialog_system.h"
#include "game/dialogue/dialog_view.h"
#include "game/dialogue/interaction_bubble_view.h"

namespace {

using testing::ElementsAre;

class SpeechBubbleTest : public DialogueTest {
protected:
    SpeechBubbleTest() {
        system->OnDialogueEnded.Add(&listener, [&] { ++ended; });
    }
    void Say(const Asset<DialogueModel>& dialogue, Vec3 where = {0, 0, 0}) {
        system->ShowDialog(drummer, dialogue, where);
    }
    static bool ShowsPictures() { return In<DialogView>("DialogContainer")->IsShown(); }
    static std::string Picture() { return In<DialogView>("DialogContent")->BackgroundImage().Name(); }
    static Ref<Element> Part(std::string_view name) { return In<InteractionBubbleView>(name); }

    Ref<DialogSystem> system = DialogSystem::Instance();
    Ref<InteractionBubbleView> textBubble = Scene::FindAll<InteractionBubbleView>().front();
    Asset<DialogueModel> words =
        Parse<DialogueModel>(R"({"sentences": [{"sprite": "bubbles/key", "text": "Test/long"}]})");
    // The middle sentence has no duration and adds no noticeable time: the whole runs for about
    // two seconds, one for the first picture and one for the last.
    Asset<DialogueModel> pictures = Parse<DialogueModel>(R"({"sentences": [{"sprite": "bubbles/key", "duration": 1},
        {"sprite": "bubbles/lock", "text": "Test/hello"}, {"sprite": "bubbles/idea", "duration": 1}]})");
};

TEST_F(SpeechBubbleTest, TextIsVoicedTypedAndThenGoes) {
    Say(words);
    // The checks fall at 0.8, 0.95, 5.6 and 5.75 seconds. The voice thus starts between the first
    // two, and the bubble goes and the ending is reported between the last two.
    StepSeconds(0.8);
    EXPECT_THAT(Heard(), ElementsAre("Dialogue"));
    StepSeconds(0.15);
    EXPECT_THAT(Heard(), ElementsAre("Gibberish"));
    StepSeconds(4.65);
    EXPECT_TRUE(textBubble->IsVisible());
    EXPECT_EQ(ended, 0);
    StepSeconds(0.15);
    EXPECT_FALSE(textBubble->IsVisible());
    EXPECT_EQ(ended, 1);
}

TEST_F(SpeechBubbleTest, PicturesFollowTheirDurationsOnGameTime) {
    Say(pictures, At(700, 400));
    EXPECT_THAT(Heard(), ElementsAre("Dialogue", "Gibberish"));
    // With the scale at 0, three seconds pass without using up the first picture's duration; it
    // still shows after another 0.9.
    Time::SetScale(0);
    StepSeconds(3);
    Time::SetScale(1);
    StepSeconds(0.9);
    EXPECT_EQ(Picture(), "bubbles/key");
    const Rect bubble = In<DialogView>("DialogContainer")->WorldBound();
    EXPECT_NEAR(bubble.Center().x, 700, 1);
    // At counts from the bottom and bounds count from the top, so the bubble's lower edge at
    // height 400 is expected at 680.
    EXPECT_NEAR(bubble.YMax(), 1080 - 400, 1);

    StepSeconds(1);
    EXPECT_EQ(Picture(), "bubbles/idea");
    EXPECT_FALSE(textBubble->IsVisible());
    EXPECT_EQ(ended, 0);
    StepSeconds(0.2);
    EXPECT_EQ(ended, 1);
    // The ending was reported at about 2.1 seconds; the container is given a little longer to
    // disappear.
    StepSeconds(0.2);
    EXPECT_FALSE(ShowsPictures());
}

TEST_F(SpeechBubbleTest, HidingAtAnyMomentLeavesNothingBehind) {
    for (const auto& dialogue : {words, pictures}) {
        // The moments lie before and after the voice starts, and within the first and the last
        // picture.
        for (const double seconds : {0.0, 0.1, 0.5, 1.2, 1.9}) {
            SCOPED_TRACE(seconds);
            Say(dialogue);
            StepSeconds(seconds);
            system->HideDialog();
            Heard();
            // Six seconds outlast either dialogue, so a timer left running would show itself as a
            // sound, a bubble or an ending. Hiding itself does not count as an ending.
            StepSeconds(6);
            EXPECT_FALSE(textBubble->IsVisible() || ShowsPictures());
            EXPECT_THAT(Heard(), ElementsAre());
        }
    }
    EXPECT_EQ(ended, 0);
}

TEST_F(SpeechBubbleTest, TextCanBeHiddenAfterPicturesHaveEndedByThemselves) {
    Say(pictures);
    StepSeconds(3);
    Say(words);
    // The pictures have run out by now, and hiding must still reach the text bubble, at once and
    // without a frame.
    system->HideDialog();
    EXPECT_FALSE(textBubble->IsVisible());
}

TEST_F(SpeechBubbleTest, PicturesShownWhileTheLastOnesFadeStay) {
    Say(pictures);
    system->HideDialog();
    Say(pictures);
    // Long enough for the first hiding to finish, which must not take the newly shown pictures
    // with it.
    StepSeconds(0.5);
    EXPECT_TRUE(ShowsPictures());
}

TEST_F(SpeechBubbleTest, AnEmptyDialogueEndsAtOnce) {
    Say(Parse<DialogueModel>("{}"));
    // No frame is run, so the ending is reported from within ShowDialog.
    EXPECT_EQ(ended, 1);
}

TEST_F(SpeechBubbleTest, ADialogueCallsTheLivingHandlersThatItStartedWith) {
    struct Caller : Tracked {
        explicit Caller(int& calls) : calls(calls) {}
        void OnEnded() { ++calls; }
        // The counter lives outside the handler, so it can still be read after the handler's
        // object is destroyed.
        int& calls;
    };
    int removedCalls = 0, otherCalls = 0;
    Caller removed(removedCalls), late(otherCalls);
    auto destroyed = std::make_unique<Caller>(otherCalls);
    system->OnDialogueEnded.Add(&removed, &Caller::OnEnded);
    system->OnDialogueEnded.Add(destroyed.get(), &Caller::OnEnded);
    // The handlers are fixed when the dialogue starts. One removed afterwards is still called this
    // time, one added afterwards waits for the next dialogue, and one whose object has died is
    // skipped. The late and the destroyed one share a counter, so 0 clears both.
    Say(pictures);
    system->OnDialogueEnded.Remove(&removed, &Caller::OnEnded);
    system->OnDialogueEnded.Add(&late, &Caller::OnEnded);
    destroyed.reset();
    StepSeconds(3);
    EXPECT_EQ(removedCalls, 1);
    EXPECT_EQ(otherCalls, 0);

    Say(pictures);
    StepSeconds(3);
    EXPECT_EQ(removedCalls, 1);
    EXPECT_EQ(otherCalls, 1);
    EXPECT_EQ(ended, 2);
}

TEST_F(SpeechBubbleTest, TheTextBubbleKeepsItselfOnScreen) {
    Say(words, At(500, 300));
    StepSeconds(0.5);
    const Rect box = Part("InteractionBubbleContent")->WorldBound();
    // Bounds measured at a free spot give the anchors at which the box just touches the 16-unit
    // margin. If XMax were 700 there, the box could move 1204 to the right, so rightmost would be
    // 1704. Height runs upwards for anchors and downwards for bounds, hence the opposite sign in
    // highest.
    const float rightmost = 500 + 1904 - box.XMax(), leftmost = 500 + 16 - box.X, highest = 300 + box.Y - 16;
    // The content may slide along its point until 120 units of its width are left.
    const float mostSlide = box.Width - 120;

    // Past the right edge the content slides first: 50 too far gives -50. Once the slide is used
    // up, the remaining 70 move the whole bubble. Past the left edge and the top there is no
    // slide, so the bubble moves by the full 30 and 40. The last anchor, at the bottom, needs no
    // correction.
    const struct {
        Vec2 anchor;
        float slide;
        Vec2 move;
    } cases[]{{{rightmost - 1, highest - 1}, 0, {0, 0}},
              {{rightmost + 50, 300}, -50, {0, 0}},
              {{rightmost + mostSlide + 70, 300}, -mostSlide, {-70, 0}},
              {{leftmost - 30, highest + 40}, 0, {30, 40}},
              {{500, 0}, 0, {0, 0}}};
    for (const auto& [anchor, slide, move] : cases) {
        SCOPED_TRACE(anchor.x);
        Say(words, At(anchor.x, anchor.y));
        Step(4); // The next is shown while this one is still growing.
        EXPECT_NEAR(Part("InteractionBubbleContent")->Translate().x, slide, 1);
        EXPECT_NEAR(Part("InteractionBubblePoint")->Translate().x, move.x, 1);
        EXPECT_NEAR(Part("InteractionBubblePoint")->Translate().y, move.y, 1);
    }
}

TEST_F(SpeechBubbleTest, TheTextBubbleKeepsClearOfANotch) {
    host.Notch.Right = 100;
    Say(words, At(1600, 300));
    StepSeconds(0.5);
    // The notch is taken off the width first and the usual margin after it, which puts the edge at
    // 1804.
    EXPECT_NEAR(Part("InteractionBubbleContent")->WorldBound().XMax(), 1920 - 100 - 16, 1);
}

TEST_F(SpeechBubbleTest, TheTypewriterRevealsGlyphsEvenlyInRealTime) {
    const Ref<Label> label = In<DialogView>()->Add<Label>();
    const auto drawnGlyphs = [&] {
        int indices = 0;
        // Pieces without pixels are plain shapes and are left out. A glyph is a quad of two
        // triangles, hence six indices.
        for (const Mesh::Piece& piece : host.Drawn().Pieces) indices += piece.With.Pixels ? piece.Count : 0;
        return indices / 6;
    };
    TextElementGlyphTypewriter typewriter(label);
    Time::SetScale(0);
    typewriter.Start({"Test", "bye"}, 1, [&] { ++ended; });
    Step();
    EXPECT_EQ(drawnGlyphs(), 0);
    StepSeconds(0.53);
    // "Good night." has 11 characters, but the space draws nothing, so 10 glyphs are the whole and
    // about 5 are half. They appear although the time scale is 0.
    EXPECT_NEAR(drawnGlyphs(), 5, 1);
    StepSeconds(0.5);
    EXPECT_EQ(drawnGlyphs(), 10);
    EXPECT_EQ(ended, 1);

    typewriter.Start({"Test", "bye"}, 1, [&] { ++ended; });
    typewriter.Stop();
    StepSeconds(2);
    // Stopping leaves the full text drawn and drops the callback, so the count stays at 1.
    EXPECT_EQ(drawnGlyphs(), 10);
    EXPECT_EQ(ended, 1);
}

TEST_F(SpeechBubbleTest, ASetRepeatsItselfOnlyWhenItMust) {
    DialogueSet set;
    EXPECT_EQ(set.GetDialogue(), nullptr);
    set.dialogues = {words};
    EXPECT_EQ(set.GetDialogue(), words);
    EXPECT_EQ(set.GetDialogue(), words);
    set.dialogues = {words, pictures};
    // With two to choose from, avoiding a repeat forces strict turns. Words was given last, before
    // the list was replaced, so pictures comes first.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(set.GetDialogue(), i % 2 ? words : pictures);
}

} // namespace
