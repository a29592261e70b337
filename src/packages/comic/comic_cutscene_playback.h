#pragma once

#include <span>

#include "packages/comic/comic_cutscene_stage.h"

/// The stage's panels as the list that input-driven playback walks, and the page questions over that list.
struct ComicCutscenePlayback {
    struct PanelSegment {
        Ref<ComicPanelSequence> Panel;
        /// A slot of the stage, as is PageStartIndex: empty slots count.
        int PanelIndex = 0;
        int PageIndex = 0;
        int PageStartIndex = 0;
        bool IsNewPage = false;
        bool IsEndPanel = false;
        /// Only the first end panel has one.
        std::function<void()> OnEndRevealComplete;

        Sequence BuildSequence(const ComicCutsceneTiming& timing, const ComicCutsceneAdvanceSettings& settings,
                               const SceneObject* link) const;
    };
    using Segments = std::span<const PanelSegment>;

    static std::vector<PanelSegment> BuildSegments(Ref<ComicCutsceneStage> stage);
    static const PanelSegment* FindDedicatedBlackSegment(Segments segments);
    static bool IsContentSegment(const PanelSegment& segment);

    static int GetLastContentSegmentIndexOnPage(Segments segments, int pageIndex, int fromSegmentIndex);
    /// -1 when there is none.
    static int FindNextContentSegmentIndex(Segments segments, int afterIndex);
    static bool IsLastPanelInPage(Segments segments, int segmentIndex);
    static int GetLastSegmentIndexOnPage(Segments segments, int pageIndex, int fromSegmentIndex);
};
