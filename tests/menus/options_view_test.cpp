#include "engine/localization/localization.h"
#include "game/menus/options_tooltip_controller.h"
#include "support/options_scene.h"

namespace {

class OptionsViewTest : public OptionsScene {
protected:
    void Start() { Load({"OptionsWiring", "SoundSystem", "ScreenSystem", "LocalizationSystem"}); }
    static Ref<Element> Find(std::string_view name) { return Options()->Root()->Find(name); }
    static std::string TooltipTitle() {
        return Find("OptionsTooltip")->IsShown() ? Find("TooltipTitle").As<Label>()->Text() : "";
    }
};

TEST_F(OptionsViewTest, EveryOpeningAnnouncesTheStoredSettingsInOrder) {
    Start();
    Settings() = {.Fullscreen = false, .MusicVolume = 35, .ButtonScale = 2, .GibberishEnabled = false};
    std::string heard;
    const auto listen = [&](auto& event, const char* name) {
        event.Add(Options().Get(), [&heard, name](auto value) { heard += fmt::format("{}={:g} ", name, 1.0 * value); });
    };
    listen(Options()->OnMusicVolumeChanged, "music");
    listen(Options()->OnEffectsVolumeChanged, "effects");
    listen(Options()->OnSwapOptionChanged, "swap");
    listen(Options()->OnWindowModeChanged, "window");
    listen(Options()->OnInterfaceSizeOptionChanged, "size");
    listen(Options()->OnCutscenesOptionChanged, "comics");
    listen(Options()->OnGibberishOptionChanged, "voices");

    Open(ViewSlot::Options);
    EXPECT_EQ(std::exchange(heard, ""), "music=35 effects=70 swap=0 window=1 size=2 comics=0 voices=1 ");
    EXPECT_EQ(FocusedName(), "MusicVolume");

    Open(ViewSlot::Options);
    EXPECT_EQ(heard, "swap=0 window=1 size=2 comics=0 voices=1 ");
}

TEST_F(OptionsViewTest, ClosesOnceHoweverSoonAndOftenItIsAsked) {
    Start();
    for (const int framesOpen : {0, 1, 2, 10, 60}) {
        SCOPED_TRACE(framesOpen);
        Open(ViewSlot::Pause);
        UISystem::Instance()->OpenView(ViewSlot::Options);
        Step(framesOpen);
        Options()->CloseOptions();
        Press("buttonEast");
        StepSeconds(1);
        EXPECT_FALSE(Options()->IsOpen());
        EXPECT_TRUE(UISystem::Instance()->IsViewOpen(ViewSlot::Pause));
        EXPECT_EQ(FocusedName(), "ResumeButton");
    }
}

TEST_F(OptionsViewTest, ClosesEvenWhenTheSettingsCannotBeSaved) {
    Start();
    Open(ViewSlot::Options);
    const std::filesystem::path file = host.DataFolder / "save/Standalone/settings.json";
    remove(file);
    create_directories(file / "in the way");

    Press("buttonEast");
    StepSeconds(1);
    EXPECT_FALSE(Options()->IsOpen());
    EXPECT_EQ(TestLog::Take("The settings could not be saved"), 1);
}

TEST_F(OptionsViewTest, TheTooltipFollowsTheFocusAndTheLanguageUntilDisabled) {
    Start();
    Open(ViewSlot::Options);
    Find("GibberishSelector")->Focus();
    Step(3);
    EXPECT_EQ(TooltipTitle(), "Character voices");
    EXPECT_NEAR(Find("OptionsTooltip")->WorldBound().YMax(), Find("GibberishOptionContainer")->WorldBound().Y, 1);

    Localization::SelectLocale("es");
    EXPECT_EQ(TooltipTitle(), "Voces de los personajes");
    Find("MusicVolume")->Focus();
    EXPECT_EQ(TooltipTitle(), "");

    The<OptionsTooltipController>()->SetEnabled(false);
    Find("SwapSelector")->Focus();
    EXPECT_EQ(TooltipTitle(), "");
}

} // namespace
