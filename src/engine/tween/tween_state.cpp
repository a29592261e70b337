/*
 * Moves a tween or sequence to a point in time. Advance calls Seek, which runs `begin` once the
 * delay is over, works out the loop and has ShowLoopAt show the time within it. That either hands
 * eased progress to `apply` or plays or rewinds the items, each of which is sought in turn with a
 * time counted from its own start. Advance also ends the state and runs its closing callbacks; for
 * an item, PlayItems runs the completion callback.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/log.h"

namespace {
// Before 0, so that rewinding also crosses items of no length at the very start.
constexpr double BEFORE_START = -1;
} // namespace

double TweenState::TotalLength() const {
    if (loops == FOREVER && loopLength > 0) return std::numeric_limits<double>::infinity();
    return delay + loopLength * std::max(loops, 1);
}

bool TweenState::Seek(double time, bool withCallbacks) {
    const double played = time - delay;
    if (!begun) {
        if (played < -TOLERANCE) return false;
        begun = true;
        if (begin) begin();
    }

    const bool atEnd = time >= TotalLength() - TOLERANCE;
    int wantedLoop = 0;
    // At the end of 3 loops of 1 second, 3 / 1 would name a fourth loop; the last one is 2.
    if (loopLength > 0) wantedLoop = atEnd ? std::max(loops, 1) - 1 : int(std::max(played, 0.0) / loopLength);

    loop = std::min(loop, wantedLoop);
    // Loops that a long step passes over are still shown at their ends, so their items and
    // callbacks are not skipped.
    while (loop < wantedLoop && IsActive()) {
        ShowLoopAt(loopLength, withCallbacks);
        ++loop;
        if (loopType == LoopType::Restart) RewindItems(BEFORE_START);
    }
    if (IsActive()) ShowLoopAt(atEnd ? loopLength : played - loop * loopLength, withCallbacks);
    return atEnd;
}

void TweenState::ShowLoopAt(double time, bool withCallbacks) {
    // In a returning loop of 1 second, 0.3 shows what 0.7 does on the way out.
    if (RunsBackwards()) time = loopLength - time;

    if (apply) {
        apply(Evaluate(ease, loopLength > 0 ? float(time / loopLength) : time < -TOLERANCE ? 0.0f : 1.0f));
    } else if (time < playhead - TOLERANCE) {
        RewindItems(time);
    } else {
        PlayItems(time, withCallbacks);
    }
}

void TweenState::PlayItems(double time, bool withCallbacks) {
    playhead = time;
    // By index, because a callback may add to the sequence.
    for (std::size_t i = 0; i < items.size() && items[i].start <= time + TOLERANCE && IsActive(); ++i) {
        // A copy, since a callback that adds items may move the vector's storage.
        const std::shared_ptr<TweenState> tween = items[i].tween;
        if (items[i].done || !tween->IsActive()) continue;
        if (!tween->Seek(time - items[i].start, withCallbacks)) continue;

        items[i].done = true;
        if (withCallbacks && tween->IsActive() && tween->onComplete) Guarded(tween->onComplete);
    }
}

void TweenState::RewindItems(double time) {
    // Last first, so that of two tweens of one value the earlier has the last word.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        // Going back from 3 to 1, an item from 0 to 1 stays done, one from 0.5 to 2 goes to its
        // 0.5, and one from 2 to 3 returns to its start.
        const bool isCrossed = item->start <= playhead + TOLERANCE && item->start + item->tween->TotalLength() > time;
        if (!isCrossed || !item->tween->IsActive()) continue;
        item->done = false;
        item->tween->Seek(time - item->start, false);
    }
    playhead = time;
}

void TweenState::Advance(double time, bool withCallbacks) {
    elapsed = time;
    try {
        if (!Seek(time, withCallbacks) || !IsActive()) return;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        End();
        return;
    }

    // It is over before its completion callback runs, which may well ask, or start the next one.
    const auto whenKilled = std::exchange(onKill, nullptr);
    // `onKill` was taken out above, so End does not run it ahead of the completion callback.
    End();
    if (withCallbacks && onComplete) Guarded(onComplete);
    if (whenKilled && !IsOrphan()) Guarded(whenKilled);
}

void TweenState::End() {
    // Makes a second call harmless, even one from a callback that End itself runs.
    if (std::exchange(ended, true)) return;
    for (const Item& item : std::vector(items)) item.tween->End();
    if (onKill && !IsOrphan()) Guarded(onKill);
}

void TweenState::Release() {
    ended = true;
    for (const Item& item : std::exchange(items, {})) item.tween->Release();
    begin = onComplete = onKill = nullptr;
    apply = nullptr;
}
