/*
 * Renders the shipped sounds offline and measures the result, so that mixing, switches and states
 * are judged by what would be heard. The fixture instantiates the game's audio scene; tests then
 * set buses, states or switches, play an event and examine the samples. Switches and bus values
 * persist from one Hear to the next within a test, so the order of the calls matters. The last
 * test reads the sound files directly, without an engine.
 */
#include "engine/core/content.h"
#include "engine/sound/sound_bank.h"
#include "engine/sound/sound_engine.h"
#include "engine/sound/sound_file.h"
#include "game/sound/audio_bindings.h"
#include "support/engine_test.h"
#include "support/mix.h"

namespace {

using Brassweir::Plugins::AudioSystem::Runtime::AudioLibrary;
using B = AudioBindings;

// A peak above AUDIBLE counts as a sound that is heard; the much lower SILENT is the limit for
// telling a muted bus from one that is on.
constexpr double AUDIBLE = 0.01, SILENT = 1e-4;

/// The shipped sounds, played as the game plays them.
class SoundtrackTest : public EngineTest {
protected:
    SoundtrackTest() {
        Instantiate(R"({"template": "scenes/startup/audio.json"})");
        // Gives the audio scene a frame to start before a test uses AudioSystem::Instance.
        Step();
    }

    // Takes a path of group and value, such as "Music/Main", and sets it through the same asset
    // reference that content files use.
    static void SetSwitch(const std::string& path) {
        SetAudioParameter(Data::Parse(R"({"switchValue": ")" + path + "\"}", "test").As<Asset<BaseAudioParameter>>(),
                          0);
    }

    std::vector<float> Hear(const Asset<BaseAudioEvent>& event, float seconds) {
        PlaySound(event);
        auto mix = sound.Render(seconds);
        StopSound(event);
        // Renders the tail of the stopped event and throws it away, so that it does not leak into
        // the next measurement.
        sound.Render(0.1f);
        return mix;
    }

    // As a member it is built before the constructor's body runs, so it already exists when the
    // audio scene is instantiated. Time passes in it only as Render is called.
    SoundEngine sound{SoundOutput::Offline};
    const SoundBank bank = SoundBank::Load("audio/bank.json");
};

TEST_F(SoundtrackTest, EveryEventButTheStopIsAudible) {
    for (const auto& category : Assets::Load<AudioLibrary>("audio/library.json")->events) {
        for (const auto& event : category.events) {
            EXPECT_EQ(Mix::Peak(Hear(event, 1)) > AUDIBLE, event->Name != "GibberishStop")
                << category.name << event->Name;
        }
    }
}

TEST_F(SoundtrackTest, EachSliderSilencesItsOwnSoundsOnly) {
    for (const bool musicOn : {true, false}) {
        // One bus is open and the other shut, then the reverse. The ambience goes with the
        // effects, not with the music.
        AudioSystem::Instance()->SetValue(B::Bus::musicBus(), musicOn ? 70 : 0);
        AudioSystem::Instance()->SetValue(B::Bus::soundEffectsBus(), musicOn ? 0 : 70);
        EXPECT_EQ(Mix::Peak(Hear(B::Music::mainEvent(), 1)) > SILENT, musicOn);
        for (const auto& effect : {B::UI::clickEvent(), B::Dialog::gibberishEvent(), B::Music::ambienceEvent()}) {
            EXPECT_EQ(Mix::Peak(Hear(effect, 1)) > SILENT, !musicOn) << effect->Name;
        }
    }
}

TEST_F(SoundtrackTest, ThePauseDullsTheMusic) {
    const auto brightness = [&](const Asset<BaseAudioState>& state) {
        SetAudioState(state);
        // Lets the change of state settle before anything is measured.
        sound.Render(1);
        const auto mix = Hear(B::Music::mainEvent(), 3);
        std::vector<float> slopes;
        // Neighbouring samples belong to different channels, so the slope is taken two apart,
        // within one channel. High tones have steeper slopes for the same level, and dividing by
        // the level takes the loudness out: a mix that is merely quieter scores the same.
        for (std::size_t i = 2; i < mix.size(); ++i) slopes.push_back(mix[i] - mix[i - 2]);
        return Mix::Level(slopes) / Mix::Level(mix);
    };
    EXPECT_LT(brightness(B::States::pauseState()), 0.6 * brightness(B::States::gameplayState()));
}

TEST_F(SoundtrackTest, ALevelThatPicksNoMusicIsASecretFileAndGetsThatTune) {
    const auto musicOfLevel = [&](const std::string& music) {
        SetSwitch(music);
        // The ambience is played with its bus at 0, so that the level measured is that of the
        // music.
        AudioSystem::Instance()->SetValue(B::Bus::ambienceBus(), 0);
        PlaySound(B::Music::ambienceEvent());
        return Mix::Level(Hear(B::Music::mainEvent(), 2));
    };
    const double secretFiles = musicOfLevel("Music/SecretFiles");
    // Main, left as it is, must sound like the secret files' tune, whereas Case2 must differ by at
    // least ten times this tolerance.
    EXPECT_NEAR(musicOfLevel("Music/Main"), secretFiles, 1e-5);
    EXPECT_GT(std::abs(musicOfLevel("Music/Case2") - secretFiles), 1e-4);
}

TEST_F(SoundtrackTest, EveryVoiceSpeaksInEveryMoodUntilItIsCut) {
    for (const std::string& character : bank.Switches.at("Character")) {
        for (const std::string& emotion : bank.Switches.at("Emotion")) {
            SCOPED_TRACE(character + " " + emotion);
            SetSwitch("Character/" + character);
            SetSwitch("Emotion/" + emotion);
            SetSwitch("Length/Short");
            const double brief = Mix::Seconds(Hear(B::Dialog::gibberishEvent(), 1.2f));
            SetSwitch("Length/Long");
            EXPECT_GT(brief, 0.2);
            EXPECT_GT(Mix::Seconds(Hear(B::Dialog::gibberishEvent(), 2)), 1.5 * brief);
        }
    }
    PlaySound(B::Dialog::gibberishEvent());
    sound.Render(0.2f);
    // The loop leaves the length on Long, so the voice would go on well past 0.2 seconds if the
    // stop event did not cut it.
    EXPECT_LT(Mix::Seconds(Hear(B::Dialog::gibberishStopEvent(), 1)), 0.06);
}

TEST_F(SoundtrackTest, EverythingAtOnceAtFullVolumeDoesNotClip) {
    const auto library = Assets::Load<AudioLibrary>("audio/library.json");
    for (const auto& bus : library->buses) AudioSystem::Instance()->SetValue(bus, 100);
    PlaySound(B::Music::mainEvent());
    // Brings the music up to its running level before everything else joins in.
    sound.Render(2);
    for (const auto& category : library->events) {
        for (const auto& event : category.events) PlaySound(event);
    }
    EXPECT_LE(Mix::Peak(sound.Render(3)), 1);
}

TEST(SoundFiles, HaveHeadroomAndLoopsAreLongEvenAndJoinUp) {
    for (const std::string folder : {"effects", "voices", "ambience", "music"}) {
        const auto names = Content::List("audio/" + folder, ".ogg");
        EXPECT_FALSE(names.empty());
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            const auto [samples, rate] = SoundFile(Content::Path(name)).ReadAll();
            EXPECT_LT(Mix::Peak(samples), 0.9);
            if (folder == "music") {
                // In decibels, -19 give or take 2 is a level between about 0.09 and 0.14, which
                // keeps the tunes about equally loud.
                EXPECT_NEAR(20 * std::log10(Mix::Level(samples)), -19, 2);
            }
            if (folder == "music" || folder == "ambience") {
                // A fiftieth of a second in samples of all channels: at a rate of 48000 that is
                // 960 frames.
                const int moment = rate / 50 * Clip::CHANNELS;
                EXPECT_GE(std::ssize(samples), 30 * rate * Clip::CHANNELS);
                // Compares the first sample with the same channel of the last frame, since a jump
                // between them would click each time the loop restarts. The two checks below make
                // sure that neither end fades into silence, which would leave a gap there.
                EXPECT_NEAR(samples.front(), samples.end()[-Clip::CHANNELS], 0.03);
                EXPECT_GT(Mix::Level({samples.begin(), samples.begin() + moment}), 0.005);
                EXPECT_GT(Mix::Level({samples.end() - moment, samples.end()}), 0.005);
            }
        }
    }
}

} // namespace
