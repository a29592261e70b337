/*
 * Shows a detective's thoughts and the text box, and checks when each one ends and what it leaves
 * on screen. Think passes a callback that counts into ended, so a thought that resolves twice, or
 * never, shows in the number. The text box reports through OnDialogueEnded instead and is closed
 * by a click.
 */
#include "dialogue_test.h"
#include "game/dialogue/detective_dialog_system.h"
#include "game/dialogue/dialog_box_view.h"
#include "game/dialogue/thought_bubble.h"
#include "game/dialogue/thought_bubble_view.h"

namespace {

using testing::ElementsAre;

class ThoughtTest : public DialogueTest {
protected:
    void Think(ThoughtState state) {
        detective->Get<ThoughtBubble>()->Show(state, [&] { ++ended; });
    }
    static Ref<Element> Part(std::string_view name) { return In<ThoughtBubbleView>(name); }

    // The sprites are listed in the order Clue, Alert, Negative, and the cases below expect each
    // state to find its own.
    Ref<SceneObject> detective = Instantiate(R"({"components": {"ThoughtBubble": {"thoughtBubblePosition": ".",
        "thoughtSprites": ["thoughts/clue", "thoughts/alert", "thoughts/negative"]}}})");
};

TEST_F(ThoughtTest, EachStateHasItsPictureSoundAndTime) {
    const struct {
        ThoughtState state;
        std::string picture, sound;
        Color tint;
        double seconds;
    } cases[]{{ThoughtState::Clue, "thoughts/clue", "Clue", WHITE, 1.25},
              {ThoughtState::Alert, "thoughts/alert", "Alert", Color::Hex(0xde9737), 1},
              {ThoughtState::Negative, "thoughts/negative", "Negative", Color::Hex(0xf05496), 1}};
    for (const auto& [state, picture, sound, tint, seconds] : cases) {
        SCOPED_TRACE(picture);
        // The cases share one fixture, so the count starts again for each.
        ended = 0;
        Think(state);
        EXPECT_THAT(Heard(), ElementsAre(sound));
        EXPECT_EQ(Part("DialogContent")->BackgroundImage().Name(), picture);
        EXPECT_EQ(Part("DialogContent")->ResolvedColor(Style::BackgroundTint), tint);

        // The checks stand 0.05 seconds either side of the end, so a clue is looked at after 1.2
        // and 1.3 seconds. Just before its end the clue has left the bubble and is in flight,
        // while the other pictures are still in place.
        StepSeconds(seconds - 0.05);
        EXPECT_EQ(ended, 0);
        EXPECT_EQ(Part(".flying-clue") != nullptr, state == ThoughtState::Clue);
        EXPECT_EQ(Part("DialogContent")->IsShown(), state != ThoughtState::Clue);
        StepSeconds(0.1);
        EXPECT_EQ(ended, 1);
        // The thought resolves before its bubble has gone; the container disappears within the
        // next two seconds.
        EXPECT_TRUE(Part("DialogContainer")->IsShown());
        StepSeconds(2);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(Part("DialogContainer")->IsShown() || Part(".flying-clue"));
    }
}

TEST_F(ThoughtTest, NoThoughtResolvesAtOnce) {
    Think(ThoughtState::None);
    // The callback runs inside Show, before a frame has passed.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Part("DialogContainer")->IsShown());
}

TEST_F(ThoughtTest, AThoughtEndsUnresolvedWithItsLevel) {
    Think(ThoughtState::Clue);
    // A clue takes 1.25 seconds, so its owner is destroyed midway. The callback must then never
    // run, though the bubble and the flying clue still have to be cleared away.
    StepSeconds(0.8);
    detective->Destroy();
    StepSeconds(2);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(Part("DialogContainer")->IsShown() || Part(".flying-clue"));
}

TEST_F(ThoughtTest, TheTextBoxIgnoresAnEarlyClickAndEndsOnceEachTime) {
    const Ref<DetectiveDialogSystem> system = DetectiveDialogSystem::Instance();
    const Ref<Element> box = In<DialogBoxView>("Container");
    system->OnDialogueEnded.Add(&listener, [&] { ++ended; });
    for (int round = 1; round <= 2; ++round) {
        system->ShowDialog("Hm.", 0.5f);
        Click();
        EXPECT_TRUE(box->IsShown());
        // The box was shown with 0.5 seconds, during which the first click is ignored; after 0.6 a
        // click closes it.
        StepSeconds(0.6);
        // Bounds are in panel units while Click takes a screen position, so the centre is
        // converted.
        Click(box->GetPanel()->PanelToScreen(box->WorldBound().Center()));
        EXPECT_FALSE(box->IsShown());
        // The handler is added once and must be called once per showing, so the count equals the
        // round.
        EXPECT_EQ(ended, round);
    }
}

} // namespace
