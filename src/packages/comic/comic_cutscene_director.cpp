/*
 * Runs a stage in one of two ways: as one tween sequence built up front, or through a controller
 * that waits for input. Play clears the previous run, hides the panels and then picks the way by
 * the advance settings. Without a usable input the click path falls back to the automatic
 * sequence. Both ways end in Completed.
 */
#include "packages/comic/comic_cutscene_director.h"

#include <utility>

#include "engine/scene/scene_template.h"

REGISTER_COMPONENT(ComicCutsceneDirector);

void ComicCutsceneDirector::Read(const Data& data) {
    data.Read("timing", timing);
    data.Read("stage", stage);
    data.Read("advanceSettings", advanceSettings);
    data.Read("advanceInput", advanceInput);
}

void ComicCutsceneDirector::Awake() {
    // A stage named in the data wins, then one already on the object, and a new one is the last
    // resort.
    if (!stage) stage = Get<ComicCutsceneStage>();
    if (!stage) stage = Object().Add<ComicCutsceneStage>();
    ConfigureRootCanvasGroup();
}

void ComicCutsceneDirector::ConfigureRootCanvasGroup() {
    if (const auto group = Get<CanvasGroup>()) group->Interactable = group->BlocksPointer = false;
}

void ComicCutsceneDirector::Play() {
    Stop();
    if (!stage) stage = Get<ComicCutsceneStage>();
    if (!timing || !stage) {
        Log::Error("[ComicCutscene] Missing timing or stage.");
        // Raised before Play returns, so listeners must be attached before Play is called.
        return Completed();
    }
    stage->HideAllPanels(true);
    EnsureAdvanceInputBridge();
    if (UsesClickPath()) {
        PlayWithAdvanceController();
    } else {
        PlayAutomaticLegacy();
    }
}

void ComicCutsceneDirector::Stop() {
    StopPlayback();
    if (stage) stage->HideAllPanels(false);
}

void ComicCutsceneDirector::StopPlayback() {
    if (_advanceController) _advanceController->Stop();
    _advanceController.reset();
    // Must be cleared before the Kill below: the kill callback reads it, and would otherwise
    // report a stopped cutscene as completed.
    _isPlayingAutomatically = false;
    _masterSequence.Kill();
}

void ComicCutsceneDirector::EnsureAdvanceInputBridge() {
    if (!UsesClickPath() || Get<ComicCutsceneAdvanceInputBase>()) return;
    // Create may yield nothing. ResolveAdvanceInput then finds no input, and playback falls back
    // to automatic.
    if (auto bridge = ComponentRegistry::Create("ComicCutsceneGameInputBridge")) Object().Add(std::move(bridge));
}

Ref<ComicCutsceneAdvanceInputBase> ComicCutsceneDirector::ResolveAdvanceInput() {
    if (!advanceInput) advanceInput = Get<ComicCutsceneAdvanceInputBase>();
    return advanceInput;
}

void ComicCutsceneDirector::PlayAutomaticLegacy() {
    // Ended or killed by someone else (clearing a level kills every tween), the cutscene is over and must say so,
    // or its overlay stays above everything. Only Stop and destruction end it in silence.
    _isPlayingAutomatically = true;
    _masterSequence = stage->BuildSequence(*timing).SetRealTime().SetLink(this).OnKill([this] {
        // The flag is cleared before Completed runs, so a listener that calls Stop or Play cannot
        // cause a second report for this run.
        if (std::exchange(_isPlayingAutomatically, false)) Completed();
    });
}

void ComicCutsceneDirector::PlayWithAdvanceController() {
    const auto input = ResolveAdvanceInput();
    if (!input || !input->IsGameInputAvailable()) {
        Log::Warning(
            "[ComicCutscene] Click advance enabled but no input source found. Falling back to automatic playback.");
        return PlayAutomaticLegacy();
    }
    _advanceController =
        std::make_unique<ComicCutsceneAdvanceController>(stage, *timing, *advanceSettings, input, &Object());
    _advanceController->Play([this] {
        // The controller is still running when it calls this. Moving it out of _advanceController
        // keeps it alive even if a listener calls Stop, which resets that pointer.
        _finishedController = std::move(_advanceController);
        Completed();
    });
}
