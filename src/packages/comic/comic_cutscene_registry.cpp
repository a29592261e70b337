/*
 * Finds the cutscene for a case, level and trigger by searching the entries in the order they were
 * read. The result points into the entries vector, so it holds only until that vector changes.
 */
#include "packages/comic/comic_cutscene_registry.h"

void ComicCutsceneRegistry::ComicCutsceneEntry::Read(const Data& data) {
    data.Read("caseIndex", caseIndex);
    data.Read("levelIndex", levelIndex);
    data.Read("trigger", trigger);
    data.Read("cutsceneTemplate", cutsceneTemplate);
    data.Read("timing", timing);
    data.Read("advanceSettings", advanceSettings);
}

const ComicCutsceneRegistry::ComicCutsceneEntry* ComicCutsceneRegistry::TryResolve(int caseIndex, int levelIndex,
                                                                                   ComicCutsceneTrigger trigger) const {
    for (const ComicCutsceneEntry& entry : entries) {
        if (entry.caseIndex == caseIndex && entry.levelIndex == levelIndex && entry.trigger == trigger) {
            // Returning here keeps a later duplicate from standing in.
            return entry.cutsceneTemplate.empty() ? nullptr : &entry;
        }
    }
    return nullptr;
}
