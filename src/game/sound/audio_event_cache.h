/*
 * Keeps one set of sound events in a function-local static, so that frequent sounds need no new
 * lookup in AudioBindings. The public getters go through Found(), which builds the set when first
 * called and afterwards returns the same object.
 */
#pragma once

#include "game/sound/audio_bindings.h"

/// The events that play most often, all looked up once, on the first use of any.
class AudioEventCache {
public:
    static const Asset<BaseAudioEvent>& GameplayHover() { return Found().gameplayHover; }
    static const Asset<BaseAudioEvent>& GameplayClickDropdown() { return Found().gameplayClickDropdown; }
    static const Asset<BaseAudioEvent>& GameplayClickOption() { return Found().gameplayClickOption; }
    static const Asset<BaseAudioEvent>& GameplayDragOpen() { return Found().gameplayDragOpen; }
    static const Asset<BaseAudioEvent>& GameplayZoomIn() { return Found().gameplayZoomIn; }
    static const Asset<BaseAudioEvent>& GameplayZoomOut() { return Found().gameplayZoomOut; }
    static const Asset<BaseAudioEvent>& UiHover() { return Found().uiHover; }

private:
    // C++ runs this initialisation once, even when several threads arrive together. The references
    // handed out stay valid until static objects are destroyed at program exit.
    static const AudioEventCache& Found() {
        static const AudioEventCache cache;
        return cache;
    }

    // The initialisers run in the order of declaration, as part of building the static in Found().
    Asset<BaseAudioEvent> gameplayHover = AudioBindings::Gameplay::hoverEvent();
    Asset<BaseAudioEvent> gameplayClickDropdown = AudioBindings::Gameplay::clickDropdownEvent();
    Asset<BaseAudioEvent> gameplayClickOption = AudioBindings::Gameplay::clickOptionEvent();
    Asset<BaseAudioEvent> gameplayDragOpen = AudioBindings::Gameplay::dragOpenEvent();
    Asset<BaseAudioEvent> gameplayZoomIn = AudioBindings::Gameplay::zoomInEvent();
    Asset<BaseAudioEvent> gameplayZoomOut = AudioBindings::Gameplay::zoomOutEvent();
    Asset<BaseAudioEvent> uiHover = AudioBindings::UI::hoverEvent();
};
