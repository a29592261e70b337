#pragma once

#include "engine/core/event.h"
#include "packages/audio/audio_objects.h"

struct ComicCutsceneAudioSettings {
    Asset<Brassweir::Plugins::AudioSystem::Runtime::BaseAudioState> cutsceneState;
    Asset<Brassweir::Plugins::AudioSystem::Runtime::BaseAudioEvent> bubblePopEvent;
    Asset<Brassweir::Plugins::AudioSystem::Runtime::BaseAudioEvent> panelEvent;

    void Read(const Data& data);
};

/// The cutscene player's sound cues.
class ComicCutsceneAudio {
public:
    /// A text line begins: its character, emotion and voice length, as ComicDialogTextLine numbers them.
    static inline Event<int, int, int> OnTextPop;
    /// Silences all three cues.
    static inline bool SkipAudioEvents = false;

    static void SetAudioSettings(Asset<ComicCutsceneAudioSettings> settings);
    /// Sets the `cutsceneState` of the settings last handed over.
    static void SetCutsceneState();

    static void PlayPanelEvent();
    static void PlayBubblePop();
    static void PlayTextPop(int characterId, int emotionType, int gibberishType);
};
