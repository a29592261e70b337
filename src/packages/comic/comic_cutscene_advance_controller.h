#pragma once

#include "packages/comic/comic_advance_gate.h"
#include "packages/comic/comic_cutscene_playback.h"

/// Plays a stage page by page, waiting for time or for the player as the advance settings say.
/// It serves one playback, and its routines end with it.
class ComicCutsceneAdvanceController : public Tracked {
public:
    ComicCutsceneAdvanceController(Ref<ComicCutsceneStage> stage, const ComicCutsceneTiming& timing,
                                   const ComicCutsceneAdvanceSettings& settings,
                                   Ref<ComicCutsceneAdvanceInputBase> input, Ref<SceneObject> link)
        : _stage(stage), _timing(timing), _settings(settings), _link(link), _gate(input, settings) {}

    /// `onComplete` is called once, before the final black fades out.
    void Play(std::function<void()> onComplete);
    /// Without completing.
    void Stop();

private:
    using PanelSegment = ComicCutscenePlayback::PanelSegment;

    Task<> PlayRoutine(std::function<void()> onComplete);
    Task<> PlayPage(int pageStart, int pageEnd);
    Task<> PlayContentSegment(int segmentIndex, Ref<ComicPanelSequence> previousPanel);
    /// A pause that a click gate between pages makes needless.
    Task<> WaitUnlessPageGated(float seconds);

    Task<> PlayInterPageBlack(PanelSegment nextContent);
    Task<> PlayFinalBlack(PanelSegment lastContent);
    Task<> HideFinalBlack(PanelSegment lastContent);
    Task<> PlayBlackTransition(Ref<ComicPanelSequence> panel, bool resetAfter);
    Task<> WaitForBlackTransition(Tween sequence);
    /// The dedicated black, else `content` if it has an end overlay, else none.
    const PanelSegment* BlackFor(const PanelSegment& content) const;

    void Begin(const Tween& sequence);
    void BringToRest(ComicPanelSequence& panel);
    void SettlePanelContent(const PanelSegment& segment);
    void HoldCurrentPage(int segmentIndex);
    void SettlePageAtRest(int pageStart, int pageEnd);

    Ref<ComicCutsceneStage> _stage;
    ComicCutsceneTiming _timing;
    ComicCutsceneAdvanceSettings _settings;
    Ref<SceneObject> _link;
    ComicAdvanceGate _gate;

    std::vector<PanelSegment> _segments;
    const PanelSegment* _dedicatedBlackSegment = nullptr;
    Tween _activeSegment;
    Task<> _playRoutine;
    bool _pageHeld = false;
    bool _panelHeld = false;
};
