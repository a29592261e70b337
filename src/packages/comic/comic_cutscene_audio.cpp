/*
 * Plays cutscene sounds from one settings asset, held by an object that survives scene changes.
 * The first SetAudioSettings creates that object, and later calls only swap the asset. Until then
 * the panel cue, the bubble cue and the state change do nothing, while text pops need no settings
 * and go straight to the listeners of OnTextPop.
 */
#include "packages/comic/comic_cutscene_audio.h"

#include "engine/scene/scene.h"
#include "packages/audio/audio_system.h"

using namespace Brassweir::Plugins::AudioSystem::Runtime;

namespace {

/// Keeps the settings across scenes, but not beyond the engine.
class KeptAudioSettings : public Singleton<KeptAudioSettings> {
public:
    Asset<ComicCutsceneAudioSettings> settings;
};

// Null before the first SetAudioSettings, once the keeper is gone, or when a null asset was handed
// over, so callers test it each time.
const ComicCutsceneAudioSettings* Settings() {
    const KeptAudioSettings* kept = KeptAudioSettings::Instance();
    return kept ? kept->settings.get() : nullptr;
}

} // namespace

void ComicCutsceneAudioSettings::Read(const Data& data) {
    data.Read("cutsceneState", cutsceneState);
    data.Read("bubblePopEvent", bubblePopEvent);
    data.Read("panelEvent", panelEvent);
}

void ComicCutsceneAudio::SetAudioSettings(Asset<ComicCutsceneAudioSettings> settings) {
    if (!KeptAudioSettings::Instance()) {
        const Ref<SceneObject> keeper = Scene::Create("ComicCutsceneAudio");
        keeper->KeepAcrossScenes();
        keeper->Add<KeptAudioSettings>();
    }
    // Relies on Add having registered the new singleton by the time it returns.
    KeptAudioSettings::Instance()->settings = std::move(settings);
}

void ComicCutsceneAudio::SetCutsceneState() {
    if (Settings()) SetAudioState(Settings()->cutsceneState);
}

void ComicCutsceneAudio::PlayPanelEvent() {
    if (!SkipAudioEvents && Settings()) PlaySound(Settings()->panelEvent);
}

void ComicCutsceneAudio::PlayBubblePop() {
    if (!SkipAudioEvents && Settings()) PlaySound(Settings()->bubblePopEvent);
}

void ComicCutsceneAudio::PlayTextPop(int characterId, int emotionType, int gibberishType) {
    if (!SkipAudioEvents) OnTextPop(characterId, emotionType, gibberishType);
}
