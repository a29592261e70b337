#pragma once

#include "engine/core/task.h"
#include "packages/comic/comic_cutscene_advance_input.h"
#include "packages/comic/comic_cutscene_advance_settings.h"

/// Turns raw advance input into at most one pending request, and waits for requests.
class ComicAdvanceGate : public Tracked {
public:
    ComicAdvanceGate(Ref<ComicCutsceneAdvanceInputBase> input, const ComicCutsceneAdvanceSettings& settings)
        : _input(input), _settings(settings) {}

    void SetListening(bool enabled);

    bool IsAdvanceRequested() const { return _advanceRequested; }
    /// Consumes the request and starts the cooldown.
    void AcknowledgeAdvanceClick();
    /// Drops the request, without a cooldown.
    void ClearAdvanceInput();
    bool CanSkipTransitionAdvance() const { return _settings.AllowsSkipAdvance(); }
    /// Acknowledges a pending request that may cut a wait short, and answers whether there was one.
    bool TrySkip();

    /// Swallows the taps that were meant for what has just ended.
    Task<> ConsumePendingAdvanceInput();
    Task<> WaitForAdvanceClick();
    Task<> WaitForSecondsOrAdvanceClick(float duration);

private:
    void OnAdvancePerformed();

    Ref<ComicCutsceneAdvanceInputBase> _input;
    ComicCutsceneAdvanceSettings _settings;
    bool _advanceRequested = false;
    bool _listening = false;
    std::int64_t _blockAdvanceUntilFrame = 0;
    std::int64_t _lastAdvanceFrame = -1;
    double _advanceCooldownUntilTime = -1;
};
