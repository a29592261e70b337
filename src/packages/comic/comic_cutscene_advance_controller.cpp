/*
 * Plays a cutscene page by page: panels one after another, then a black transition to the next
 * page or the final one. One routine drives it; each step starts a sequence and polls it and the
 * gate once a frame until the sequence ends or a tap cuts it short. _pageHeld and _panelHeld carry
 * the news of such a tap from PlayContentSegment back to PlayPage. _activeSegment holds the latest
 * sequence, so that Stop can kill it.
 */
#include "packages/comic/comic_cutscene_advance_controller.h"

#include <utility>

#include "packages/comic/comic_cutscene_audio.h"

using Playback = ComicCutscenePlayback;

void ComicCutsceneAdvanceController::Play(std::function<void()> onComplete) {
    // The old routine must end before _segments, which it reads by reference, is rebuilt.
    Stop();
    _segments = Playback::BuildSegments(_stage);
    _dedicatedBlackSegment = Playback::FindDedicatedBlackSegment(_segments);
    _playRoutine = PlayRoutine(std::move(onComplete));
}

void ComicCutsceneAdvanceController::Stop() {
    _gate.SetListening(false);
    _playRoutine.Stop();
    Scheduler::StopAllOf(&_gate);
    _activeSegment.Kill();
    // A stop may fall into the frame in which PlayContentSegment has this set, which would
    // otherwise leave it on.
    ComicCutsceneAudio::SkipAudioEvents = false;
}

Task<> ComicCutsceneAdvanceController::PlayRoutine(std::function<void()> onComplete) {
    _gate.SetListening(true);
    co_await _stage->PlayEntranceAnimation(_timing);

    int pageStart = Playback::FindNextContentSegmentIndex(_segments, -1);
    while (pageStart >= 0) {
        const int pageEnd =
            Playback::GetLastContentSegmentIndexOnPage(_segments, _segments[pageStart].PageIndex, pageStart);
        co_await PlayPage(pageStart, pageEnd);

        pageStart = Playback::FindNextContentSegmentIndex(_segments, pageEnd);
        const Task<> transition =
            pageStart >= 0 ? PlayInterPageBlack(_segments[pageStart]) : PlayFinalBlack(_segments[pageEnd]);
        co_await transition;
    }

    co_await _stage->RunFinalCleanup(_timing);
    _gate.SetListening(false);
    onComplete();
    // Starts after onComplete has returned, and is not awaited.
    if (!_segments.empty()) HideFinalBlack(_segments.back());
}

Task<> ComicCutsceneAdvanceController::PlayPage(int pageStart, int pageEnd) {
    _pageHeld = _panelHeld = false;
    Ref<ComicPanelSequence> previousPanel;
    for (int i = pageStart; i <= pageEnd && !_pageHeld; ++i) {
        if (!Playback::IsContentSegment(_segments[i])) continue;
        const Task<> panel = PlayContentSegment(i, previousPanel);
        co_await panel;
        previousPanel = _segments[i].Panel;

        if (!_settings.UsesFrameStepAdvance()) continue;
        // The tap that cut the panel short must not also count as the click for the next.
        if (std::exchange(_panelHeld, false)) co_await _gate.ConsumePendingAdvanceInput();
        if (i < pageEnd) co_await _gate.WaitForAdvanceClick();
    }

    // Where a page turn waits for a click, a page that played out takes two, one to settle and one
    // to turn. A held page is settled already and takes one.
    if (_pageHeld) {
        co_await _gate.ConsumePendingAdvanceInput();
    } else {
        if (_settings.WaitsClickForPageTransition()) co_await _gate.WaitForAdvanceClick();
        SettlePageAtRest(pageStart, pageEnd);
    }
    if (_settings.WaitsClickForPageTransition()) co_await _gate.WaitForAdvanceClick();
}

Task<> ComicCutsceneAdvanceController::PlayContentSegment(int segmentIndex, Ref<ComicPanelSequence> previousPanel) {
    const PanelSegment& segment = _segments[segmentIndex];
    _stage->ActivatePanel(segment.PanelIndex, previousPanel);
    const Sequence sequence = segment.BuildSequence(_timing, _settings, _link);
    // Without a click to wait for, the pause is part of the sequence, so a tap can cut it short
    // too.
    if (!_settings.WaitsClickAfterUnit()) sequence.AppendInterval(_timing.panelSettleDuration);
    Begin(sequence);

    while (sequence.IsActive() && !_gate.TrySkip()) co_await NextFrame();
    if (!sequence.IsActive()) {
        segment.Panel->StopIdleMotion();
        co_return;
    }

    // Set before the tweens are completed and killed, and cleared a frame later, so that the flag
    // covers whatever they set off on the way.
    ComicCutsceneAudio::SkipAudioEvents = true;
    if (_settings.advanceUnit == ComicAdvanceUnit::Page) {
        HoldCurrentPage(segmentIndex);
        _pageHeld = true;
    } else {
        SettlePanelContent(segment);
        _panelHeld = _settings.WaitsClickAfterUnit();
    }
    sequence.Kill();
    co_await NextFrame();
    ComicCutsceneAudio::SkipAudioEvents = false;
}

Task<> ComicCutsceneAdvanceController::WaitUnlessPageGated(float seconds) {
    // A duration of 0 returns at once: the click that ended the page replaces the pause.
    return _gate.WaitForSecondsOrAdvanceClick(_settings.WaitsClickForPageTransition() ? 0 : seconds);
}

Task<> ComicCutsceneAdvanceController::PlayInterPageBlack(PanelSegment nextContent) {
    co_await WaitUnlessPageGated(_timing.preInterPageBlackDelay);
    const PanelSegment* black = BlackFor(nextContent);
    if (!black) {
        co_await WaitUnlessPageGated(_timing.newPageStartDelay);
        co_return;
    }
    const Task<> transition = PlayBlackTransition(black->Panel, true);
    co_await transition;
    _stage->HidePanelsBeforeIndex(nextContent.PanelIndex);
    co_await _gate.WaitForSecondsOrAdvanceClick(_timing.postInterPageBlackDelay);
}

// The copy lives in the coroutine's frame, so black, which may point at it, stays valid across the
// awaits.
Task<> ComicCutsceneAdvanceController::PlayFinalBlack(PanelSegment lastContent) {
    co_await WaitUnlessPageGated(_timing.preFinalBlackDelay);
    const PanelSegment* black = BlackFor(lastContent);
    if (!black) co_return;
    const Task<> transition = PlayBlackTransition(black->Panel, false);
    co_await transition;
    if (black->OnEndRevealComplete) black->OnEndRevealComplete();
}

Task<> ComicCutsceneAdvanceController::HideFinalBlack(PanelSegment lastContent) {
    for (int step = 0; step < 2; ++step) {
        const PanelSegment* segment = step == 0 ? _dedicatedBlackSegment : &lastContent;
        if (!segment || !segment->Panel) continue;
        const Task<> fade = WaitForBlackTransition(segment->Panel->BuildEndRevealCloseSequence(_link));
        co_await fade;
    }
}

Task<> ComicCutsceneAdvanceController::PlayBlackTransition(Ref<ComicPanelSequence> panel, bool resetAfter) {
    if (!panel) co_return;
    // A page change or a purely black panel shows the overlay alone; a final black on a panel with
    // content is prepared over that content.
    if (resetAfter || panel->IsBlackTransitionOnly()) {
        panel->ShowEndOverlayOnly();
    } else {
        panel->PrepareEndRevealOverContent();
    }
    const Task<> reveal = WaitForBlackTransition(panel->BuildEndRevealSequence(_link, true));
    co_await reveal;
    if (resetAfter) panel->ResetBlackTransition();
}

Task<> ComicCutsceneAdvanceController::WaitForBlackTransition(Tween sequence) {
    Begin(sequence);
    while (sequence.IsActive() && !_gate.TrySkip()) {
        // TrySkip has had its chance, so what is left is a tap that may not skip; dropped here, it
        // cannot answer a later wait.
        _gate.ClearAdvanceInput();
        co_await NextFrame();
    }
    sequence.Complete(true);
}

const Playback::PanelSegment* ComicCutsceneAdvanceController::BlackFor(const PanelSegment& content) const {
    // A dedicated black serves every transition; only without one does the content's own end
    // overlay count, and null means no black at all.
    if (_dedicatedBlackSegment) return _dedicatedBlackSegment;
    return content.Panel && content.Panel->HasEndOverlay() ? &content : nullptr;
}

void ComicCutsceneAdvanceController::Begin(const Tween& sequence) {
    _activeSegment = sequence.SetRealTime().SetLink(_link);
    // Earlier taps go, so only one made after the start can cut this sequence short.
    _gate.ClearAdvanceInput();
}

void ComicCutsceneAdvanceController::BringToRest(ComicPanelSequence& panel) {
    panel.StopIdleMotion();
    panel.CompleteActiveTweens(_link);
    panel.SnapToRestLayout();
}

void ComicCutsceneAdvanceController::SettlePanelContent(const PanelSegment& segment) {
    BringToRest(*segment.Panel);
    segment.Panel->SettleComposition(_settings.IncludesEndRevealInSettle(segment.IsEndPanel));
}

void ComicCutsceneAdvanceController::HoldCurrentPage(int segmentIndex) {
    const int page = _segments[segmentIndex].PageIndex;
    const int last = Playback::GetLastContentSegmentIndexOnPage(_segments, page, segmentIndex);
    int first = segmentIndex;
    while (first > 0 && _segments[first - 1].PageIndex == page) --first;

    Ref<ComicPanelSequence> previous = first > 0 ? _segments[first - 1].Panel : nullptr;
    // With content segments 3 to 5 on the page and a tap during 4, the walk starts at 3; 5, if not
    // yet active, is activated with 4's panel as its predecessor, so the whole page is there
    // before it settles.
    for (int i = first; i <= last; ++i) {
        const PanelSegment& segment = _segments[i];
        if (!Playback::IsContentSegment(segment)) continue;
        if (!segment.Panel->Object().IsActive()) _stage->ActivatePanel(segment.PanelIndex, previous);
        BringToRest(*segment.Panel);
        previous = segment.Panel;
    }
    SettlePageAtRest(segmentIndex, last);
}

void ComicCutsceneAdvanceController::SettlePageAtRest(int pageStart, int pageEnd) {
    // The range begins at PageStartIndex, not at the given segment's own panel, so HoldCurrentPage
    // can pass the segment it was in.
    _stage->SettlePagePanels(_segments[pageStart].PageStartIndex, _segments[pageEnd].PanelIndex, _settings);
}
