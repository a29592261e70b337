/*
 * Checks that the named audio bindings and the shipped audio library agree, and how a lookup
 * behaves when they do not. A binding finds its object in the library by category and name and
 * answers null when there is no match. AudioEventCache sits on top and keeps its events even after
 * the library has been replaced. The tests swap the library by writing a content file of the same
 * path.
 */
#include "game/sound/audio_bindings.h"

#include "game/sound/audio_event_cache.h"
#include "support/engine_test.h"

namespace {

using Brassweir::Plugins::AudioSystem::Runtime::AudioLibrary;
using AudioBindingsTest = EngineTest;

TEST_F(AudioBindingsTest, EveryNameResolvesToItsOwnObjectOfTheLibrary) {
    using B = AudioBindings;
    const auto library = Assets::Load<AudioLibrary>("audio/library.json");
    // The events of all categories are joined in library order and compared as one list. That
    // catches a binding that resolves to nothing or to a neighbour, and also an event that has no
    // binding. An event added to, removed from or moved in the library therefore needs the same
    // change in the list below.
    std::vector<Asset<BaseAudioEvent>> events;
    for (const auto& category : library->events)
        events.insert(events.end(), category.events.begin(), category.events.end());

    // clang-format off
    EXPECT_EQ(events, (std::vector{
        B::Credits::clickEvent(), B::Credits::hoverEvent(), B::Dialog::alertEvent(), B::Dialog::clueEvent(),
        B::Dialog::negativeEvent(), B::Dialog::gibberishEvent(), B::Dialog::gibberishStopEvent(),
        B::Gameplay::clickEvent(), B::Gameplay::clickButtonEvent(), B::Gameplay::clickDropdownEvent(),
        B::Gameplay::clickOptionEvent(), B::Gameplay::clueHoverEvent(), B::Gameplay::cluePageEvent(),
        B::Gameplay::completeEvent(), B::Gameplay::completeCaseEvent(), B::Gameplay::detectiveFootstepsEvent(),
        B::Gameplay::dialogueEvent(), B::Gameplay::dingEvent(), B::Gameplay::dragCloseEvent(),
        B::Gameplay::dragClueEvent(), B::Gameplay::dragClueWrongEvent(), B::Gameplay::dragOpenEvent(),
        B::Gameplay::hoverEvent(), B::Gameplay::itemEvent(), B::Gameplay::loseEvent(),
        B::Gameplay::newEvidenceEvent(), B::Gameplay::screenTransitionEvent(), B::Gameplay::stickerEvent(),
        B::Gameplay::zoomInEvent(), B::Gameplay::zoomOutEvent(), B::LevelSelect::changePageEvent(),
        B::LevelSelect::clickBackEvent(), B::LevelSelect::clickPlayEvent(), B::LevelSelect::clickSelectEvent(),
        B::LevelSelect::completeEvent(), B::LevelSelect::levelPopupEvent(), B::LevelSelect::levelSelectSlideEvent(),
        B::Menu::clickEvent(), B::Menu::clickBackEvent(), B::Menu::hoverEvent(), B::Menu::menuSlideEvent(),
        B::Menu::menuSlideUpEvent(), B::Music::ambienceEvent(), B::Music::mainEvent(), B::Pause::clickEvent(),
        B::Pause::hoverEvent(), B::UI::alertHoverEvent(), B::UI::changeScreenEvent(), B::UI::clickEvent(),
        B::UI::clickBackEvent(), B::UI::hoverEvent(), B::UI::screenTransitionEvent(), B::Victory::clickEvent(),
        B::Victory::gibberishEvent(), B::Victory::popEvent(), B::Victory::screenTransitionEvent()}));
    // clang-format on
    EXPECT_EQ(library->buses, (std::vector{B::Bus::ambienceBus(), B::Bus::musicBus(), B::Bus::soundEffectsBus()}));
    // Parameters and states are compared in library order too, so their lists must be kept in step
    // in the same way.
    EXPECT_EQ(library->parameters, (std::vector{B::Parameters::gameplayParameter(), B::Parameters::mainParameter(),
                                                B::Parameters::secretFilesParameter()}));
    EXPECT_EQ(library->states, (std::vector{B::States::cutsceneState(), B::States::gameplayState(),
                                            B::States::mainState(), B::States::pauseState()}));
}

TEST_F(AudioBindingsTest, OnlyTheFirstCategoryOfExactlyThatNameIsSearched) {
    // The first Gameplay category has no events, and the search does not go on to the second, so
    // Ding is not found. "Level Select" fails because of its space and "click" because of its
    // small letter. The null before Hover must be skipped, not end the search.
    WriteContent("audio/library.json", R"({"events": [
        {"name": "Gameplay"},
        {"name": "Gameplay", "events": [{"name": "Ding", "eventValue": "x"}]},
        {"name": "Level Select", "events": [{"name": "ClickBack", "eventValue": "x"}]},
        {"name": "Menu", "events": [null, {"name": "Hover", "eventValue": "x"}, {"name": "click", "eventValue": "x"}]}]})");

    EXPECT_TRUE(AudioBindings::Menu::hoverEvent());
    // A category or list that the library lacks altogether gives null as well, here for UI and,
    // below, for the buses.
    EXPECT_FALSE(AudioBindings::UI::hoverEvent());
    EXPECT_FALSE(AudioBindings::Menu::clickEvent());
    EXPECT_FALSE(AudioBindings::Gameplay::dingEvent());
    EXPECT_FALSE(AudioBindings::LevelSelect::clickBackEvent());
    EXPECT_FALSE(AudioBindings::Bus::musicBus());
}

TEST_F(AudioBindingsTest, ALibraryIsLoadedAgainOnceItIsGoneButTheCacheKeepsWhatItFound) {
    // Must come before the library is replaced, since this call finds the cache its events.
    const auto hover = AudioEventCache::UiHover();
    ASSERT_TRUE(hover);
    WriteContent("audio/library.json", "{}");
    // Drops the loaded assets, so that the next lookup reads the empty library just written.
    Assets::Reset();

    EXPECT_FALSE(AudioBindings::UI::hoverEvent());
    EXPECT_EQ(AudioEventCache::UiHover(), hover);
    // This event is first asked for here, when the library is already empty. It can be found only
    // if the cache had taken in its other events by the time UiHover was answered.
    EXPECT_EQ(AudioEventCache::GameplayZoomOut()->Name, "ZoomOut");
}

} // namespace
