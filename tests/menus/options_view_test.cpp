/*
 * Checks the options screen: what it announces on opening, how it closes, and where and when its
 * tooltip shows. Each test calls Start first, before it touches the settings or the view. The
 * tests then move the focus, press buttons or call the view, and read the result from listeners,
 * the view stack, the log or the layout.
 */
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
        // The name is copied since the handler outlives this call; multiplying by 1.0 turns bools
        // and numbers alike into a double that {:g} can print.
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
    // The selectors announce an index, and for the switches 1 means off: with Fullscreen and
    // GibberishEnabled false, window and voices are 1. The effects volume was not set above and
    // keeps its default of 70.
    EXPECT_EQ(std::exchange(heard, ""), "music=35 effects=70 swap=0 window=1 size=2 comics=0 voices=1 ");
    EXPECT_EQ(FocusedName(), "MusicVolume");

    Open(ViewSlot::Options);
    // The volumes have not changed and are not announced on the second opening, while the
    // selectors announce theirs again.
    EXPECT_EQ(heard, "swap=0 window=1 size=2 comics=0 voices=1 ");
}

TEST_F(OptionsViewTest, ClosesOnceHoweverSoonAndOftenItIsAsked) {
    Start();
    for (const int framesOpen : {0, 1, 2, 10, 60}) {
        SCOPED_TRACE(framesOpen);
        Open(ViewSlot::Pause);
        UISystem::Instance()->OpenView(ViewSlot::Options);
        Step(framesOpen);
        // Two requests to close follow at once. The second must not reach the pause view beneath,
        // which has to stay open with its button focused.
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
    // A folder with something in it now has the name of the settings file, so writing a file there
    // fails.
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

    // No frame is stepped after this, so the tooltip must change its language at once.
    Localization::SelectLocale("es");
    EXPECT_EQ(TooltipTitle(), "Voces de los personajes");
    // The music slider has no tooltip, so focusing it hides the one on show.
    Find("MusicVolume")->Focus();
    EXPECT_EQ(TooltipTitle(), "");

    The<OptionsTooltipController>()->SetEnabled(false);
    Find("SwapSelector")->Focus();
    EXPECT_EQ(TooltipTitle(), "");
}

// It lies over the name of its own row, which its title repeats, so that every other text stays in sight.
TEST_F(OptionsViewTest, TheTooltipHidesNoOtherTextAndNotTheControlItExplains) {
    Start();
    const Ref<Element> tooltip = Find("OptionsTooltip");
    // Measures the text as it is drawn, since a label's box can be larger than its text.
    const auto textOf = [](Label& label) {
        const Rect box = label.WorldBound();
        return Rect{box.X + label.TextOrigin().x, box.Y + label.TextOrigin().y, label.ShapedText().Size().x,
                    label.ShapedText().Size().y};
    };
    // Two screens, two languages, three sizes and four rows make 48 combinations, each named by
    // the trace below.
    for (const glm::ivec2 screen : {glm::ivec2(1024, 768), glm::ivec2(1920, 1080)}) {
        host.Size = screen;
        for (const char* language : {"en", "es"}) {
            Localization::SelectLocale(language);
            Open(ViewSlot::Options);
            for (const int size : {0, 1, 2}) {
                Options()->SetupUiScale(size);
                for (const char* row : {"InterfaceSizeOptionContainer", "SwapOptionContainer",
                                        "CutscenesOptionContainer", "GibberishOptionContainer"}) {
                    SCOPED_TRACE(fmt::format("{}x{}, {}, size {}, {}", screen.x, screen.y, language, size, row));
                    Find(row)->Find(".step-selector")->Focus();
                    Step(3);
                    ASSERT_TRUE(tooltip->IsShown());
                    const Rect card = tooltip->WorldBound();
                    const Rect viewport = Find("OptionsViewport")->WorldBound();
                    EXPECT_TRUE(card.Intersection(Find(row)->Find(".option__control")->WorldBound()).IsEmpty());
                    for (const Ref<Label>& label : Find("OptionsContent")->FindAll<Label>()) {
                        if (label == Find(row)->Find<Label>() || !label->IsShown() || label->Text().empty()) continue;
                        // Text scrolled out of the viewport cannot be hidden by the tooltip, so
                        // only the part inside counts.
                        const Rect seen = textOf(*label).Intersection(viewport);
                        if (seen.IsEmpty()) continue;
                        EXPECT_TRUE(card.Intersection(seen).IsEmpty()) << "it hides " << label->Text();
                    }
                }
            }
        }
    }
}

} // namespace
