/*
 * Listens for advance input and keeps at most one request, which the waits poll once a frame. A
 * tap counts only outside the blocked frames and the cooldown.
 */
#include "packages/comic/comic_advance_gate.h"

#include "engine/core/clock.h"

namespace {
constexpr int BLOCKED_FRAMES = 10;
constexpr int SWALLOWED_FRAMES = 13;
constexpr int BLOCKED_FRAMES_AFTER_SWALLOW = 2;
} // namespace

void ComicAdvanceGate::SetListening(bool enabled) {
    // Without this test a repeated call would add the handler twice.
    if (!_input || enabled == _listening) return;
    _listening = enabled;
    if (enabled) {
        _input->AdvancePerformed().Add(this, &ComicAdvanceGate::OnAdvancePerformed);
    } else {
        _input->AdvancePerformed().Remove(this, &ComicAdvanceGate::OnAdvancePerformed);
    }
    _input->SetListening(enabled);
}

void ComicAdvanceGate::OnAdvancePerformed() {
    const auto frame = Time::Frame();
    if (frame <= _blockAdvanceUntilFrame || Time::RealNow() < _advanceCooldownUntilTime || frame == _lastAdvanceFrame) {
        return;
    }
    _lastAdvanceFrame = frame;
    _advanceRequested = true;
}

void ComicAdvanceGate::AcknowledgeAdvanceClick() {
    ClearAdvanceInput();
    _advanceCooldownUntilTime = Time::RealNow() + _settings.advanceInputCooldownSeconds;
}

void ComicAdvanceGate::ClearAdvanceInput() {
    _advanceRequested = false;
    _lastAdvanceFrame = -1;
}

bool ComicAdvanceGate::TrySkip() {
    // Where skipping is not allowed, the request stays pending.
    if (!CanSkipTransitionAdvance() || !_advanceRequested) return false;
    AcknowledgeAdvanceClick();
    return true;
}

Task<> ComicAdvanceGate::ConsumePendingAdvanceInput() {
    // Begun in frame 100, this refuses taps through frame 110, the loop wipes any others until
    // frame 113, and the last line then refuses them through frame 115.
    _blockAdvanceUntilFrame = Time::Frame() + BLOCKED_FRAMES;
    for (int i = 0; i < SWALLOWED_FRAMES; ++i) {
        ClearAdvanceInput();
        co_await NextFrame();
    }
    ClearAdvanceInput();
    _blockAdvanceUntilFrame = Time::Frame() + BLOCKED_FRAMES_AFTER_SWALLOW;
}

Task<> ComicAdvanceGate::WaitForAdvanceClick() {
    co_await ConsumePendingAdvanceInput();
    while (!_advanceRequested) co_await NextFrame();
    AcknowledgeAdvanceClick();
}

Task<> ComicAdvanceGate::WaitForSecondsOrAdvanceClick(float duration) {
    float elapsed = 0;
    // The time is tested first, so a duration of 0 returns at once and leaves a pending request
    // alone.
    while (elapsed < duration && !TrySkip()) {
        elapsed += Time::RealDelta();
        co_await NextFrame();
    }
}
