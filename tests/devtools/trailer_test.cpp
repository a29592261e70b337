/*
 * Plays the trailer scene frame by frame and checks its picture, sound, exits and layout. Begin
 * loads the scene afresh, so one test can go through several runs with other content, settings or
 * screen sizes. Pictures are read from the player or from a screenshot, while sound is rendered
 * offline and measured. Leaving is recognised by the name of the scene that follows, kiosk.
 */
#include "engine/core/content.h"
#include "engine/core/files.h"
#include "engine/input/devices.h"
#include "engine/scene/canvas/video_player.h"
#include "game/sound/audio_bindings.h"
#include "support/engine_test.h"
#include "support/mix.h"
#include "support/start_save_manager.h"

namespace {

using namespace std::string_literals;

/// One second at 36 by 20 and ten frames a second: half red, half blue, with a white band along the top.
std::string SmallVideo() {
    return Files::Read(FIXTURE "/red_then_blue.ogv");
}

// The three channel errors are added together, which leaves room for lossy video: (0.95, 0.04,
// 0.03) is 0.12 away from pure red and passes. Alpha must be exactly 1.
MATCHER_P3(IsAbout, red, green, blue, "") {
    return std::abs(arg.R - red) + std::abs(arg.G - green) + std::abs(arg.B - blue) < 0.15f && arg.A == 1;
}

/// The shipped trailer scene, which returns to an empty one.
class Trailer : public EngineTest {
protected:
    Trailer() { WriteContent("scenes/kiosk.json", "{}"); }

    void Begin() {
        Scene::Load("trailer");
        Step();
    }

    // Each call restarts the trailer, then sends a press and a release in separate frames. The
    // sample is taken by value because its What is overwritten, while its button and pointer stay
    // as the caller set them.
    bool IsLeftBy(PointerSample press) {
        Begin();
        for (const auto what : {PointerSample::Kind::Down, PointerSample::Kind::Up}) {
            press.What = what;
            Devices::ReportPointer(press);
            Step();
        }
        return Scene::Name() == "kiosk";
    }

    static Ref<VideoPlayer> Player() { return Scene::FindFirst<VideoPlayer>(); }
};

TEST_F(Trailer, TheVideoPlaysUprightInItsColoursOnTimeAndRepeats) {
    WriteContent("video/trailer.ogv", SmallVideo());
    Begin();
    ASSERT_EQ(Player()->Picture()->Size, glm::ivec2(36, 20));
    // Row 0 holds the white band, so an upside-down picture would fail here. The later samples use
    // row 19, well clear of the band.
    EXPECT_THAT(Player()->Picture()->At(35, 0), IsAbout(1, 1, 1));
    // The samples fall at about 0.45, 0.55, 0.95 and 1.05 seconds. Red turns to blue at 0.5, and
    // red at 1.05 shows that the one-second video has started over.
    StepSeconds(0.45);
    EXPECT_THAT(Player()->Picture()->At(35, 19), IsAbout(1, 0, 0));
    StepSeconds(0.1);
    EXPECT_THAT(host.Screenshot().At(960, 800), IsAbout(0, 0, 1));
    StepSeconds(0.4);
    EXPECT_THAT(Player()->Picture()->At(35, 19), IsAbout(0, 0, 1));
    StepSeconds(0.1);
    EXPECT_THAT(Player()->Picture()->At(35, 19), IsAbout(1, 0, 0));
}

TEST_F(Trailer, ABadVideoIsOneWarningAndAKeyStillReturns) {
    const std::string whole = SmallVideo();
    std::string garbled = whole;
    // Flipping bits of one byte keeps the length, so this damage can't be noticed from the file's
    // size.
    garbled[whole.size() - 200] ^= 0x55;
    const std::string sound = Content::ReadText("video/trailer.ogg");

    const auto expectOneWarning = [&] {
        Begin();
        // Three seconds cover many frames, so a warning repeated on each failed frame would be
        // counted more than once.
        StepSeconds(3);
        EXPECT_EQ(TestLog::Take("trailer.ogv"), 1);
        EXPECT_FALSE(Player()->Picture());
        Devices::ReportKey("x", true);
        Devices::ReportKey("x", false);
        Step(2);
        EXPECT_EQ(Scene::Name(), "kiosk");
    };
    // The cases are an empty file, one cut near its start, one cut near its end, a damaged one,
    // and a sound file under the video's name. The s suffix makes the first element a std::string
    // like the others, which the braced list needs to deduce one type.
    for (const std::string& bytes : {""s, whole.substr(0, 500), whole.substr(0, whole.size() - 200), garbled, sound}) {
        SCOPED_TRACE(bytes.size());
        WriteContent("video/trailer.ogv", bytes);
        expectOneWarning();
    }
    WriteContent("scenes/trailer.json", R"({"components": {"VideoPlayer": {"video": "video/no_trailer.ogv"}}})");
    // Assets are reset after the scene file is rewritten and before it is loaded, so that the load
    // reads the new file.
    Assets::Reset();
    Begin();
    StepSeconds(1);
    EXPECT_EQ(TestLog::Take("no_trailer.ogv"), 1);
}

TEST_F(Trailer, TheShippedVideoIsWholeAndAsLongAsItsSound) {
    VideoFile video(Content::Path("video/trailer.ogv"));
    double seconds = 0;
    while (video.NextFrame()) seconds += video.FrameSeconds();

    SoundEngine sound(SoundOutput::Offline);
    sound.PlayFile(Content::Path("video/trailer.ogg"), 1);
    // Rendering 30 seconds leaves room beyond the 23 that the next check allows, so the sound's
    // measured length is not cut off by the render.
    EXPECT_NEAR(Mix::Seconds(sound.Render(30)), seconds, 0.5);
    EXPECT_NEAR(seconds, 20, 3);
}

TEST_F(Trailer, ItSoundsAtTheMusicVolumeUntilItIsLeft) {
    SoundEngine sound(SoundOutput::Offline);
    // Begin runs inside the measurement, so each level comes from a new player that started under
    // the current settings.
    const auto level = [&] {
        Begin();
        return Mix::Level(sound.Render(2));
    };
    const double full = level();
    ASSERT_GT(full, 0.01);
    EXPECT_EQ(Player()->Volume, 1);

    StartSaveManager(engine)->Settings().MusicVolume = 70;
    EXPECT_LT(level(), full * 0.75);
    EXPECT_FLOAT_EQ(Player()->Volume, 0.7f);

    // The bus counts before the setting.
    Instantiate(R"({"template": "scenes/startup/audio.json"})");
    Step();
    // MusicVolume is still 70 here, so a volume of 0.2 can only have come from the bus.
    AudioSystem::Instance()->SetValue(AudioBindings::Bus::musicBus(), 20);
    Begin();
    EXPECT_FLOAT_EQ(Player()->Volume, 0.2f);

    // Neither the trailer nor the loops that it interrupted are left playing.
    PlaySound(AudioBindings::Music::mainEvent());
    PlaySound(AudioBindings::Music::ambienceEvent());
    ASSERT_TRUE(IsLeftBy({}));
    // The first two seconds are rendered and dropped, so that sound still dying away doesn't
    // count; the peak is taken from the third.
    sound.Render(2);
    EXPECT_LT(Mix::Peak(sound.Render(1)), 0.0001f);
    // The sound engine is a local that goes when the test returns, so the scene is taken down
    // while it still exists.
    Scene::Reset();
}

TEST_F(Trailer, OnlyTheLeftAndRightButtonsLeaveIt) {
    EXPECT_TRUE(IsLeftBy({.Button = 0}));
    EXPECT_TRUE(IsLeftBy({.Button = 1}));
    EXPECT_FALSE(IsLeftBy({.Button = 2}));
    // This differs from the default sample, which does leave the trailer, in nothing but the
    // pointer's id.
    EXPECT_FALSE(IsLeftBy({.PointerId = 1}));
}

TEST_F(Trailer, ThePromptBlinksAndTheCanvasFitsTheScreen) {
    Begin();
    std::string seen;
    // The steps add up to 0.5, 0.7, 1.9, 2.1, 2.5 and 2.7 seconds. The prompt therefore appears
    // between 0.5 and 0.7, goes between 1.9 and 2.1, and is back by 2.7.
    for (const double seconds : {0.5, 0.2, 1.2, 0.2, 0.4, 0.2}) {
        StepSeconds(seconds);
        seen += Scene::Find("Prompt")->IsActive() ? '#' : '-';
    }
    EXPECT_EQ(seen, "-##--#");

    // Screens at 16:9 or wider match the height (1), and the narrower 1920 by 1200, at 1.6,
    // matches the width (0). The size is set before Begin, so the scene loads with it.
    for (const auto& [size, match] : {std::pair{glm::ivec2(1920, 1080), 1}, {{2560, 1080}, 1}, {{1920, 1200}, 0}}) {
        host.Size = size;
        Begin();
        EXPECT_EQ(Scene::FindFirst<CanvasScaler>()->MatchWidthOrHeight, match) << size.x << "x" << size.y;
    }
}

} // namespace
