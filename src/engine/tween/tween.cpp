/*
 * Makes tweens and sequences and steps them. A new tween or sequence is a TweenState in the shared
 * list `playing`, and handles share that state and change it while it is active. Placing a tween
 * in a sequence marks its state as nested, and from then on the sequence plays it and the passes
 * over the list skip it. Once a frame, Tweens::Update advances the rest and then drops the nested
 * and the finished ones.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tween_state.h"

namespace {
using States = std::vector<std::shared_ptr<TweenState>>;

// Owns the states, so a tween plays on when its handle is dropped. A nested one is kept alive by
// the items of its sequence instead.
States playing;

std::shared_ptr<TweenState> Play() {
    return playing.emplace_back(std::make_shared<TweenState>());
}

/// Over a copy: a callback may start more tweens, and those wait for the next time.
template <class Action>
void ForEachPlaying(Action action) {
    for (const auto& tween : States(playing)) {
        // Checked at each turn, because a callback earlier in the same pass may have ended this
        // tween or put it into a sequence.
        if (!tween->nested && tween->IsActive()) action(*tween);
    }
}

void JumpToEnd(TweenState& tween, bool withCallbacks) {
    if (std::isfinite(tween.TotalLength())) tween.Advance(tween.TotalLength(), withCallbacks);
}

Tween Callback(std::function<void()> callback) {
    // It has no length, so it is over as soon as playback reaches it, and the call is its
    // completion callback. Completing a sequence without callbacks therefore skips it.
    return Tween::DelayedCall(nullptr, 0, std::move(callback));
}

/// From rest to rest, swinging from side to side ever less widely.
std::vector<Vec3> ShakeStops(int swings, Vec3 strength, float randomness) {
    // A randomness of 90 gives 0.5, so each axis reaches between half and all of its strength; 0
    // makes every swing full.
    const float leastReach = 1 - std::clamp(randomness / 180, 0.0f, 1.0f);
    float side = Random::Range(0, 2) == 0 ? -1 : 1;

    std::vector<Vec3> stops{Vec3(0)};
    // For 4 swings this adds three stops, scaled by 1, 0.75 and 0.5 on alternating sides. With the
    // rests at both ends that makes 5 stops, one more than there are swings.
    for (int i = 0; i + 1 < swings; ++i, side = -side) {
        Vec3 reach;
        for (int axis = 0; axis < 3; ++axis) reach[axis] = Random::Range(leastReach, 1.0f);
        stops.push_back(strength * reach * side * (1 - float(i) / float(swings)));
    }
    stops.emplace_back(0);
    return stops;
}
} // namespace

Tween Tween::Progress(const Tracked* target, std::function<void()> begin, std::function<void(float)> apply,
                      float duration, Ease ease) {
    Tween tween;
    tween.state = Play();
    tween.state->target = target;
    tween.state->begin = std::move(begin);
    tween.state->apply = std::move(apply);
    tween.state->loopLength = std::max(duration, 0.0f);
    tween.state->ease = ease;
    return tween;
}

Tween Tween::DelayedCall(const Tracked* owner, float seconds, std::function<void()> call) {
    // The owner is the link and not the target: the call dies with its owner, but KillOf and
    // CompleteOf do not find it by that owner.
    return Progress(nullptr, nullptr, nullptr, seconds).SetLink(owner).SetRealTime().OnComplete(std::move(call));
}

Tween Tween::Shake(const Tracked* target, std::function<void()> begin, std::function<void(Vec3)> apply, float duration,
                   Vec3 strength, int vibrato, float randomness, Ease ease) {
    // Two swings at least, or there would be no stop between the two rests. A vibrato of 10 over
    // half a second makes 5.
    const int swings = std::max(2, int(float(vibrato) * duration));
    const auto swing = [swings, stops = ShakeStops(swings, strength, randomness), apply](float t) {
        // With 5 swings, t = 0.5 lies at 2.5: halfway from stop 2 to stop 3. At t = 1 the limit
        // keeps the last pair, whose end is the final rest.
        const int from = std::min(int(t * float(swings)), swings - 1);
        apply(Lerp(stops[from], stops[from + 1], Evaluate(Ease::InOutSine, t * float(swings) - float(from))));
    };
    return Progress(target, std::move(begin), swing, duration, ease);
}

Tween Tween::SetDelay(float seconds) const {
    if (IsActive()) state->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (IsActive()) {
        state->loops = count;
        state->loopType = type;
    }
    return *this;
}

Tween Tween::SetRealTime(bool realTime) const {
    if (IsActive()) state->realTime = realTime;
    return *this;
}

Tween Tween::SetLink(const Tracked* owner) const {
    if (IsActive()) state->link = owner;
    return *this;
}

Tween Tween::SetTarget(const Tracked* target) const {
    if (IsActive()) state->target = target;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (IsActive()) state->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnKill(std::function<void()> callback) const {
    if (IsActive()) state->onKill = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    // A default-made handle has no state and counts as inactive, which is what lets the setters
    // reach into `state` after this check.
    return state && state->IsActive();
}

float Tween::Duration() const {
    return IsActive() ? float(state->TotalLength()) : 0;
}

// These two hold on to the state, because a callback may assign to the very handle that they were called on.
void Tween::Kill() const {
    if (const auto held = state; IsActive()) held->End();
}

void Tween::Complete(bool withCallbacks) const {
    if (const auto held = state; IsActive()) JumpToEnd(*held, withCallbacks);
}

Wait Tween::Finished() const {
    // The wait holds its own copy of the handle, so assigning to the original does not change what
    // is waited for.
    return Until([tween = *this] { return !tween.IsActive(); });
}

Sequence::Sequence() {
    state = Play();
}

Sequence Sequence::Append(const Tween& item) const {
    // Remembered before Join lengthens the sequence. After Append of 2 seconds and Join of 3, both
    // start at 0 and the next Append starts at 3.
    state->lastItemStart = state->loopLength;
    return Join(item);
}

Sequence Sequence::Join(const Tween& item) const {
    return Place(state->lastItemStart, item);
}

Sequence Sequence::Insert(float time, const Tween& item) const {
    return Place(time, item);
}

Sequence Sequence::AppendInterval(float seconds) const {
    // The pause counts as the last item: in a sequence of 2 seconds, after an interval of 1, a
    // Join starts at 2 and an Append at 3.
    state->lastItemStart = state->loopLength;
    state->loopLength += std::max(seconds, 0.0f);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    return Append(Callback(std::move(callback)));
}

Sequence Sequence::JoinCallback(std::function<void()> callback) const {
    return Join(Callback(std::move(callback)));
}

Sequence Sequence::InsertCallback(float time, std::function<void()> callback) const {
    return Insert(time, Callback(std::move(callback)));
}

Sequence Sequence::Place(double time, const Tween& item) const {
    if (!IsActive() || !item.IsActive()) return *this;
    // One state cannot follow two timelines, and an endless item would leave the sequence without
    // an end to append to.
    if (item.state->nested || !std::isfinite(item.state->TotalLength())) {
        Log::Error("An endless tween, or one that is in a sequence already, cannot be put into a sequence.");
        return *this;
    }

    // Times that differ only by rounding are the same time, so that the order of adding decides.
    const auto later =
        std::ranges::upper_bound(state->items, time + TweenState::TOLERANCE, {}, &TweenState::Item::start);
    state->items.insert(later, {time, item.state});
    // The item's delay and loops count too: placed at 1 with a delay of 0.5 and two loops of 1
    // second, it ends at 3.5.
    state->loopLength = std::max(state->loopLength, time + item.state->TotalLength());
    item.state->nested = true;
    return *this;
}

void Tweens::KillOf(const Tracked* target) {
    ForEachPlaying([target](TweenState& tween) {
        // Without the null check, asking for no target would match every tween that has none.
        if (target && tween.target == target) tween.End();
    });
}

void Tweens::CompleteOf(const Tracked* target) {
    ForEachPlaying([target](TweenState& tween) {
        if (target && tween.target == target) JumpToEnd(tween, false);
    });
}

void Tweens::KillAll() {
    ForEachPlaying([](TweenState& tween) { tween.End(); });
}

void Tweens::Update() {
    ForEachPlaying([](TweenState& tween) {
        tween.Advance(tween.elapsed + (tween.realTime ? Time::RealDelta() : Time::Delta()), true);
    });

    // Swept only after the pass, so tweens that callbacks ended are caught as well. A nested state
    // leaves the list without a Release, because its sequence still needs its closures.
    std::erase_if(playing, [](const auto& tween) {
        if (!tween->nested && !tween->IsActive()) tween->Release();
        return tween->nested || !tween->IsActive();
    });
}

void Tweens::Reset() {
    // The list is emptied first, so whatever runs while closures are destroyed never touches the
    // list being walked.
    for (const auto& tween : std::exchange(playing, {})) tween->Release();
}
