/*
 * Hides, settles and animates one speech bubble through its CanvasGroup, its scale and its text
 * lines. Hiding and settling act at once, while the two append methods add steps to the caller's
 * sequence, first for the bubble and then for the lines. Each of these paths caches the lines and
 * the rest scale before it uses them.
 */
#include "packages/comic/comic_dialog_beat.h"

#include "engine/scene/component_registry.h"
#include "packages/comic/comic_cutscene_audio.h"
#include "packages/comic/comic_text_reveal.h"
#include "packages/comic/comic_tween_ui.h"
#include "packages/comic/sibling_order.h"

REGISTER_COMPONENT(ComicDialogBeat);

using enum ComicBubbleRevealAnimation;

namespace {
constexpr float HIDDEN_SCALE = 0.92f;
} // namespace

void ComicDialogBeat::CacheComponents() {
    if (lines.empty()) CollectTextLines();
    // Taken once, before hiding shrinks the object. Taken again from a hidden bubble, a scale of 1
    // would become 0.92 and then about 0.85.
    if (!restScale) restScale = Object().LocalScale;
}

void ComicDialogBeat::CollectTextLines() {
    lines = Object().GetAllInChildren<ComicDialogTextLine>();
    if (lines.empty()) {
        for (const auto& text : InSiblingOrderBelow<CanvasText>(Object())) {
            // Bare texts get a line component here, with the voice values at their default of 0.
            lines.push_back(text->Object().Add<ComicDialogTextLine>());
        }
    }
    for (const auto& line : lines) line->FindParts();
}

Ref<CanvasGroup> ComicDialogBeat::RequireGroup() const {
    const Ref<CanvasGroup> group = Get<CanvasGroup>();
    if (!group) Log::Error("[ComicCutscene] Missing CanvasGroup on {}.", Object().Name);
    return group;
}

void ComicDialogBeat::PrepareHidden() {
    const Ref<CanvasGroup> group = RequireGroup();
    if (!group) return;
    CacheComponents();
    // With None the bubble stands there from the start, and only its lines are hidden.
    group->Alpha = bubbleAnimation == None ? 1 : 0;
    if (bubbleAnimation != None && Get<LayoutRect>()) {
        // From a rest scale of 1, PopScale and FadeScale start at 0.92, while FadeIn stays at 1
        // and changes alpha only.
        Object().LocalScale = *restScale * (bubbleAnimation == FadeIn ? 1 : HIDDEN_SCALE);
    }
    PrepareLineReveal(0);
}

void ComicDialogBeat::FreezeSettled() {
    const Ref<CanvasGroup> group = RequireGroup();
    if (!group) return;
    CacheComponents();
    group->Alpha = 1;
    Object().LocalScale = *restScale;
    // An index past the last line counts every line as already spoken, so all are shown.
    PrepareLineReveal(lines.size());
}

void ComicDialogBeat::AppendBubbleIn(const Sequence& parent, const ComicCutsceneTiming& timing,
                                     const SceneObject* link) {
    const Ref<CanvasGroup> group = RequireGroup();
    if (!group || bubbleAnimation == None) return;
    // Hides the bubble while the sequence is being built, so it is out of sight until its turn
    // comes.
    PrepareHidden();

    const Sequence pop;
    pop.Append(ComicTweenUi::Fade(group, 1, timing.bubblePopDuration, Ease::OutCubic));
    if (bubbleAnimation != FadeIn) {
        // OutBack overshoots the rest scale and comes back, which gives the pop; FadeScale
        // approaches it without overshoot.
        const Ease ease = bubbleAnimation == PopScale ? Ease::OutBack : Ease::OutCubic;
        pop.Join(ComicTweenUi::Scale(Get<LayoutRect>(), restScale->x, timing.bubblePopDuration, ease));
    }
    // Joined, not appended, so the sound goes with the pop and not after it.
    pop.JoinCallback(ComicCutsceneAudio::PlayBubblePop);
    parent.Append(pop.SetLink(link));
}

void ComicDialogBeat::AppendText(const Sequence& parent, const ComicCutsceneTiming& timing, const SceneObject* link) {
    CacheComponents();
    if (lines.empty()) return;

    const Sequence text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Ref<ComicDialogTextLine> line = lines[i];
        if (!line || !line->Tmp) continue;
        // The gap comes before every line but the first, and the hold below follows every line but
        // the last. With the default timing, two lines are 0.35 + 0.18 = 0.53 seconds apart.
        if (i > 0) text.AppendInterval(timing.textLineGap);
        // Runs when the line's turn comes: earlier lines are shown in full, while this one and the
        // later ones are hidden again.
        text.AppendCallback([self = Ref<ComicDialogBeat>(this), i] { self->PrepareLineReveal(i); });
        ComicTextReveal::AppendTypewriter(text, line->Tmp, line->Group, timing, link, [line] {
            ComicCutsceneAudio::PlayTextPop(line->character, line->emotion, line->duration);
        });
        if (i + 1 < lines.size()) text.AppendInterval(timing.textLineHold);
    }
    parent.Append(text.SetLink(link));
}

void ComicDialogBeat::PrepareLineReveal(std::size_t activeIndex) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i]) continue;
        if (i < activeIndex) {
            lines[i]->ShowRevealed();
        } else {
            lines[i]->ResetHidden();
        }
    }
}
