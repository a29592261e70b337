/*
 * Drives the options screen and checks what reaches the window, the audio buses and the
 * localization. The fixture starts the save manager first, so that a test can fill in stored
 * settings before Start loads the options scene, which applies them. After that, tests act through
 * the option handlers, sliders and buttons, and read back the host, the bus levels or the text
 * shown. The language list's index translation is tested on its own, without a scene.
 */
#include "engine/localization/localization.h"
#include "game/puzzle/level_model.h"
#include "game/settings/localization_system.h"
#include "game/settings/screen_system.h"
#include "game/settings/sound_system.h"
#include "support/options_scene.h"

namespace {

using testing::ElementsAre;

class SettingsTest : public OptionsScene {
protected:
    SettingsTest() { StartSaveManager(engine); }
    void Start() { Load({"OptionsWiring"}); }
    // Reads the bus on the AudioSystem's own object, so an AudioSystem must exist: call it after
    // Start.
    static float LevelOf(const Asset<BaseAudioBus>& bus) { return bus->GetValue(AudioSystem::Instance()->Object()); }
};

TEST_F(SettingsTest, OffersTheCommonSizesThatFitAndTheDisplaysOwn) {
    // A common size must fit in both directions: 1366x768 drops 1280x800 because 800 exceeds 768.
    // The display's own size is added when it is not a common one, as with 1280x1024, and is the
    // only offer when the common ones are all too large, as with 800x600.
    const std::pair<DisplayMode, std::string> cases[] = {
        {{1920, 1080, 60}, "1024x768 1280x720 1280x800 1366x768 1440x900 1600x900 1680x1050 1920x1080 "},
        {{1366, 768, 60}, "1024x768 1280x720 1366x768 "},
        {{1280, 1024, 75}, "1024x768 1280x720 1280x800 1280x1024 "},
        {{800, 600, 60}, "800x600 "},
    };
    for (const auto& [display, expected] : cases) {
        host.Display = display;
        std::string offered;
        for (const DisplayMode& mode : ScreenSystem::GenerateResolutions()) {
            offered += fmt::format("{}x{} ", mode.Width, mode.Height);
        }
        EXPECT_EQ(offered, expected);
    }
}

TEST_F(SettingsTest, OnlyARealChangeTouchesTheWindow) {
    // This stored size is not among those offered, so the row shows 1920x1080 instead.
    Settings() = {.ResolutionWidth = 2560, .ResolutionHeight = 1440};
    Start();
    EXPECT_EQ(Shown("ResolutionSelector"), "1920x1080");

    Options()->OnResolutionChange(1);
    Options()->OnWindowModeChange(1);
    EXPECT_EQ(host.Size, glm::ivec2(1280, 720));
    EXPECT_FALSE(host.Fullscreen);

    host.Size = {900, 700}; // dragged by the player
    // Index 1 is the size already chosen, and -1 and 8 lie just outside the eight sizes offered.
    // None of them may resize the window, or the player's dragged size would be lost.
    for (const int index : {1, -1, 8}) Options()->OnResolutionChange(index);
    Options()->OnWindowModeChange(1);
    EXPECT_EQ(host.Size, glm::ivec2(900, 700));
    EXPECT_EQ(Settings().ResolutionWidth, 1280);
}

TEST_F(SettingsTest, TheBusesStartAtTheStoredVolumesAndFollowTheSliders) {
    Settings() = {.MusicVolume = 20, .EffectsVolume = 90};
    Start();
    // The stored volumes must reach the buses at the start, before a slider has moved.
    EXPECT_EQ(LevelOf(AudioBindings::Bus::musicBus()), 20);
    EXPECT_EQ(LevelOf(AudioBindings::Bus::soundEffectsBus()), 90);

    Options()->Root()->Find<Slider>("MusicVolume")->SetValue(35);
    Options()->Root()->Find<Slider>("EffectsVolume")->SetValue(5);
    EXPECT_EQ(LevelOf(AudioBindings::Bus::musicBus()), 35);
    EXPECT_EQ(LevelOf(AudioBindings::Bus::soundEffectsBus()), 5);
}

TEST_F(SettingsTest, ATransitionMovesABusOverTime) {
    Start();
    const Asset<BaseAudioBus> bus = AudioBindings::Bus::musicBus();
    SoundSystem::Instance()->TransitionRTPC(bus, 39, 0.5f);
    StepSeconds(0.2);
    // After 0.2 of the 0.5 seconds the level is still on its way down; 0.4 seconds later the time
    // is up, and it must be exactly the target.
    EXPECT_THAT(LevelOf(bus), testing::AllOf(testing::Gt(39), testing::Lt(70)));
    StepSeconds(0.4);
    EXPECT_EQ(LevelOf(bus), 39);

    SoundSystem::Instance()->TransitionRTPC(nullptr, 0, 1);
    EXPECT_EQ(TestLog::Take("SoundSystem.TransitionRTPC: AudioSystem.Instance or bus is null."), 1);
}

TEST(LanguageModelTest, TranslatesBetweenTheFullListAndTheAvailableOne) {
    // Y is not marked available, so the full indices 0, 1, 2 become 0, -1, 1 in the available
    // list. Z is therefore 2 in one list and 1 in the other, and mixing the two up would select
    // the wrong language. An index outside either list translates to -1.
    const auto model = Data::Parse(R"({"languages": [
        {"name": "X", "locale": "x", "isAvailable": true},
        {"name": "Y", "locale": "y", "isBeta": true},
        {"name": "Z", "locale": "z", "isAvailable": true}]})",
                                   "languages.json")
                           .As<LanguageModel>();

    EXPECT_THAT(model.GetAvailableLanguageNames(), ElementsAre("X", "Z"));
    EXPECT_EQ(model.GetSelectedLanguage(1).first.locale, "z");
    for (const auto& [available, full] : {std::pair(-1, -1), {0, 0}, {1, 2}, {2, -1}}) {
        EXPECT_EQ(model.GetSelectedLanguage(available).second, full);
    }
    for (const auto& [full, available] : {std::pair(-1, -1), {0, 0}, {1, -1}, {2, 1}, {3, -1}}) {
        EXPECT_EQ(model.GetAvailableLanguageIndex(full), available);
    }
    EXPECT_TRUE(model.IsBeta("y"));
    EXPECT_FALSE(model.IsBeta("z"));
    EXPECT_FALSE(model.IsBeta("unknown"));
}

TEST_F(SettingsTest, AStoredLanguageThatIsNotOfferedShowsTheOneInUse) {
    Settings().Language = 7;
    Start();
    EXPECT_EQ(Shown("LanguageSelector"), "English");
}

/// On a Spanish machine, a stored language that names no offered one is no choice, as -1 is.
class StoredLanguageTest : public SettingsTest, public testing::WithParamInterface<int> {};

TEST_P(StoredLanguageTest, TheRowShowsTheLanguageInUseAndNextChangesIt) {
    // The host's language has to be set before Initialize, which takes the starting locale from
    // it.
    host.Language = "es";
    Localization::Initialize();
    Settings().Language = GetParam();
    Start();
    EXPECT_EQ(Shown("LanguageSelector"), "Español");

    // Español is the last of the two languages, so Next wraps round to English at index 0, and
    // that index replaces the unusable stored one.
    Options()->Root()->Find("LanguageSelector")->Find("Next")->Send(ClickEvent());
    EXPECT_EQ(Shown("LanguageSelector"), "English");
    EXPECT_EQ(Localization::SelectedLocale(), "en");
    EXPECT_EQ(Settings().Language, 0);
}

// GoogleTest allows no minus sign in a test's name, so -2 is spelled "Minus2". The value 2 is the
// first index past the two languages.
INSTANTIATE_TEST_SUITE_P(Stored, StoredLanguageTest, testing::Values(-1, -2, 2, 999), [](const auto& each) {
    return each.param < 0 ? fmt::format("Minus{}", -each.param) : fmt::format("{}", each.param);
});

TEST_F(SettingsTest, TextsEmbedTheLevelsEntriesOnlyWhileItIsPlayed) {
    WriteContent("strings/en/Level.json", R"({"victim": "the baker"})");
    WriteContent("strings/es/Level.json", R"({"victim": "el panadero"})");
    WriteContent("strings/en/Shared.json", R"({"question": "Who saw {case.victim}?"})");
    WriteContent("strings/es/Shared.json", R"({"question": "¿Quién vio a {case.victim}?"})");
    Start();
    // Steps frames until the preparation has finished, then answers how many `case` variables
    // there are.
    const auto prepare = [this](const char* table) {
        const auto level = std::make_shared<LevelModel>();
        level->SetLocalizationTable(table);
        for (const Task<> task = LocalizationSystem::Instance()->PrepareCaseVariables(level); task.IsRunning();) Step();
        return Localization::Variables("case").size();
    };

    EXPECT_EQ(prepare("Level"), 1);
    EXPECT_EQ(LocalizedString("Shared", "question").Text(), "Who saw the baker?");
    // The sentence and the embedded victim must both change language, so the level's variables
    // have to be read again, not just the shared text.
    Options()->OnLanguageChange(1);
    EXPECT_THAT(LocalizedString("Shared", "question").Text(), testing::HasSubstr("el panadero"));

    LocalizationSystem::Instance()->OnGameplayExit();
    EXPECT_THAT(Localization::Variables("case"), testing::IsEmpty());
    for (const char* table : {"", "Missing"}) {
        // Puts a variable in place first, so that the 0 below proves that a level with an empty or
        // missing table clears the one before it.
        prepare("Level");
        EXPECT_EQ(prepare(table), 0);
    }
}

} // namespace
