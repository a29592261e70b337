#pragma once

#include <vector>

#include "engine/tween/tween.h"

/// The playback of one tween or sequence. Game code only sees the handles.
struct TweenState {
    /// Thirty steps of a sixtieth must make half a second, however they round.
    static constexpr double TOLERANCE = 1e-5;

    struct Item {
        double start = 0;
        std::shared_ptr<TweenState> tween;
        bool done = false;
    };

    // What it plays: a value, or (for a sequence) items ordered by their start.
    std::function<void()> begin;
    std::function<void(float)> apply;
    Ease ease = Ease::Linear;
    std::vector<Item> items;
    double lastItemStart = 0;

    double delay = 0;
    double loopLength = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    Ref<const Tracked> target;
    Ref<const Tracked> link;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    double elapsed = 0;
    bool nested = false;

    bool IsActive() const { return !ended && !IsOrphan(); }
    /// With the delay and every loop; infinite for an endless one.
    double TotalLength() const;

    /// Plays up to `time` (or back to it), and answers whether that is the end.
    bool Seek(double time, bool withCallbacks);
    /// Plays up to `time`, and ends there if that is the end.
    void Advance(double time, bool withCallbacks);
    void End();
    /// Lets go of the closures, which may hold a handle to this very tween.
    void Release();

private:
    bool IsOrphan() const { return target.IsExpired() || link.IsExpired(); }
    bool RunsBackwards() const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    void ShowLoopAt(double time, bool withCallbacks);
    void PlayItems(double time, bool withCallbacks);
    void RewindItems(double time);

    bool begun = false;
    bool ended = false;
    int loop = 0;
    double playhead = 0;
};
