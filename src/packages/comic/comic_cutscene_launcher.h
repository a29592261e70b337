#pragma once

#include "engine/scene/scene_template.h"
#include "packages/comic/comic_cutscene_director.h"

/// Puts a cutscene template on screen, above everything else, and starts it.
struct ComicCutsceneLauncher {
    /// Seconds of real time from a cutscene's completion to its destruction.
    static constexpr float DestroyDelayAfterComplete = 0.6f;
    /// The least time from one cutscene's completion to the launch of the next.
    static constexpr float GapBeforeNextCutscene = 0.65f;

    /// None, and a logged error, when it is missing or malformed.
    static Asset<SceneTemplate> LoadTemplate(std::string_view address);

    /// Calls `onComplete` exactly once: at once, yielding no director, when there is nothing to play. Without
    /// timing or advance settings the template's own apply. Without `deferDestroy` the caller destroys the instance.
    static Ref<ComicCutsceneDirector> Play(Asset<SceneTemplate> cutsceneTemplate, Asset<ComicCutsceneTiming> timing,
                                           std::function<void()> onComplete, bool deferDestroy,
                                           Asset<ComicCutsceneAdvanceSettings> advanceSettings);
};
