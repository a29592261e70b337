#pragma once

#include <functional>

#include "engine/core/assets.h"
#include "engine/scene/component.h"

enum class ComicCutsceneTrigger;
struct ComicCutsceneAdvanceSettings;
struct ComicCutsceneAudioSettings;
struct ComicCutsceneRegistry;
struct ComicCutsceneTiming;

/// The game's door to the cutscenes, one at a time. Both entries answer whether a cutscene plays. Only then is
/// the callback called: once, when it has finished, which for a broken cutscene is before they return.
class ComicCutsceneFlowGate : public Singleton<ComicCutsceneFlowGate> {
public:
    static bool TryOpenLevelStartOrPlayCutscene(int caseIndex, int levelIndex, std::function<void()> openLevelStart);
    static bool TryPlayLevelEndCutscene(int caseIndex, int levelIndex, std::function<void()> onComplete);

    void Read(const Data& data) override;

private:
    int ExecutionOrder() const override { return -100; }

    static bool Request(int caseIndex, int levelIndex, ComicCutsceneTrigger trigger, std::function<void()> onComplete);
    bool TryPlayCutscene(int caseIndex, int levelIndex, ComicCutsceneTrigger trigger, std::function<void()> onComplete);

    Asset<ComicCutsceneRegistry> registry;
    Asset<ComicCutsceneTiming> defaultTiming;
    Asset<ComicCutsceneAdvanceSettings> defaultAdvanceSettings;
    Asset<ComicCutsceneAudioSettings> audioSettings;
    bool _isPlaying = false;
};
