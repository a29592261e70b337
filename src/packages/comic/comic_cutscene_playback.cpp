/*
 * Flattens a stage into a list of segments and answers where a page ends and which content comes
 * next. Empty slots are left out, so a position in the list can differ from the segment's
 * PanelIndex. The page questions take and return list positions, and they expect the segments of a
 * page to stand side by side.
 */
#include "packages/comic/comic_cutscene_playback.h"

#include <algorithm>

using PanelSegment = ComicCutscenePlayback::PanelSegment;

Sequence PanelSegment::BuildSequence(const ComicCutsceneTiming& timing, const ComicCutsceneAdvanceSettings& settings,
                                     const SceneObject* link) const {
    const Sequence sequence;
    if (Panel) Panel->AppendToMaster(sequence, timing, link, OnEndRevealComplete, settings);
    return sequence;
}

std::vector<PanelSegment> ComicCutscenePlayback::BuildSegments(Ref<ComicCutsceneStage> stage) {
    if (!stage) return {};
    // Runs before the panels are read, so pages and the end panel are worked out from the prepared
    // stage.
    stage->PrepareForPlayback();
    const auto& panels = stage->Panels();
    const std::vector<int> pages = ComicCutsceneStage::BuildPageIndices(panels);
    const Ref<ComicPanelSequence> endPanel = stage->ResolveEndPanel();

    std::vector<PanelSegment> segments;
    for (int i = 0; i < std::ssize(panels); ++i) {
        const Ref<ComicPanelSequence> panel = panels[i];
        // Slots A, empty, B become segments 0 and 1 with PanelIndex 0 and 2.
        if (!panel) continue;
        std::function<void()> isolate;
        if (panel == endPanel) isolate = [stage, panel] { stage->RunEndPanelIsolation(panel); };
        segments.push_back({panel, i, pages[i], ComicCutsceneStage::GetPageStartIndex(panels, i), panel->IsNewPage(),
                            panel->IsEndPanel(), isolate});
    }
    return segments;
}

// The result points into the caller's list, so it is valid only while that list is neither changed
// nor destroyed.
const PanelSegment* ComicCutscenePlayback::FindDedicatedBlackSegment(Segments segments) {
    const auto black = std::ranges::find_if(
        segments, [](const PanelSegment& segment) { return segment.Panel && segment.Panel->IsBlackTransitionOnly(); });
    return black == segments.end() ? nullptr : &*black;
}

bool ComicCutscenePlayback::IsContentSegment(const PanelSegment& segment) {
    return segment.Panel && !segment.Panel->IsBlackTransitionOnly();
}

// With content at 3 and 4 and black at 5 on one page, a search from 3 reaches 5 and steps back to
// 4. It does not step below the start, so a start that is itself black can be returned.
int ComicCutscenePlayback::GetLastContentSegmentIndexOnPage(Segments segments, int pageIndex, int fromSegmentIndex) {
    int last = GetLastSegmentIndexOnPage(segments, pageIndex, fromSegmentIndex);
    while (last > fromSegmentIndex && !IsContentSegment(segments[last])) --last;
    return last;
}

int ComicCutscenePlayback::FindNextContentSegmentIndex(Segments segments, int afterIndex) {
    // Passing -1 searches from the first segment, and lower values are raised to do the same.
    for (int i = std::max(afterIndex + 1, 0); i < std::ssize(segments); ++i) {
        if (IsContentSegment(segments[i])) return i;
    }
    return -1;
}

bool ComicCutscenePlayback::IsLastPanelInPage(Segments segments, int segmentIndex) {
    if (segmentIndex < 0 || segmentIndex >= std::ssize(segments)) return false;
    return GetLastSegmentIndexOnPage(segments, segments[segmentIndex].PageIndex, segmentIndex) == segmentIndex;
}

// Walks forward until the page changes. For page indices 0, 0, 1, 1, 1, page 1 from position 2
// gives 4. A start that is out of range or on another page comes back unchanged, so callers must
// check it.
int ComicCutscenePlayback::GetLastSegmentIndexOnPage(Segments segments, int pageIndex, int fromSegmentIndex) {
    int last = fromSegmentIndex;
    for (int i = last; i >= 0 && i < std::ssize(segments) && segments[i].PageIndex == pageIndex; ++i) last = i;
    return last;
}
