/*
 * Offers a speech bubble in three forms: hidden, settled, or played through steps added to a
 * parent sequence. AppendBubbleIn goes before AppendText on the same parent if the bubble is to
 * appear before its lines type.
 */
#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "packages/comic/comic_cutscene_timing.h"
#include "packages/comic/comic_dialog_text_line.h"

// None adds no entrance at all, FadeIn leaves the scale alone, and the other two fade and grow
// together.
enum class ComicBubbleRevealAnimation { None, PopScale, FadeIn, FadeScale };
DATA_ENUM(ComicBubbleRevealAnimation, None, PopScale, FadeIn, FadeScale)

/// A speech bubble: it pops in, and then its lines type one after another.
class ComicDialogBeat : public Component {
public:
    void CacheComponents();
    void PrepareHidden();
    void FreezeSettled();
    void AppendBubbleIn(const Sequence& parent, const ComicCutsceneTiming& timing, const SceneObject* link);
    void AppendText(const Sequence& parent, const ComicCutsceneTiming& timing, const SceneObject* link);

    void Read(const Data& data) override { data.Read("bubbleAnimation", bubbleAnimation); }

private:
    void Awake() override { CacheComponents(); }

    void CollectTextLines();
    /// Logs an error when there is none.
    Ref<CanvasGroup> RequireGroup() const;
    // Shows the lines before activeIndex and hides the rest: of 3 lines, 1 shows only the first.
    void PrepareLineReveal(std::size_t activeIndex);

    ComicBubbleRevealAnimation bubbleAnimation = ComicBubbleRevealAnimation::PopScale;
    std::vector<Ref<ComicDialogTextLine>> lines;
    std::optional<Vec3> restScale;
};
