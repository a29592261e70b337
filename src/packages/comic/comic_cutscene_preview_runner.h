#pragma once

#include <string>
#include <vector>

#include "engine/core/assets.h"

class SceneTemplate;
struct ComicCutsceneTiming;

/// Plays cutscene templates in the running game, for their authors.
struct ComicCutscenePreviewRunner {
    static bool IsSessionActive();
    static bool IsPlaying() { return IsSessionActive(); }
    /// "Cutscene 2 / 6" or "Cutscene 2"; empty between runs.
    static std::string CurrentLabel();

    /// One after another, skipping empty entries. Without a timing, each template's own applies.
    static void PlayAll(std::vector<Asset<SceneTemplate>> templates, Asset<ComicCutsceneTiming> timing);
    static void PlaySingle(Asset<SceneTemplate> cutsceneTemplate, int number, Asset<ComicCutsceneTiming> timing);
    static void Stop();
};
