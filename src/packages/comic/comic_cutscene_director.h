#pragma once

#include <memory>

#include "engine/core/assets.h"
#include "packages/comic/comic_cutscene_advance_controller.h"

/// On a cutscene's root object: plays its stage, by itself or driven by input, and says when that is over.
class ComicCutsceneDirector : public Component {
public:
    Event<> Completed;

    void SetTiming(Asset<ComicCutsceneTiming> value) { timing = std::move(value); }
    void SetAdvanceSettings(Asset<ComicCutsceneAdvanceSettings> value) { advanceSettings = std::move(value); }
    const Asset<ComicCutsceneAdvanceSettings>& GetAdvanceSettings() const { return advanceSettings; }

    /// From the beginning.
    void Play();
    /// Hides the panels, and raises nothing.
    void Stop();

    void Read(const Data& data) override;

private:
    void Awake() override;
    void OnDestroy() override { StopPlayback(); }

    bool UsesClickPath() const { return advanceSettings && advanceSettings->UsesClickPath(); }
    void ConfigureRootCanvasGroup();
    void EnsureAdvanceInputBridge();
    Ref<ComicCutsceneAdvanceInputBase> ResolveAdvanceInput();
    void PlayAutomaticLegacy();
    void PlayWithAdvanceController();
    void StopPlayback();

    Asset<ComicCutsceneTiming> timing;
    Ref<ComicCutsceneStage> stage;
    Asset<ComicCutsceneAdvanceSettings> advanceSettings;
    Ref<ComicCutsceneAdvanceInputBase> advanceInput;

    Tween _masterSequence;
    /// The master sequence has yet to report its end.
    bool _isPlayingAutomatically = false;
    std::unique_ptr<ComicCutsceneAdvanceController> _advanceController;
    /// Has reported completion, and is still fading the final black out.
    std::unique_ptr<ComicCutsceneAdvanceController> _finishedController;
};
