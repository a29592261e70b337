#pragma once

#include <string_view>

#include "engine/scene/canvas/canvas_text.h"
#include "engine/tween/tween.h"
#include "packages/comic/comic_cutscene_timing.h"

/// The typewriter. It counts and times a text as it is stored, markup included, by whole characters.
struct ComicTextReveal {
    /// Fades the group in, if there is one, and then types. `onStart` runs as the line begins.
    static void AppendTypewriter(const Sequence& parent, Ref<CanvasText> tmp, Ref<CanvasGroup> textGroup,
                                 const ComicCutsceneTiming& timing, const SceneObject* link,
                                 std::function<void()> onStart = {});

    static int CountVisibleCharacters(std::string_view text);
    static float ComputeRevealDuration(std::string_view text, const ComicCutsceneTiming& timing);
    /// A character shows from the start of its own step.
    static int VisibleAtElapsed(std::string_view text, const ComicCutsceneTiming& timing, float elapsed);
};
