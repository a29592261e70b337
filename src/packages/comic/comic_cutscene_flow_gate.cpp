/*
 * Looks up whether a level's start or end has a cutscene, and launches it if so. The static
 * entries lead to Request, which finds the gate and hands it the audio settings, and then to
 * TryPlayCutscene, which consults the registry. A flag held from launch to completion turns away
 * further requests. On false the callback is dropped, so the caller must go on by itself.
 */
#include "packages/comic/comic_cutscene_flow_gate.h"

#include "engine/scene/scene.h"
#include "packages/comic/comic_cutscene_audio.h"
#include "packages/comic/comic_cutscene_launcher.h"
#include "packages/comic/comic_cutscene_registry.h"

REGISTER_COMPONENT(ComicCutsceneFlowGate);

void ComicCutsceneFlowGate::Read(const Data& data) {
    data.Read("registry", registry);
    data.Read("defaultTiming", defaultTiming);
    data.Read("defaultAdvanceSettings", defaultAdvanceSettings);
    data.Read("audioSettings", audioSettings);
}

bool ComicCutsceneFlowGate::TryOpenLevelStartOrPlayCutscene(int caseIndex, int levelIndex,
                                                            std::function<void()> openLevelStart) {
    return Request(caseIndex, levelIndex, ComicCutsceneTrigger::LevelStart, std::move(openLevelStart));
}

bool ComicCutsceneFlowGate::TryPlayLevelEndCutscene(int caseIndex, int levelIndex, std::function<void()> onComplete) {
    return Request(caseIndex, levelIndex, ComicCutsceneTrigger::LevelEnd, std::move(onComplete));
}

bool ComicCutsceneFlowGate::Request(int caseIndex, int levelIndex, ComicCutsceneTrigger trigger,
                                    std::function<void()> onComplete) {
    // The scene search finds a gate that is present but not yet registered as the instance.
    const auto gate = Instance() ? Instance() : Scene::FindFirst<ComicCutsceneFlowGate>();
    if (!gate) return false;
    if (gate->audioSettings) ComicCutsceneAudio::SetAudioSettings(gate->audioSettings);
    return gate->TryPlayCutscene(caseIndex, levelIndex, trigger, std::move(onComplete));
}

bool ComicCutsceneFlowGate::TryPlayCutscene(int caseIndex, int levelIndex, ComicCutsceneTrigger trigger,
                                            std::function<void()> onComplete) {
    // An empty callback is refused here because finish calls it unchecked. A request during
    // playback is not queued.
    if (!onComplete || _isPlaying || !registry) return false;
    const auto* entry = registry->TryResolve(caseIndex, levelIndex, trigger);
    if (!entry) return false;

    // The entry's own timing comes before the default. With neither, the request fails before
    // _isPlaying is set, so later ones are not blocked.
    const auto& timing = entry->timing ? entry->timing : defaultTiming;
    if (!timing) {
        Log::Error("[ComicCutscene] Missing timing for cutscene.");
        return false;
    }

    // Set before the launch, because the launcher may call finish before it returns. Set
    // afterwards, the flag would stay true and block every later cutscene.
    _isPlaying = true;
    if (audioSettings) ComicCutsceneAudio::SetCutsceneState();
    // The flag falls before onComplete runs, so the callback may request another cutscene. If the
    // gate has been destroyed meanwhile, the callback still runs.
    const auto finish = [self = Ref<ComicCutsceneFlowGate>(this), onComplete = std::move(onComplete)] {
        if (self) self->_isPlaying = false;
        onComplete();
    };
    ComicCutsceneLauncher::Play(ComicCutsceneLauncher::LoadTemplate(entry->cutsceneTemplate), timing, finish, true,
                                entry->advanceSettings ? entry->advanceSettings : defaultAdvanceSettings);
    return true;
}
