/*
 * Pops up a bubble at a world position, shifts it into the padded viewport and types the first
 * sentence. Show fills the elements while they are invisible and waits for the layout; then come
 * the fit, the pop-up, the voice with the typing, and after a delay the callback. Each stage
 * starts the next, so Show and Hide both begin by stopping whichever one is pending.
 */
#include "game/dialogue/interaction_bubble_view.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/element_tweens.h"
#include "game/dialogue/bubble_motion.h"

REGISTER_COMPONENT(InteractionBubbleView);

namespace {
/// How far the span has to move to lie within the limits. The upper limit takes precedence.
float OffsetInto(float min, float max, float lowerLimit, float upperLimit) {
    // With limits 16 and 784, a span from 700 to 820 gives 784 - 820 = -36, one from -4 to 116
    // gives 16 + 4 = 20, and one that lies inside gives 0.
    return max > upperLimit ? upperLimit - max : std::max(0.0f, lowerLimit - min);
}

std::string Describe(const Rect& box) {
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", box.X, box.Y, box.Width, box.Height);
}

Ref<Element> AddOverlay(Element& parent, std::string name) {
    const Ref<Element> overlay = parent.Add();
    overlay->SetName(std::move(name));
    // The overlay covers its whole parent and would otherwise catch the pointer in its place.
    overlay->SetPickable(false);
    overlay->SetStyle("position: absolute; left: 0; top: 0; width: 100%; height: 100%; border: 2px solid #0ff");
    return overlay;
}
} // namespace

void InteractionBubbleView::Read(const Data& data) {
    BaseView::Read(data);
    data.Read("debugVisibility", debugVisibility);
    data.Read("contentTranslateOffset", contentTranslateOffset);
    data.Read("viewportPadding", viewportPadding);
    data.Read("showOffsetY", showOffsetY);
    data.Read("showDuration", showDuration);
    data.Read("showEase", showEase);
    data.Read("spriteScaleDuration", spriteScaleDuration);
    data.Read("spriteShakeAngle", spriteShakeAngle);
    data.Read("spriteShakeStepDuration", spriteShakeStepDuration);
    data.Read("textTypingDuration", textTypingDuration);
    data.Read("completeCallbackDelay", completeCallbackDelay);
}

void InteractionBubbleView::Awake() {
    BaseView::Awake();
    interactionBubblePoint = _root->Find("InteractionBubblePoint");
    interactionBubbleContent = _root->Find("InteractionBubbleContent");
    interactionBubble = _root->Find("InteractionBubble");
    interactionBubbleText = _root->Find<Label>("InteractionBubbleText");
    interactionBubbleSprite = _root->Find("InteractionBubbleSprite");
    // Must come before Hide, which stops the typewriter through StopAndResetLayout.
    textTypewriter.emplace(interactionBubbleText);
    if (debugVisibility) BuildDebugOverlays();
    Hide();
}

void InteractionBubbleView::Show(Asset<CharacterData> speaker, Asset<DialogueModel> shown, Vec2 worldPosition,
                                 std::function<void()> callback) {
    StopAndResetLayout();
    // The callback is dropped here without a call. DialogSystem answers an empty dialogue itself
    // and does not get this far.
    if (shown->Sentences().empty()) return;

    _root->RemoveClass("closed");
    const Vec2 anchor = BubbleAnchor(Vec3(worldPosition, 0), *_document->GetPanel());
    character = std::move(speaker);
    dialogue = std::move(shown);
    onComplete = std::move(callback);
    currentText = dialogue->Sentences().front().text;

    // Bottom is to decide the height, and a Top value would compete with it.
    interactionBubblePoint->ClearStyle(Style::Top);
    interactionBubblePoint->SetStyle(Style::Left, Px(anchor.x));
    interactionBubblePoint->SetStyle(Style::Bottom, Px(anchor.y));
    interactionBubbleText->Bind(currentText);
    interactionBubbleSprite->SetBackgroundImage(dialogue->Sentences().front().sprite);
    interactionBubbleSprite->SetScale(Vec2(0));
    interactionBubbleSprite->SetOpacity(0);
    textTypewriter->PrepareHidden();
    // Invisible but still at full scale, so that FitToScreen can measure the final size.
    interactionBubble->SetOpacity(0);
    interactionBubblePoint->RemoveClass("closed");
    layoutWait = AppearOnceLaidOut();
}

void InteractionBubbleView::Hide() {
    StopAndResetLayout();
    onComplete = nullptr;
    interactionBubblePoint->AddClass("closed");
    _root->AddClass("closed");
}

bool InteractionBubbleView::IsVisible() const {
    return interactionBubblePoint && !interactionBubblePoint->HasClass("closed");
}

// Stops the stages that may be pending and returns the elements to the neutral state that the fit
// measures from. It leaves onComplete and the "closed" classes to its callers.
void InteractionBubbleView::StopAndResetLayout() {
    layoutWait.Stop();
    showSequence.Kill();
    textTypewriter->Stop();
    completeCallbackTween.Kill();

    interactionBubbleContent->SetOpacity(1);
    // Shifts left from the last fit would otherwise count in the new measurement.
    for (Element* moved : {interactionBubble, interactionBubbleContent, interactionBubblePoint}) {
        moved->SetTranslate({0, 0});
    }
    // A bubble that was cut short while it grew would be measured too small.
    interactionBubble->SetScale(Vec2(1));
    interactionBubbleSprite->SetScale(Vec2(1));
    interactionBubbleSprite->SetOpacity(1);
    interactionBubbleSprite->SetRotation(0);
}

Task<> InteractionBubbleView::AppearOnceLaidOut() {
    // 20 milliseconds become 0.02 seconds. The new text and position need a layout pass before
    // their bounds can be read.
    co_await RealSeconds(static_cast<float>(fitToScreenDelay) / 1000);
    // Has to run before PlayShowAnimation, which scales the bubble down to 0.
    FitToScreen();
    // Asks for the element and not the flag, because the overlays are built in Awake alone.
    if (debugOverlay) RefreshDebugOverlays();
    PlayShowAnimation();
}

void InteractionBubbleView::PlayShowAnimation() {
    showSequence.Kill();
    // The fit has moved the point and the content, not this element, so its own shift can end at 0
    // without undoing the fit.
    interactionBubble->SetTranslate({0, showOffsetY});
    interactionBubble->SetScale(Vec2(0));
    interactionBubble->SetOpacity(1);
    // Joined tweens run beside the one before them. With the default values the text starts after
    // 0.25 + 0.35 + 3 * 0.08 = 0.84 seconds.
    showSequence = Sequence()
                       .Append(ScaleTo(interactionBubble, 1, showDuration, showEase))
                       .Join(TranslateTo(interactionBubble, {0, 0}, showDuration, showEase))
                       .Append(ScaleTo(interactionBubbleSprite, 1, spriteScaleDuration, Ease::OutBack))
                       .Join(FadeTo(interactionBubbleSprite, 1, spriteScaleDuration, Ease::OutQuad))
                       .Append(RotateTo(interactionBubbleSprite, spriteShakeAngle, spriteShakeStepDuration))
                       .Append(RotateTo(interactionBubbleSprite, -spriteShakeAngle, spriteShakeStepDuration))
                       .Append(RotateTo(interactionBubbleSprite, 0, spriteShakeStepDuration))
                       .SetLink(this)
                       .OnComplete([this] { StartText(); });
}

void InteractionBubbleView::StartText() {
    PlayVoice(character, dialogue->EmotionType(), GibberishSystem::GibberishType::Short);
    textTypewriter->Start(currentText, textTypingDuration, [this] { OnTextTypewriterComplete(); });
}

void InteractionBubbleView::OnTextTypewriterComplete() {
    if (!onComplete) return;
    completeCallbackTween.Kill();
    // The member is emptied before the call, because the callback may call Hide, which clears it,
    // or Show, which stores a new one.
    completeCallbackTween =
        Tween::DelayedCall(this, completeCallbackDelay, [this] { std::exchange(onComplete, nullptr)(); });
}

Rect InteractionBubbleView::GetPaddedViewport() const {
    const Panel& panel = *_root->GetPanel();
    const Rect safe = Screen::SafeArea();
    // Screen y grows upwards and panel y downwards, so the safe area's YMax becomes the top edge
    // and its Y the bottom one.
    const Rect clearOfNotch =
        Rect::FromCorners(panel.ScreenToPanel({safe.X, safe.YMax()}), panel.ScreenToPanel({safe.XMax(), safe.Y}));
    return _root->ContentRect().Intersection(clearOfNotch).Shrunk(viewportPadding);
}

bool InteractionBubbleView::IsFullyVisibleOnScreen() const {
    // Before Awake, or while the bubble is closed, the answer is false.
    if (!interactionBubble || !_root || !_root->GetPanel() || !IsVisible()) return false;
    const Rect viewport = GetPaddedViewport();
    const Rect box = interactionBubbleContent->WorldBound();
    return box.X >= viewport.X && box.Y >= viewport.Y && box.XMax() <= viewport.XMax() && box.YMax() <= viewport.YMax();
}

void InteractionBubbleView::FitToScreen() {
    if (IsFullyVisibleOnScreen()) return;
    const Rect viewport = GetPaddedViewport();
    const Rect bounds = interactionBubble->WorldBound();
    // A negative offset moves the bubble left or up, a positive one right or down.
    Vec2 offset{OffsetInto(bounds.X, bounds.XMax(), viewport.X, viewport.XMax()),
                OffsetInto(bounds.Y, bounds.YMax(), viewport.Y, viewport.YMax())};
    if (debugVisibility) {
        Log::Info("Off Screen X: {0}, Off Screen Y: {1}", offset.x, offset.y);
        Log::Info("Bubble Bounds: {0}, Viewport: {1}", Describe(bounds), Describe(viewport));
    }
    // Sliding takes up an overflow on the right only. Offsets to the right and vertical ones go to
    // the point in full.
    if (offset.x < 0) offset.x = TryToTranslateBubble(offset.x);
    AdjustBubblePosition(offset);
}

float InteractionBubbleView::TryToTranslateBubble(float offScreenX) {
    // With a content width of 300 and 120 to keep, the box can slide by 180. An offset of -250
    // then gives a slide of -180 and a rest of -70, while -100 is covered entirely. Content
    // narrower than 120 does not slide, and the whole offset is returned.
    const float maximum = std::max(0.0f, interactionBubbleContent->Layout().Width - contentTranslateOffset);
    const float slide = std::max(offScreenX, -maximum);
    const float rest = offScreenX - slide;
    interactionBubbleContent->SetTranslate({slide, 0});
    if (debugVisibility) {
        Log::Info("Maximum Translate: {0}, Amount To Translate: {1}, Difference: {2}, Off Screen X: {3}", maximum,
                  slide, rest, offScreenX);
    }
    return rest;
}

void InteractionBubbleView::AdjustBubblePosition(Vec2 offset) {
    // A translate leaves the Left and Bottom set by Show as they are, so StopAndResetLayout can
    // undo the shift by zeroing it.
    interactionBubblePoint->SetTranslate(offset);
}

void InteractionBubbleView::BuildDebugOverlays() {
    // The first two are children of the elements they outline and move with them. The third hangs
    // on the root and gets its place in RefreshDebugOverlays.
    debugOverlay = AddOverlay(*interactionBubble, "InteractionBubbleDebugOverlay");
    debugContentOverlay = AddOverlay(*interactionBubbleContent, "InteractionBubbleContentDebugOverlay");
    viewportDebug = AddOverlay(*_root, "ViewportDebug");
}

void InteractionBubbleView::RefreshDebugOverlays() {
    const Rect viewport = GetPaddedViewport();
    viewportDebug->SetStyle(Style::Left, Px(viewport.X));
    viewportDebug->SetStyle(Style::Top, Px(viewport.Y));
    viewportDebug->SetStyle(Style::Width, Px(viewport.Width));
    viewportDebug->SetStyle(Style::Height, Px(viewport.Height));
    // Checked after the fit: green if the content now lies within the viewport, red if not, as
    // with content wider than the viewport.
    debugOverlay->SetStyle(IsFullyVisibleOnScreen() ? "border-color: #0f0" : "border-color: #f00");
}
