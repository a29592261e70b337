/*
 * Replaces loose strings with typed functions for the library's buses, events, parameters and
 * states. An accessor passes fixed names to one of the private finders, which gets the library and
 * searches it again on every call, so no result is kept here. Events are found by category and
 * name, the other kinds by name alone. The compiler checks the function names but not the strings:
 * one that does not match the library shows only at run time, as an empty result.
 */
#pragma once

#include <string_view>

#include "packages/audio/audio_system.h"

namespace Brassweir::Plugins::AudioSystem::Runtime {

/// The game's whole sound vocabulary, grouped like the library. An accessor answers none when the
/// library lacks its object: `PlaySound(AudioBindings::Gameplay::dingEvent())`.
class AudioBindings {
public:
    // Buses have no category, so the one string is the whole key. SoundSystem writes the player's
    // two volumes to the music and sound effects buses; the ambience bus receives neither from it.
    struct Bus {
        static Asset<BaseAudioBus> ambienceBus() { return FindBus("Ambience"); }
        static Asset<BaseAudioBus> musicBus() { return FindBus("Music"); }
        static Asset<BaseAudioBus> soundEffectsBus() { return FindBus("SoundEffects"); }
    };

    // In this and the other event groups the first string is the category's name in the library.
    // It happens to equal the struct's name, but nothing ties the two together: renaming the
    // struct does not change what is looked up.
    struct Credits {
        static Asset<BaseAudioEvent> clickEvent() { return FindEvent("Credits", "Click"); }
        static Asset<BaseAudioEvent> hoverEvent() { return FindEvent("Credits", "Hover"); }
    };

    struct Dialog {
        static Asset<BaseAudioEvent> alertEvent() { return FindEvent("Dialog", "Alert"); }
        static Asset<BaseAudioEvent> clueEvent() { return FindEvent("Dialog", "Clue"); }
        static Asset<BaseAudioEvent> gibberishEvent() { return FindEvent("Dialog", "Gibberish"); }
        // Stopping is an event of its own in the library, looked up by its full name like the one
        // above.
        static Asset<BaseAudioEvent> gibberishStopEvent() { return FindEvent("Dialog", "GibberishStop"); }
        static Asset<BaseAudioEvent> negativeEvent() { return FindEvent("Dialog", "Negative"); }
    };

    // The library also has a parameter and a state looked up as "Gameplay". They sit in other
    // lists, so the shared name causes no clash.
    struct Gameplay {
        // "Click" occurs in several groups. The category keeps them apart, so this lookup and the
        // one in Menu are separate, and a change to one string leaves the other alone.
        static Asset<BaseAudioEvent> clickEvent() { return FindEvent("Gameplay", "Click"); }
        static Asset<BaseAudioEvent> clickButtonEvent() { return FindEvent("Gameplay", "ClickButton"); }
        static Asset<BaseAudioEvent> clickDropdownEvent() { return FindEvent("Gameplay", "ClickDropdown"); }
        static Asset<BaseAudioEvent> clickOptionEvent() { return FindEvent("Gameplay", "ClickOption"); }
        static Asset<BaseAudioEvent> clueHoverEvent() { return FindEvent("Gameplay", "ClueHover"); }
        static Asset<BaseAudioEvent> cluePageEvent() { return FindEvent("Gameplay", "CluePage"); }
        // Names are compared whole, so "Complete" does not find "CompleteCase", nor the other way
        // round.
        static Asset<BaseAudioEvent> completeEvent() { return FindEvent("Gameplay", "Complete"); }
        static Asset<BaseAudioEvent> completeCaseEvent() { return FindEvent("Gameplay", "CompleteCase"); }
        static Asset<BaseAudioEvent> detectiveFootstepsEvent() { return FindEvent("Gameplay", "DetectiveFootsteps"); }
        // The event is spelled "Dialogue" but the category above is "Dialog". Each string has to
        // stay as the library spells it.
        static Asset<BaseAudioEvent> dialogueEvent() { return FindEvent("Gameplay", "Dialogue"); }
        static Asset<BaseAudioEvent> dingEvent() { return FindEvent("Gameplay", "Ding"); }
        static Asset<BaseAudioEvent> dragCloseEvent() { return FindEvent("Gameplay", "DragClose"); }
        static Asset<BaseAudioEvent> dragClueEvent() { return FindEvent("Gameplay", "DragClue"); }
        static Asset<BaseAudioEvent> dragClueWrongEvent() { return FindEvent("Gameplay", "DragClueWrong"); }
        static Asset<BaseAudioEvent> dragOpenEvent() { return FindEvent("Gameplay", "DragOpen"); }
        static Asset<BaseAudioEvent> hoverEvent() { return FindEvent("Gameplay", "Hover"); }
        static Asset<BaseAudioEvent> itemEvent() { return FindEvent("Gameplay", "Item"); }
        static Asset<BaseAudioEvent> loseEvent() { return FindEvent("Gameplay", "Lose"); }
        static Asset<BaseAudioEvent> newEvidenceEvent() { return FindEvent("Gameplay", "NewEvidence"); }
        static Asset<BaseAudioEvent> screenTransitionEvent() { return FindEvent("Gameplay", "ScreenTransition"); }
        static Asset<BaseAudioEvent> stickerEvent() { return FindEvent("Gameplay", "Sticker"); }
        static Asset<BaseAudioEvent> zoomInEvent() { return FindEvent("Gameplay", "ZoomIn"); }
        static Asset<BaseAudioEvent> zoomOutEvent() { return FindEvent("Gameplay", "ZoomOut"); }
    };

    // Its Complete event is looked up apart from the one in Gameplay, so callers must pick the
    // group as well as the name.
    struct LevelSelect {
        static Asset<BaseAudioEvent> changePageEvent() { return FindEvent("LevelSelect", "ChangePage"); }
        static Asset<BaseAudioEvent> clickBackEvent() { return FindEvent("LevelSelect", "ClickBack"); }
        static Asset<BaseAudioEvent> clickPlayEvent() { return FindEvent("LevelSelect", "ClickPlay"); }
        static Asset<BaseAudioEvent> clickSelectEvent() { return FindEvent("LevelSelect", "ClickSelect"); }
        static Asset<BaseAudioEvent> completeEvent() { return FindEvent("LevelSelect", "Complete"); }
        static Asset<BaseAudioEvent> levelPopupEvent() { return FindEvent("LevelSelect", "LevelPopup"); }
        // The event's name repeats the group's: the key is "LevelSelectSlide" within
        // "LevelSelect", not "Slide".
        static Asset<BaseAudioEvent> levelSelectSlideEvent() { return FindEvent("LevelSelect", "LevelSelectSlide"); }
    };

    // Its two slide events are separate keys, "MenuSlide" and "MenuSlideUp"; neither stands in for
    // the other.
    struct Menu {
        static Asset<BaseAudioEvent> clickEvent() { return FindEvent("Menu", "Click"); }
        static Asset<BaseAudioEvent> clickBackEvent() { return FindEvent("Menu", "ClickBack"); }
        static Asset<BaseAudioEvent> hoverEvent() { return FindEvent("Menu", "Hover"); }
        static Asset<BaseAudioEvent> menuSlideEvent() { return FindEvent("Menu", "MenuSlide"); }
        static Asset<BaseAudioEvent> menuSlideUpEvent() { return FindEvent("Menu", "MenuSlideUp"); }
    };

    // These are events in the "Music" category, not buses: ambienceEvent gives something to play,
    // while Bus::ambienceBus gives a bus.
    struct Music {
        static Asset<BaseAudioEvent> ambienceEvent() { return FindEvent("Music", "Ambience"); }
        static Asset<BaseAudioEvent> mainEvent() { return FindEvent("Music", "Main"); }
    };

    // Unlike in the event groups, the group's name is not part of the key. Parameters are looked
    // up by their own name in one flat list.
    struct Parameters {
        static Asset<BaseAudioParameter> gameplayParameter() { return FindParameter("Gameplay"); }
        static Asset<BaseAudioParameter> mainParameter() { return FindParameter("Main"); }
        static Asset<BaseAudioParameter> secretFilesParameter() { return FindParameter("SecretFiles"); }
    };

    // Holds the events of the "Pause" category; the state of that name comes from States.
    struct Pause {
        static Asset<BaseAudioEvent> clickEvent() { return FindEvent("Pause", "Click"); }
        static Asset<BaseAudioEvent> hoverEvent() { return FindEvent("Pause", "Hover"); }
    };

    // States form a flat list too. "Gameplay" and "Main" name both a state and a parameter, and
    // the return type tells the two apart.
    struct States {
        static Asset<BaseAudioState> cutsceneState() { return FindState("Cutscene"); }
        static Asset<BaseAudioState> gameplayState() { return FindState("Gameplay"); }
        static Asset<BaseAudioState> mainState() { return FindState("Main"); }
        static Asset<BaseAudioState> pauseState() { return FindState("Pause"); }
    };

    // ScreenTransition exists here, in Gameplay and in Victory, as three separate lookups.
    struct UI {
        static Asset<BaseAudioEvent> alertHoverEvent() { return FindEvent("UI", "AlertHover"); }
        static Asset<BaseAudioEvent> changeScreenEvent() { return FindEvent("UI", "ChangeScreen"); }
        static Asset<BaseAudioEvent> clickEvent() { return FindEvent("UI", "Click"); }
        static Asset<BaseAudioEvent> clickBackEvent() { return FindEvent("UI", "ClickBack"); }
        static Asset<BaseAudioEvent> hoverEvent() { return FindEvent("UI", "Hover"); }
        static Asset<BaseAudioEvent> screenTransitionEvent() { return FindEvent("UI", "ScreenTransition"); }
    };

    // Has a Gibberish event but no stop event beside it; GibberishStop is found in the Dialog
    // group only.
    struct Victory {
        static Asset<BaseAudioEvent> clickEvent() { return FindEvent("Victory", "Click"); }
        static Asset<BaseAudioEvent> gibberishEvent() { return FindEvent("Victory", "Gibberish"); }
        static Asset<BaseAudioEvent> popEvent() { return FindEvent("Victory", "Pop"); }
        static Asset<BaseAudioEvent> screenTransitionEvent() { return FindEvent("Victory", "ScreenTransition"); }
    };

private:
    // Every finder starts here. The result can be empty, and each finder checks for that before it
    // searches.
    static Asset<AudioLibrary> Library();
    static Asset<BaseAudioBus> FindBus(std::string_view name);
    // The category comes first. Both parameters have the same type, so swapped arguments compile
    // and simply look for the wrong category.
    static Asset<BaseAudioEvent> FindEvent(std::string_view category, std::string_view name);
    static Asset<BaseAudioParameter> FindParameter(std::string_view name);
    static Asset<BaseAudioState> FindState(std::string_view name);
};

} // namespace Brassweir::Plugins::AudioSystem::Runtime

using Brassweir::Plugins::AudioSystem::Runtime::AudioBindings;
using Brassweir::Plugins::AudioSystem::Runtime::AudioSystem;
using Brassweir::Plugins::AudioSystem::Runtime::BaseAudioBus;
using Brassweir::Plugins::AudioSystem::Runtime::BaseAudioEvent;
using Brassweir::Plugins::AudioSystem::Runtime::BaseAudioParameter;
using Brassweir::Plugins::AudioSystem::Runtime::BaseAudioState;
using Brassweir::Plugins::AudioSystem::Runtime::PlaySound;
using Brassweir::Plugins::AudioSystem::Runtime::SetAudioParameter;
using Brassweir::Plugins::AudioSystem::Runtime::SetAudioState;
using Brassweir::Plugins::AudioSystem::Runtime::StopSound;
