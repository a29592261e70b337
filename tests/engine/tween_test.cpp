/*
 * Plays tweens and sequences frame by frame and checks the animated value and the order of
 * callbacks. ValueTo animates the fixture's value in a straight line, so the expected numbers are
 * plain proportions, and Note builds callbacks that record their name. A frame lasts a sixtieth of
 * a second, which makes Step(30) half a second.
 */
#include "engine/core/clock.h"
#include "engine/scene/object_tweens.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

class TweenTest : public EngineTest {
protected:
    Tween ValueTo(float end, float duration) {
        return Tween::To<float>(
            object, [this] { return value; }, [this](float next) { value = next; }, end, duration, Ease::Linear);
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }

    Ref<SceneObject> object = Scene::Create("Target");
    float value = 0;
    std::vector<std::string> notes;
};

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // Neighbouring points 0.001 apart may differ by 0.06 at most. InOutBounce is taken as the last
    // curve, so one added after it would not be checked.
    for (int i = 0; i <= int(Ease::InOutBounce); ++i) {
        for (float t = 0; t < 1; t += 0.001f) {
            ASSERT_NEAR(Evaluate(Ease(i), t), Evaluate(Ease(i), t + 0.001f), 0.06f) << "ease " << i << " at " << t;
        }
    }
    EXPECT_FLOAT_EQ(Evaluate(Data::Parse("\"OutQuad\"", "test").As<Ease>(), 0.5f), 0.75f);
    EXPECT_GT(Evaluate(Data::Parse("\"OutBack\"", "test").As<Ease>(), 0.7f), 1);
}

TEST_F(TweenTest, NestedSequencesKeepTheirTimesAndOrder) {
    // inner lasts 0.5 + 1 = 1.5 seconds and starts at 0.5 in outer, which gives 2 in all. "joined"
    // and "inserted" fall on 0.5, "inner" on 1, "last" on 2. After 90 frames the value is halfway,
    // at 5.
    const Sequence inner = Sequence().AppendInterval(0.5f).AppendCallback(Note("inner")).Append(ValueTo(10, 1));
    inner.OnComplete(Note("inner done"));
    const Sequence outer = Sequence()
                               .AppendInterval(0.5f)
                               .Append(inner)
                               .JoinCallback(Note("joined"))
                               .AppendCallback(Note("last"))
                               .InsertCallback(0.5f, Note("inserted"));
    outer.OnComplete(Note("done"));
    EXPECT_FLOAT_EQ(outer.Duration(), 2);

    Step(29);
    EXPECT_THAT(notes, ElementsAre());
    Step();
    EXPECT_THAT(notes, ElementsAre("joined", "inserted"));
    Step(60);
    EXPECT_NEAR(value, 5, 1e-3);
    Step(30);
    EXPECT_EQ(value, 10);
    EXPECT_THAT(notes, ElementsAre("joined", "inserted", "inner", "inner done", "last", "done"));
    EXPECT_FALSE(outer.IsActive() || inner.IsActive());
}

TEST_F(TweenTest, TheStartValueIsReadWhenPlaybackArrives) {
    // The start value is neither the 0 from building nor the later -50, but the 100 set by the
    // callback: halfway to 200 is 150. The second tween waits from 1 to 2, so at 2.5 seconds it is
    // halfway from 200 to 0.
    Sequence().AppendCallback([this] { value = 100; }).Append(ValueTo(200, 1)).Append(ValueTo(0, 1).SetDelay(1));
    value = -50;
    Step(30);
    EXPECT_NEAR(value, 150, 0.01);
    Step(120);
    EXPECT_NEAR(value, 100, 0.01);
}

TEST_F(TweenTest, SequencesLoopFromTheirFirstStartValues) {
    // A round takes 2 seconds. At 2.5, Restart is half a second into the first tween again, at 5,
    // while Yoyo runs backwards and is halfway between 30 and 10. At 4.5 both play forwards, at 5.
    for (const auto& [type, expected] : {std::pair(LoopType::Restart, 5.0f), std::pair(LoopType::Yoyo, 20.0f)}) {
        value = 0;
        notes.clear();
        const Tween loop = Sequence()
                               .AppendCallback(Note("top"))
                               .Append(ValueTo(10, 1))
                               .Append(ValueTo(30, 1))
                               .SetLoops(FOREVER, type);
        Step(150);
        EXPECT_NEAR(value, expected, 0.01);
        EXPECT_EQ(notes.size(), type == LoopType::Restart ? 2u : 1u);
        Step(120);
        EXPECT_NEAR(value, 5, 0.01);
        // The loop has no end and would go on writing to value during the next case.
        loop.Kill();
    }
}

TEST_F(TweenTest, CompletingSkipsCallbacksAndKillingStaysPut) {
    Sequence().Append(ValueTo(10, 1)).AppendCallback(Note("step")).SetTarget(object).OnComplete(Note("done"));
    // Jumps to the end value, but neither the callback in the sequence nor its OnComplete may run:
    // the final notes hold only "killed".
    Tweens::CompleteOf(object);
    EXPECT_EQ(value, 10);

    ValueTo(20, 1).OnComplete(Note("done")).OnKill(Note("killed"));
    Step(30);
    Tweens::KillOf(object);
    Step(60);
    EXPECT_NEAR(value, 15, 0.01);
    EXPECT_THAT(notes, ElementsAre("killed"));
}

TEST_F(TweenTest, OnlyRealTimeTweensPlayWhileTheGameIsPaused) {
    Time::SetScale(0);
    ValueTo(10, 0.1f);
    Tween::DelayedCall(object, 0.1f, Note("called"));
    Step(10);
    EXPECT_EQ(value, 0);
    EXPECT_THAT(notes, ElementsAre("called"));
}

TEST_F(TweenTest, ACallbackMayKillEverythingAndStartAnew) {
    Sequence()
        .AppendCallback([this] {
            // Ends the running sequence and the delayed call below, so neither may note anything,
            // while the tween started right after it must live on.
            Tweens::KillAll();
            ValueTo(1, 0.1f);
        })
        .AppendCallback(Note("same sequence"))
        .OnComplete(Note("done"));
    Tween::DelayedCall(nullptr, 0, Note("other tween"));
    Step(10);
    EXPECT_THAT(notes, ElementsAre());
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, ALinkedSequenceEndsWithTheOwnerThatItDestroys) {
    const Tween tween = Sequence()
                            .AppendCallback([this] { object->Destroy(); })
                            .Append(ScaleTo(object, 2, 0.1f))
                            .AppendCallback(Note("too late"))
                            .SetLink(object);
    // 20 frames are a third of a second, enough to reach the callback at 0.1 if the sequence
    // outlived its object.
    Step(20);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, AShakeSwingsBothWaysAndComesBackToRest) {
    object->LocalRotation.z = 30;
    ShakeRotation(object, 0.5f, {0, 0, 10});
    std::vector<float> angles;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        angles.push_back(object->LocalRotation.z);
    }
    EXPECT_THAT(angles, testing::Each(testing::FloatNear(30, 10)));
    EXPECT_THAT(angles, testing::AllOf(testing::Contains(testing::Gt(32)), testing::Contains(testing::Lt(28))));
    // 30 frames are the full half second, and the angle has to return exactly, not just nearly.
    EXPECT_EQ(object->LocalRotation, Vec3(0, 0, 30));
}

} // namespace
