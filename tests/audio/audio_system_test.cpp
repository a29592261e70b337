/*
 * Drives the audio package through its free functions and an offline SoundEngine, and checks what
 * is logged, what is heard and which object receives a call. Create builds the startup audio
 * template, while the mock event, parameter and state stand for types that the provider does not
 * own. Starting and destroying a system show their effect after a Step, so the place of the Step
 * calls matters.
 */
#include "packages/audio/audio_system.h"

#include "engine/sound/sound_engine.h"
#include "support/engine_test.h"
#include "support/mix.h"

namespace Brassweir::Plugins::AudioSystem::Runtime {
namespace {

using testing::_;

struct OtherEvent : BaseAudioEvent {
    MOCK_METHOD(void, Play, (SceneObject&));
    MOCK_METHOD(void, Stop, (SceneObject&));
};
struct OtherParameter : BaseAudioParameter {
    MOCK_METHOD(void, SetValue, (SceneObject&, float));
};
struct OtherState : BaseAudioState {
    MOCK_METHOD(void, SetValue, ());
};

class AudioSystemTest : public EngineTest {
protected:
    Ref<SceneObject> Create() { return Instantiate(R"({"template": "scenes/startup/audio.json"})"); }

    // Judges by the rendered samples, not by a flag. Anything still ringing counts too, so false
    // means that the whole mix stayed quiet for half a second.
    bool ClickIsHeard(SceneObject& target) {
        Data::Parse(R"({"eventValue": "UI/Click"})", "test").As<Asset<BaseAudioEvent>>()->Play(target);
        return Mix::Peak(sound.Render(0.5f)) > 0.01;
    }

    SoundEngine sound{SoundOutput::Offline};
};

TEST_F(AudioSystemTest, AMissingObjectIsOneWarningAndAMissingSystemIsNone) {
    PlaySound(nullptr);
    StopSound(nullptr);
    SetAudioParameter(nullptr, 1);
    SetAudioState(nullptr);

    // The four calls above must log nothing: ElementsAre wants exactly five lines in this order,
    // and the calls below account for all five.
    Create();
    AudioSystem::Instance()->SetValue(nullptr, 1);
    PlaySound(nullptr);
    StopSound(nullptr);
    SetAudioParameter(nullptr, 1);
    SetAudioState(nullptr);
    EXPECT_THAT(
        TestLog::Lines(),
        testing::ElementsAre("AudioSystem.SetValue: bus is null.", "AudioSystem.PlayEvent: audioEvent is null.",
                             "AudioSystem.StopEvent: audioEvent is null.",
                             "AudioSystem.SetParameter: parameter is null.", "AudioSystem.SetState: state is null."));
    TestLog::Take("is null.");
}

TEST_F(AudioSystemTest, TheBankIsLoadedForAsLongAsTheFirstSystemLives) {
    const auto bystander = Scene::Create("Bystander");
    bystander->KeepAcrossScenes();
    const auto first = Create();
    // The system object exists, but no frame has run, so its bank is not loaded yet.
    EXPECT_FALSE(ClickIsHeard(*bystander));

    const auto second = Create();
    Step();
    WriteContent("scenes/empty.json", "{}");
    Scene::Load("empty");
    Step(2);
    // The second system gives way to the first, and its removal must not unload the bank that the
    // first still uses.
    EXPECT_FALSE(second);
    EXPECT_EQ(&AudioSystem::Instance()->Object(), first.Get());
    EXPECT_TRUE(ClickIsHeard(*bystander));

    first->Destroy();
    Step();
    EXPECT_FALSE(ClickIsHeard(*bystander));
    const auto third = Create();
    EXPECT_EQ(&AudioSystem::Instance()->Object(), third.Get());
}

TEST_F(AudioSystemTest, WithoutAProviderItWarnsButStillReachesItsObjects) {
    const auto object = Instantiate(R"({"components": {"AudioSystem": {"library": {}}}})");
    Step(3);
    EXPECT_EQ(TestLog::Take("AudioSystem.Start: library or provider is null."), 1);

    const auto event = std::make_shared<OtherEvent>();
    const auto parameter = std::make_shared<OtherParameter>();
    EXPECT_CALL(*event, Play(testing::Ref(*object)));
    EXPECT_CALL(*parameter, SetValue(testing::Ref(*object), 3));
    PlaySound(event);
    SetAudioParameter(parameter, 3);

    object->Destroy();
    Step();
    EXPECT_EQ(TestLog::Take("AudioSystem.OnDestroy: library or provider is null."), 1);
}

TEST_F(AudioSystemTest, TheProviderActsOnItsOwnerAndIgnoresOtherBackEnds) {
    const auto object = Create();
    Step();
    // Relies on Assets::Load giving the library that the scene uses, since its provider must know
    // the owner that Stop expects.
    const auto library = Assets::Load<AudioLibrary>("audio/library.json");
    OtherEvent event;
    OtherParameter parameter;
    OtherState state;
    EXPECT_CALL(event, Stop(testing::Ref(*object)));
    EXPECT_CALL(parameter, SetValue(_, _)).Times(0);
    EXPECT_CALL(state, SetValue()).Times(0);

    library->provider->StopEvent(event);
    library->provider->SetParameter(&parameter, 1);
    library->provider->SetParameter(nullptr, 1);
    library->provider->SetState(&state);
    library->provider->SetVolume("Ambience", 12);
    // The volume belongs to no object: 12 is read back even for one made just now.
    EXPECT_EQ(library->buses.front()->GetValue(*Scene::Create("Anything")), 12);
}

} // namespace
} // namespace Brassweir::Plugins::AudioSystem::Runtime
