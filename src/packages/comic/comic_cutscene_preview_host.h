#pragma once

#include <functional>

#include "engine/core/task.h"
#include "engine/scene/component.h"

/// Carries the preview runner's delays, on an object of its own that outlives scenes.
class ComicCutscenePreviewHost : public Singleton<ComicCutscenePreviewHost> {
public:
    static Ref<ComicCutscenePreviewHost> Ensure();
    static void DestroyHost();

    /// On real time. It replaces the delay scheduled before.
    void ScheduleDelay(float seconds, std::function<void()> action);
    void CancelScheduled() { StopAllRoutines(); }
    static void CancelPending();

private:
    Task<> Delay(float seconds, std::function<void()> action);
};
