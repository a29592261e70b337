#pragma once

#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "packages/comic/comic_cutscene_advance_settings.h"
#include "packages/comic/comic_cutscene_timing.h"

enum class ComicCutsceneTrigger { LevelStart, LevelEnd };
DATA_ENUM(ComicCutsceneTrigger, LevelStart, LevelEnd)

/// Which cutscene belongs to which case, level and moment.
struct ComicCutsceneRegistry {
    struct ComicCutsceneEntry {
        int caseIndex = 0;
        int levelIndex = 0;
        ComicCutsceneTrigger trigger = ComicCutsceneTrigger::LevelStart;
        /// The template's address; it is loaded only when it is to play.
        std::string cutsceneTemplate;
        /// Without these two, the gate's defaults apply.
        Asset<ComicCutsceneTiming> timing;
        Asset<ComicCutsceneAdvanceSettings> advanceSettings;

        void Read(const Data& data);
    };

    std::vector<ComicCutsceneEntry> entries;

    /// The first matching entry decides: none when it has no template.
    const ComicCutsceneEntry* TryResolve(int caseIndex, int levelIndex, ComicCutsceneTrigger trigger) const;

    void Read(const Data& data) { data.Read("entries", entries); }
};
