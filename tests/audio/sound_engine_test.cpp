/*
 * Renders a SoundEngine offline and measures the samples, so that mixing, fading and limits are
 * checked by ear and not by inner state. The fixture writes a small bank whose sounds are pure
 * tones of 200, 5000 and 1000 Hz; the amplitude at one frequency then tells how loud one sound is
 * in the mix. Each test posts events or sets values first and renders afterwards, since time
 * passes for the engine as it renders. The last test needs no fixture: it opens the speakers on a
 * machine made to have none.
 */
#include "engine/sound/sound_engine.h"

#include <sndfile.h>

#include <cstdlib>
#include <set>

#include "engine/core/content.h"
#include "engine/core/files.h"
#include "support/engine_test.h"
#include "support/mix.h"

namespace {

// OpenAL reads this once. It leaves the program with no speakers, whatever the machine has.
const int NO_DRIVERS = setenv("ALSOFT_DRIVERS", "none", 1);

constexpr SoundObject STAGE = 1, WINGS = 2;
constexpr double LOW = 200, HIGH = 5000, BEEP = 1000, TONE = 0.25, SILENT = 1e-4;

/// A bank of pure tones, so that each sound can be picked out of the mix.
class SoundEngineTest : public EngineTest {
protected:
    SoundEngineTest() {
        WriteContent("bank.json", R"({
            "gameParameters": {"Level": 100},
            "buses": {"Music": ["Level"], "Effects": []},
            "switches": {"Tune": ["Low", "High", "Lost"], "Mood": ["Flat", "Rising"]},
            "states": {"Normal": {}, "Dull": {"Music": {"treble": 0.05}}},
            "events": {
                "Music": {"bus": "Music", "fade": 1,
                          "loop": {"switch": "Tune", "cases": {"Low": "low", "High": "high", "Lost": "lost"}}},
                "Beep": {"bus": "Effects", "play": "beep", "gain": 0.1},
                "Varied": {"bus": "Effects", "play": "beep", "vary": 1},
                "Lost": {"bus": "Effects", "play": "lost"},
                "Speak": {"bus": "Effects", "speak": "beep", "cells": 1, "syllables": 1, "tune": {"switch": "Mood",
                          "cases": {"Flat": {"semitones": [0]}, "Rising": {"semitones": [0, 0, 12, 12]}}}}}})");
        // Half a second holds 100 whole cycles of LOW and 2500 of HIGH, so the end of each loop
        // runs into its start without a jump.
        WriteTone("low.ogg", LOW, 0.5);
        WriteTone("high.ogg", HIGH, 0.5);
        WriteTone("beep.ogg", BEEP, 1);
        sound.LoadBank("bank.json");
    }

    // Lossless, whatever the extension says.
    void WriteTone(const char* name, double hertz, double seconds) {
        std::vector<double> samples;
        for (int frame = 0; frame < seconds * Mix::RATE; ++frame) {
            // Inserts the value twice, once for each of the two interleaved channels.
            samples.insert(samples.end(), 2, TONE * std::sin(2 * std::numbers::pi * hertz * frame / Mix::RATE));
        }
        // Creates the file before its path is asked for; sf_open then overwrites the empty
        // content.
        WriteContent(name, "");
        SF_INFO info{.samplerate = Mix::RATE, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
        SNDFILE* file = sf_open(Content::Path(name).c_str(), SFM_WRITE, &info);
        // Counts single values, not stereo frames, which is why the full size of the vector is
        // passed.
        sf_write_double(file, samples.data(), std::ssize(samples));
        sf_close(file);
    }

    // Throws away the given time and returns the next 0.1 s. That window holds 20, 500 and 100
    // whole cycles of LOW, HIGH and BEEP.
    std::vector<float> After(float seconds) {
        sound.Render(seconds);
        return sound.Render(0.1f);
    }

    SoundEngine sound{SoundOutput::Offline};
};

TEST_F(SoundEngineTest, ALoopHasNoSeamAndPostingItAgainDoesNotDisturbIt) {
    sound.PostEvent("Music", STAGE);
    // Gets past the fade of 1 s, so that the level is steady when the second post arrives.
    sound.Render(1.5f);
    sound.PostEvent("Music", STAGE);

    // A sample dropped or added at any of the eight seams would shift the phase, and a gap even more.
    const auto mix = sound.Render(4);
    // Half a second of two interleaved channels is RATE values, so the comparison below sets each
    // sample against the one a loop earlier.
    const std::size_t loop = Mix::RATE;
    EXPECT_NEAR(Mix::Amplitude(mix, LOW), TONE, 0.001);
    for (std::size_t i = loop; i < mix.size(); ++i) ASSERT_NEAR(mix[i], mix[i - loop], 0.001) << i;
}

TEST_F(SoundEngineTest, ASwitchCrossFadesTheMusicOfItsOwnObjectOnly) {
    sound.PostEvent("Music", STAGE);
    sound.SetSwitch("Tune", "High", WINGS);
    EXPECT_LT(Mix::Amplitude(After(1.2f), HIGH), SILENT);

    sound.SetSwitch("Tune", "High", STAGE);
    // The window runs from 0.45 to 0.55 s of a 1 s fade. At the middle both tones are near 0.71,
    // the root of one half, so the power stays even where a linear fade would give 0.5.
    const auto midway = After(0.45f);
    EXPECT_NEAR(Mix::Amplitude(midway, LOW), TONE * 0.71, 0.02);
    EXPECT_NEAR(Mix::Amplitude(midway, HIGH), TONE * 0.71, 0.02);
    const auto end = After(0.6f);
    EXPECT_LT(Mix::Amplitude(end, LOW), SILENT);
    EXPECT_NEAR(Mix::Amplitude(end, HIGH), TONE, 0.01);
}

TEST_F(SoundEngineTest, AStopIsImmediateAndForOneObjectAndUnloadingStopsAll) {
    sound.SetSwitch("Tune", "High", WINGS);
    sound.PostEvent("Music", STAGE);
    sound.PostEvent("Music", WINGS);
    sound.Render(1.2f);
    sound.StopEvent("Music", STAGE);
    // A switch set after the stop must not start the music of STAGE again.
    sound.SetSwitch("Tune", "Low", STAGE);
    const auto mix = After(0.02f);
    EXPECT_LT(Mix::Amplitude(mix, LOW), SILENT);
    EXPECT_NEAR(Mix::Amplitude(mix, HIGH), TONE, 0.01);

    sound.UnloadBank("bank.json");
    sound.PostEvent("Beep", STAGE);
    EXPECT_LT(Mix::Level(After(0.02f)), SILENT);
}

TEST_F(SoundEngineTest, AStateDullsItsBusAndLevelsFollowTheEar) {
    sound.SetSwitch("Tune", "High", STAGE);
    sound.PostEvent("Music", STAGE);
    sound.SetState("Dull");
    EXPECT_LT(Mix::Amplitude(After(1.2f), HIGH), TONE / 10);
    sound.SetState("Normal");
    EXPECT_NEAR(Mix::Amplitude(After(1.2f), HIGH), TONE, 0.01);

    sound.SetGameParameter("Level", 50);
    // Half the level is heard as half as loud, which is 10 dB less and not the 6 dB of half the
    // amplitude.
    EXPECT_NEAR(20 * std::log10(Mix::Amplitude(After(0.1f), HIGH) / TONE), -10, 0.5);
    // 400 has the effect of 100, the full level. The value set for STAGE also overrides the
    // general 50, which WINGS still reads.
    sound.SetGameParameter("Level", 400, STAGE);
    EXPECT_NEAR(Mix::Amplitude(After(0.1f), HIGH), TONE, 0.01);
    EXPECT_EQ(sound.GameParameter("Level", WINGS), 50);
}

TEST_F(SoundEngineTest, AStreamPlaysOnAfterAFrameLongerThanItsQueue) {
    sound.PostEvent("Music", STAGE);
    sound.Render(1.2f);
    sound.Render(3, 3);
    // Full amplitude here means that a stream whose queue ran dry during the long frame has
    // resumed.
    EXPECT_NEAR(Mix::Amplitude(After(0.1f), LOW), TONE, 0.01);
}

TEST_F(SoundEngineTest, EffectsAreMergedLimitedAndVaried) {
    sound.PostEvent("Beep", STAGE);
    sound.PostEvent("Beep", STAGE);
    // Two posts for one object at the same moment sound as one: 0.25 * 0.1 = 0.025, not 0.05.
    EXPECT_NEAR(Mix::Amplitude(After(0.1f), BEEP), TONE * 0.1, 0.002);
    // Lets the beep of 1 s end, so that it takes no part in the count below.
    sound.Render(1);

    sound.PostEvent("Music", STAGE);
    for (SoundObject object = 10; object < 40; ++object) sound.PostEvent("Beep", object);
    // Thirty objects ask, but sixteen voices sound: 0.25 * 0.1 * 16 = 0.4.
    EXPECT_NEAR(Mix::Amplitude(After(0.1f), BEEP), TONE * 0.1 * 16, 0.01);
    EXPECT_NEAR(Mix::Amplitude(After(1), LOW), TONE, 0.01) << "effects never push the music out";
    // The music has to go first, or it would hide where each varied beep ends.
    sound.StopEvent("Music", STAGE);

    std::set<double> lengths;
    for (int i = 0; i < 3; ++i) {
        sound.PostEvent("Varied", STAGE);
        // One semitone up or down turns 1 s into about 0.94 or 1.06 s, inside the tolerance of
        // 0.07. The set keeps distinct lengths, so a repeated pitch would leave it short of three.
        EXPECT_NEAR(*lengths.insert(Mix::Seconds(sound.Render(1.2f))).first, 1, 0.07);
    }
    EXPECT_EQ(lengths.size(), 3);
}

TEST_F(SoundEngineTest, ALineFollowsItsTuneAndCutsTheLineBefore) {
    sound.PostEvent("Speak", STAGE);
    sound.Render(0.05f);
    sound.SetSwitch("Mood", "Rising", STAGE);
    sound.PostEvent("Speak", STAGE);
    // TONE and not twice that: the first line, begun 0.05 s earlier, no longer sounds.
    EXPECT_NEAR(Mix::Amplitude(After(0.1f), BEEP), TONE, 0.01);
    // The window opens 0.62 s into the line, when the tune has reached 12 semitones, an octave up,
    // and so doubled the frequency.
    const auto end = After(0.42f);
    EXPECT_NEAR(Mix::Amplitude(end, 2 * BEEP), TONE, 0.02);
    EXPECT_LT(Mix::Amplitude(end, BEEP), 0.005);
}

TEST_F(SoundEngineTest, APlainFilePlaysOnceAtItsVolumeWhateverTheBuses) {
    sound.SetGameParameter("Level", 0);
    sound.PlayFile(Content::Path("beep.ogg"), 0.5f);
    const auto mix = sound.Render(2);
    // Peak is 0.25 * 0.5 = 0.125 although the music level is 0, and 2 s of rendering would show a
    // second play of the 1 s file.
    EXPECT_NEAR(Mix::Peak(mix), TONE * 0.5, 0.01);
    EXPECT_NEAR(Mix::Seconds(mix), 1, 0.01);

    sound.PlayFile(Content::Path("beep.ogg"), 1);
    sound.StopFile();
    EXPECT_LT(Mix::Level(After(0.02f)), SILENT);
}

TEST_F(SoundEngineTest, AMissingOrDamagedFileIsOneWarningAndTheRestPlaysOn) {
    const std::string real = Content::ReadText("audio/effects/complete.ogg");
    // In order: no file at all, an empty one, plain text, and a real sound cut off halfway.
    const std::optional<std::string> damages[] = {std::nullopt, "", "not a sound", real.substr(0, real.size() / 2)};
    for (const auto& bytes : damages) {
        SCOPED_TRACE(bytes ? std::ssize(*bytes) : -1);
        // Named by size, so that each damage has a path of its own and its warning can be counted
        // apart.
        const auto file = folder.Path() / (bytes ? std::to_string(bytes->size()) : "absent");
        if (bytes) Files::Write(file, *bytes);
        // The second try must fail quietly, as the engine warns once for a file and not once for a
        // play.
        for (int i = 0; i < 2; ++i) {
            sound.PlayFile(file, 1);
            sound.Render(2);
        }
        EXPECT_EQ(TestLog::Take(file.string()), 1);
    }

    sound.SetSwitch("Tune", "Lost", STAGE);
    for (const char* event : {"Music", "Lost", "Lost"}) sound.PostEvent(event, STAGE);
    EXPECT_EQ(TestLog::Take("lost.ogg"), 1);
    sound.SetSwitch("Tune", "Low", STAGE);
    // The music event outlived its missing file: choosing another case is enough to bring it back,
    // with no new post.
    EXPECT_NEAR(Mix::Amplitude(After(1.2f), LOW), TONE, 0.01);
}

TEST_F(SoundEngineTest, ABadBankOrNameIsReportedAndChangesNothing) {
    sound.PostEvent("Music", STAGE);
    // Pairs a faulty bank with the JSON path that the warning must name, from an unknown name to
    // an empty list and a switch value without a case.
    const std::pair<const char*, const char*> banks[] = {
        {R"({"buses": {"B": ["Nope"]}})", "/buses/B"},
        {R"({"events": {"E": {"bus": "Nope", "play": "x"}}})", "/events/E"},
        {R"({"events": {"E": {"stop": "Nope"}}})", "/events/E"},
        {R"({"buses": {"B": []}, "events": {"E": {"bus": "B", "play": []}}})", "/events/E/play"},
        {R"({"buses": {"B": []}, "switches": {"S": ["a", "b"]},
             "events": {"E": {"bus": "B", "loop": {"switch": "S", "cases": {"a": "x"}}}}})",
         "/events/E/loop/cases/b"}};
    for (const auto& [text, place] : banks) {
        WriteContent("bad.json", text);
        sound.LoadBank("bad.json");
        EXPECT_EQ(TestLog::Take(std::string("bad.json: at ") + place), 1) << text;
    }
    sound.PostEvent("Nope", STAGE);
    sound.SetSwitch("Tune", "Nope", STAGE);
    sound.SetState("Nope");
    sound.SetGameParameter("Nope", 0);
    // One line for each of the four calls above. The rejected switch value leaves Tune at Low,
    // which the amplitude below confirms.
    EXPECT_EQ(TestLog::Take("Nope"), 4);
    EXPECT_NEAR(Mix::Amplitude(After(1.2f), LOW), TONE, 0.01);
}

TEST(SoundWithoutADevice, WarnsOnceAndStillKeepsItsValues) {
    SoundEngine sound(SoundOutput::Speakers);
    sound.LoadBank("audio/bank.json");
    sound.PostEvent("Music/Main", STAGE);
    sound.SetSwitch("Music", "Case2", STAGE);
    sound.PlayFile(Content::Path("audio/music/menu.ogg"), 1);
    sound.SetGameParameter("Music", 35, STAGE);
    sound.Update(1);

    EXPECT_EQ(sound.GameParameter("Music", STAGE), 35);
    // Five kinds of call and an update share a single warning.
    EXPECT_EQ(TestLog::Take("No sound device"), 1);
}

} // namespace
