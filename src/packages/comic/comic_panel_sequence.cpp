/*
 * Plays one comic panel by appending its steps to a master sequence: page slide, background
 * reveal, idle motion, characters, dialog beats, late characters and end image, then a callback
 * that settles it all. ActivateForStack puts the panel into its hidden start state, and ForceHide
 * takes it away again. EnsureElements has to run before the characters are touched, since their
 * list does not exist until then. The resting x is shared by the slide, the reset and the snap.
 */
#include "packages/comic/comic_panel_sequence.h"

#include "engine/scene/canvas/canvas_tweens.h"
#include "engine/scene/scene_template.h"
#include "packages/comic/sibling_order.h"

REGISTER_COMPONENT(ComicPanelSequence);

namespace {
constexpr int FIRST_PANEL_WITH_SHORT_HOLD = 2;
} // namespace

void ComicPanelSequence::Read(const Data& data) {
    data.Read("isEndPanel", isEndPanel);
    data.Read("endImage", endImage);
    data.Read("endRevealDuration", endRevealDuration);
    data.Read("endStartDelay", endStartDelay);
    data.Read("endFillOrigin", endFillOrigin);
    data.Read("endRevealEase", endRevealEase);
    data.Read("isNewPage", isNewPage);
    data.Read("newPageSlideDuration", newPageSlideDuration);
    data.Read("newPageSlideFromX", newPageSlideFromX);
    data.Read("newPageSlideEase", newPageSlideEase);
    data.Read("newPageZoomFromScale", newPageZoomFromScale);
}

bool ComicPanelSequence::IsBlackTransitionOnly() {
    EnsureElements();
    return HasEndOverlay() && !(motion && motion->HasContentReveal()) && beats.empty() && characters->empty();
}

void ComicPanelSequence::EnsureElements() {
    rect = Get<LayoutRect>();
    motion = Get<ComicPanelMotion>();
    if (!motion) Log::Error("[ComicCutscene] Missing ComicPanelMotion on {}.", Object().Name);
    idle = Get<ComicPanelIdleMotion>();
    // An empty list still counts as collected, so a panel without characters is searched once.
    // Beats are looked for again as long as there are none.
    if (!characters) characters = CollectCharacters();
    if (beats.empty()) beats = InSiblingOrderBelow<ComicDialogBeat>(Object());
    for (const auto& character : *characters) character->EnsureReady();
}

ComicPanelSequence::Characters ComicPanelSequence::CollectCharacters() const {
    Characters found;
    for (const SceneObject* child : Object().Children()) {
        // Only direct children count. One that holds a dialog beat is a bubble here, not a
        // character, even if it has a reveal.
        if (child->GetInChildren<ComicDialogBeat>() || !child->Get<CanvasImage>()) continue;
        if (const auto reveal = child->Get<ComicCharacterReveal>(); reveal && reveal->IsEnabled()) {
            found.push_back(reveal);
        }
    }
    return found;
}

void ComicPanelSequence::CachePanelLayoutIfActive() {
    rect = Get<LayoutRect>();
    // Kept once known, or a panel standing at the start of its slide would take that place for its
    // rest.
    if (rect && !restX) restX = rect->AnchoredPosition.x;
    if (motion) motion->CacheLayout();
}

// The order matters: the rest place is read before the slide moves the panel away, and the bleed
// scale is set before the slide, which may put a larger zoom on the same background.
void ComicPanelSequence::ActivateForStack() {
    BringToFront();
    EnsureElements();
    CachePanelLayoutIfActive();
    PrepareAllHidden();
    ApplyBleedScale();
    PrepareNewPageSlide();
}

void ComicPanelSequence::ForceHide(bool resetContent) {
    StopIdleMotion();
    if (resetContent) {
        EnsureElements();
        Tweens::KillOf(rect);
        // Or a page that was stopped in mid-slide would take that place for its rest.
        if (isNewPage && restX) rect->AnchoredPosition.x = *restX;
        // The next activation measures the place afresh.
        restX.reset();
        if (motion) motion->RestoreBackgroundScale();
        PrepareAllHidden();
    }
    Object().SetActive(false);
}

void ComicPanelSequence::BringToFront() {
    Object().SetActive(true);
    Object().SetAsLastSibling();
}

void ComicPanelSequence::PrepareAllHidden() {
    // A new page that zooms slides in with its background already filled, as the zoom would
    // otherwise go unseen.
    if (motion) motion->PrepareHidden(isNewPage && newPageZoomFromScale > 1);
    for (const auto& character : *characters) character->PrepareHidden();
    for (const auto& beat : beats) {
        if (beat) beat->PrepareHidden();
    }
    if (HasEndOverlay()) EmptyEndImage();
}

void ComicPanelSequence::ApplyBleedScale() {
    if (idle) idle->ApplyBleedScaleToBackground();
    if (motion) motion->ApplyBackgroundBleedScale();
}

void ComicPanelSequence::AppendToMaster(const Sequence& master, const ComicCutsceneTiming& timing,
                                        const SceneObject* link, std::function<void()> onEndRevealComplete,
                                        const ComicCutsceneAdvanceSettings& settings) {
    EnsureElements();
    AppendNewPageSlide(master, settings.SkipsNewPageStartDelay() ? 0 : timing.newPageStartDelay, link);
    if (motion) motion->AppendReveal(master, timing, link);
    if (idle) master.AppendCallback([idle = idle] { idle->PlayIdle(); });

    AppendCharacters(master, ComicCharacterPlayOrder::Parallel, timing, link);
    for (std::size_t i = 0; i < beats.size(); ++i) {
        if (!beats[i]) continue;
        // Goes by position in the list: if the first entry is null, the second still gets its gap.
        if (i > 0) master.AppendInterval(timing.bubbleGap);
        beats[i]->AppendBubbleIn(master, timing, link);
        beats[i]->AppendText(master, timing, link);
        master.AppendInterval(ResolveBeatHold(i, timing));
    }
    AppendCharacters(master, ComicCharacterPlayOrder::AfterAll, timing, link);

    const bool timed = settings.endRevealTrigger == ComicEndRevealTrigger::Timed;
    // With ClickToStart the end image is left out of this sequence. The completion callback is
    // used only with Timed, and is otherwise dropped.
    if (HasEndOverlay() && settings.endRevealTrigger != ComicEndRevealTrigger::ClickToStart) {
        master.Append(BuildEndRevealSequence(link, !timed));
        if (timed && onEndRevealComplete) master.AppendCallback(std::move(onEndRevealComplete));
    }
    // Only a timed end image is forced to full here; with the other triggers its fill stays as it
    // is.
    master.AppendCallback([self = Ref<ComicPanelSequence>(this), timed] { self->FreezeSettled(timed); });
}

void ComicPanelSequence::AppendCharacters(const Sequence& master, ComicCharacterPlayOrder order,
                                          const ComicCutsceneTiming& timing, const SceneObject* link) {
    // A sequence of its own, so that the master goes on only when the whole group is done.
    const Sequence group;
    for (const auto& character : *characters) {
        if (character->PlayOrder() == order) character->AppendReveal(group, timing, link);
    }
    master.Append(group.SetLink(link));
}

// Only the first of several beats can have the short hold, and only from panel index 2 on. With
// three beats at index 2, the first is short and the other two are normal; at index 1 all three
// are normal.
float ComicPanelSequence::ResolveBeatHold(std::size_t beat, const ComicCutsceneTiming& timing) const {
    const bool isShort = beat == 0 && beats.size() >= 2 && panelIndex >= FIRST_PANEL_WITH_SHORT_HOLD;
    return isShort ? timing.beatHoldBeforeSecondBubble : timing.beatHoldDuration;
}

Ref<LayoutRect> ComicPanelSequence::ZoomingBackground() const {
    return motion && newPageZoomFromScale > 1 ? motion->BackgroundRect() : nullptr;
}

// Callers make sure that there is a rect. Without a positive setting, a parent 1920 wide and a
// panel 800 wide give 1360: a panel centred by anchors and pivot then has its left edge at 960,
// just on the parent's right edge.
float ComicPanelSequence::ResolveSlideFromX() const {
    if (newPageSlideFromX > 0) return newPageSlideFromX;
    const auto parent = rect->Parent();
    return parent ? (parent->Width() + rect->Width()) / 2 : 0;
}

void ComicPanelSequence::PrepareNewPageSlide() {
    if (!isNewPage || !rect) return;
    rect->AnchoredPosition.x = ResolveSlideFromX();
    if (const auto background = ZoomingBackground()) {
        // The zoom must not start below the size the idle motion needs. With a zoom from 1.05 and
        // an overscale of 1.1 it starts at 1.1.
        const float overscale = idle && idle->UsesBleedScale() ? idle->MaskOverscaleMultiplier() : 1;
        background->Object().LocalScale = motion->BackgroundRestScale() * std::max(newPageZoomFromScale, overscale);
    }
}

void ComicPanelSequence::AppendNewPageSlide(const Sequence& master, float startDelay, const SceneObject* link) {
    if (!isNewPage || !rect) return;
    CachePanelLayoutIfActive();

    const Sequence slide;
    // Sets the start again once the delay is over. The bleed scale comes first, or it would
    // overwrite the zoom's starting scale.
    slide.AppendInterval(startDelay).AppendCallback([self = Ref<ComicPanelSequence>(this)] {
        self->ApplyBleedScale();
        self->PrepareNewPageSlide();
    });
    // The rest place is certain to be known: the call above fills it in whenever there is a rect.
    slide.Append(AnchoredXTo(rect, *restX, newPageSlideDuration, newPageSlideEase));
    if (const auto background = ZoomingBackground()) {
        slide.Join(ScaleTo(background, motion->BackgroundMaskSafeHighScale(), newPageSlideDuration, newPageSlideEase));
    }
    master.Append(slide.SetLink(link));
}

void ComicPanelSequence::SettleComposition(bool includeEndReveal) {
    EnsureElements();
    FreezeSettled(includeEndReveal);
}

void ComicPanelSequence::FreezeSettled(bool includeEndReveal) {
    if (motion) motion->FreezeSettled();
    for (const auto& character : *characters) character->FreezeSettled();
    if (HasEndOverlay() && includeEndReveal) endImage->FillAmount = 1;
    for (const auto& beat : beats) {
        if (beat) beat->FreezeSettled();
    }
}

void ComicPanelSequence::StopIdleMotion() {
    if (idle) idle->StopIdle();
}

void ComicPanelSequence::CompleteActiveTweens(const SceneObject* link) {
    Tweens::CompleteOf(link);
    Tweens::CompleteOf(&Object());
    Tweens::CompleteOf(rect);
    if (motion) Tweens::CompleteOf(motion->BackgroundRect());
    if (HasEndOverlay()) Tweens::CompleteOf(endImage);
}

// If no rest place is known yet, the present one is taken and the panel stays where it is.
void ComicPanelSequence::SnapToRestLayout() {
    EnsureElements();
    CachePanelLayoutIfActive();
    if (isNewPage && rect) rect->AnchoredPosition.x = *restX;
    if (motion) motion->RestoreBackgroundScale();
    ApplyBleedScale();

    Tweens::KillOf(rect);
    if (motion) Tweens::KillOf(motion->BackgroundRect());
    Tweens::KillOf(&Object());
}
