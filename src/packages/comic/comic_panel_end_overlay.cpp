/*
 * Covers a panel with its end image and later puts the panel back. The overlay can replace the
 * content at once or be filled in over it, and both ways start from an empty image. Stretching the
 * panel and disabling its own image and mask are recorded as they happen, so that
 * RestoreChildrenForContent can undo them. Without an end overlay, the methods that show or build
 * it do nothing or return an empty tween.
 */
#include <utility>

#include "engine/scene/canvas/canvas_tweens.h"
#include "packages/comic/comic_panel_sequence.h"

namespace {

void ActivateChildren(const SceneObject& object) {
    for (SceneObject* child : object.Children()) child->SetActive(true);
}

} // namespace

void ComicPanelSequence::ShowEndOverlayOnly() {
    if (!HasEndOverlay()) return;
    BringToFront();
    // A panel that is only a black transition keeps its own placement.
    if (!IsBlackTransitionOnly()) StretchForEndOverlay();
    DisableRootOverlayBlockers();
    // Emptied before it is activated, so a fill left from an earlier run does not show.
    EmptyEndImage();
    endImage->Object().SetActive(true);
    IsolateEndChildren();
}

void ComicPanelSequence::PrepareEndRevealOverContent() {
    if (!HasEndOverlay()) return;
    BringToFront();
    // The content stays active here, as the reveal runs over it; ShowEndOverlayOnly turns it off
    // instead.
    ActivateChildren(Object());
    if (!IsBlackTransitionOnly()) {
        StretchForEndOverlay();
        DisableRootOverlayBlockers();
    }
    endImage->Object().SetAsLastSibling();
    EmptyEndImage();
}

Tween ComicPanelSequence::BuildEndRevealSequence(const SceneObject* link, bool instantStart) {
    if (!HasEndOverlay()) return {};
    // An instant start drops only the delay; the fill still takes endRevealDuration.
    return Sequence()
        .AppendInterval(instantStart ? 0 : endStartDelay)
        .AppendCallback([self = Ref<ComicPanelSequence>(this)] { self->EmptyEndImage(); })
        .Append(FillTo(endImage, 1, endRevealDuration, endRevealEase))
        .SetLink(link);
}

Tween ComicPanelSequence::BuildEndRevealCloseSequence(const SceneObject* link) {
    if (!HasEndOverlay()) return {};
    // Closes by fading the image out, not by running the fill backwards.
    return Sequence().Append(FadeTo(Ref<CanvasGraphic>(endImage), 0, endRevealDuration)).SetLink(link);
}

void ComicPanelSequence::ResetBlackTransition() {
    if (HasEndOverlay()) {
        endImage->FillAmount = 0;
        // Without this, a reveal still running would fill the image again.
        Tweens::KillOf(endImage);
    }
    RestoreChildrenForContent();
    Object().SetActive(false);
}

void ComicPanelSequence::RestoreChildrenForContent() {
    ActivateChildren(Object());
    // Taking the list out empties it, so a second restore has nothing left to enable.
    for (const auto& blocker : std::exchange(disabledBlockers, {})) blocker->SetEnabled(true);
    if (const auto before = std::exchange(placement, std::nullopt)) {
        rect->AnchorMin = before->anchorMin;
        rect->AnchorMax = before->anchorMax;
        rect->AnchoredPosition = before->anchoredPosition;
        rect->SizeDelta = before->sizeDelta;
        rect->Pivot = before->pivot;
        Object().SetSiblingIndex(before->siblingIndex);
    }
}

void ComicPanelSequence::IsolateEndChildren() {
    if (!HasEndOverlay()) return;
    for (SceneObject* child : Object().Children()) {
        if (child != &endImage->Object()) child->SetActive(false);
    }
}

void ComicPanelSequence::EmptyEndImage() {
    endImage->FillOrigin = endFillOrigin;
    endImage->FillAmount = 0;
}

void ComicPanelSequence::StretchForEndOverlay() {
    if (!rect) return;
    // Saved by the first stretch only. A second call before the restore would otherwise record the
    // stretched rect as the original one.
    if (!placement) {
        placement = {rect->AnchorMin, rect->AnchorMax, rect->AnchoredPosition,
                     rect->SizeDelta, rect->Pivot,     Object().SiblingIndex()};
    }
    rect->Stretch();
}

void ComicPanelSequence::DisableRootOverlayBlockers() {
    for (const Ref<Component>& blocker : {Ref<Component>(Get<CanvasImage>()), Ref<Component>(Get<RectMask>())}) {
        // The end image must stay enabled even when it sits on the panel itself. Blockers that are
        // already off are not recorded, so the restore does not switch on something that was
        // disabled before.
        if (!blocker || blocker.Get() == endImage.Get() || !blocker->IsEnabled()) continue;
        blocker->SetEnabled(false);
        disabledBlockers.push_back(blocker);
    }
}
