#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/tween/ease.h"

enum class LoopType { Restart, Yoyo };

inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;
inline constexpr int FOREVER = -1;

struct TweenState;

/// A handle to an animation, which plays from the next tween step unless it is put into a Sequence.
/// Once it has completed or been killed the handle is inactive, and every call on it does nothing.
class Tween {
public:
    Tween() = default;

    /// Calls `apply` with the eased progress from 0 to 1; `begin` runs when playback first reaches the tween.
    /// It is killed with `target` (which may be none), and is one of "the tweens of" that target.
    static Tween Progress(const Tracked* target, std::function<void()> begin, std::function<void(float)> apply,
                          float duration, Ease ease = DEFAULT_EASE);

    /// From what `get` answers when playback first reaches the tween, to `end`.
    template <class T>
    static Tween To(const Tracked* target, std::type_identity_t<std::function<T()>> get,
                    std::type_identity_t<std::function<void(T)>> set, T end, float duration, Ease ease = DEFAULT_EASE) {
        const auto start = std::make_shared<T>();
        return Progress(
            target, [start, get] { *start = get(); },
            [start, set, end](float t) { set(t == 1 ? end : Lerp(*start, end, t)); }, duration, ease);
    }

    /// On real time, unless told otherwise with SetRealTime(false).
    static Tween DelayedCall(const Tracked* owner, float seconds, std::function<void()> call);

    /// Hands `apply` an offset that jumps about within `strength`, fades out and ends at zero.
    static Tween Shake(const Tracked* target, std::function<void()> begin, std::function<void(Vec3)> apply,
                       float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                       Ease ease = Ease::Linear);

    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Independent of the time scale.
    Tween SetRealTime(bool realTime = true) const;
    /// Kills it when `owner` is gone. Link whatever has callbacks that capture `this`.
    Tween SetLink(const Tracked* owner) const;
    Tween SetTarget(const Tracked* target) const;
    Tween OnComplete(std::function<void()> callback) const;
    /// Runs when it ends either way, unless its target or link is gone.
    Tween OnKill(std::function<void()> callback) const;

    bool IsActive() const;
    float Duration() const;
    /// Leaves the target where it is.
    void Kill() const;
    /// Jumps to the end values. An endless tween has none, and plays on.
    void Complete(bool withCallbacks = false) const;
    /// `co_await tween.Finished()` goes on once it has completed or been killed.
    Wait Finished() const;

private:
    friend class Sequence;

    std::shared_ptr<TweenState> state;
};

/// A timeline of tweens and callbacks. Items that start together run in the order of adding.
class Sequence : public Tween {
public:
    /// A new, empty sequence. (A member that is to hold one later is a Tween.)
    Sequence();

    /// At the present end.
    Sequence Append(const Tween& item) const;
    /// At the start of the item that was appended or joined last.
    Sequence Join(const Tween& item) const;
    Sequence Insert(float time, const Tween& item) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence JoinCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float time, std::function<void()> callback) const;

private:
    Sequence Place(double time, const Tween& item) const;
};

/// All playing tweens; one inside a sequence goes with that sequence, whatever its target.
/// Each call is safe from inside a tween's callback.
class Tweens {
public:
    static void KillOf(const Tracked* target);
    /// Without running callbacks.
    static void CompleteOf(const Tracked* target);
    static void KillAll();

    /// The tween step of a frame.
    static void Update();
    /// Forgets them all, without running callbacks.
    static void Reset();
};
