/*
 * Raises a bubble at a world position, waits, and then resolves the thought. After the wait a clue
 * goes through CollectClue and a flight to a fixed point, while other states go straight to
 * Resolve. Resolve hides the bubble and then tells the one-time callback and the static event.
 * bubbleTween moves the bubble and resolutionTween holds the current wait or flight, so killing
 * both ends a thought without resolving it.
 */
#include "game/dialogue/thought_bubble_view.h"

#include "engine/scene/scene_template.h"
#include "engine/ui/element_tweens.h"
#include "game/dialogue/bubble_motion.h"
#include "game/sound/audio_bindings.h"

REGISTER_COMPONENT(ThoughtBubbleView);

namespace {
constexpr float RISE = 50;
constexpr float CLUE_SECONDS = 0.5f;
constexpr float THOUGHT_SECONDS = 1;
constexpr float FLYING_CLUE_SIZE = 48;
constexpr Vec2 CLUE_DESTINATION{200, 150};

struct Mood {
    Asset<BaseAudioEvent> Sound;
    Color Tint;
};

Mood MoodOf(ThoughtState state) {
    switch (state) {
        case ThoughtState::Alert: return {AudioBindings::Dialog::alertEvent(), Color::Hex(0xde9737)};
        case ThoughtState::Negative: return {AudioBindings::Dialog::negativeEvent(), Color::Hex(0xf05496)};
        default: return {AudioBindings::Dialog::clueEvent(), WHITE};
    }
}
} // namespace

void ThoughtBubbleView::Read(const Data& data) {
    data.Read("document", document);
}

void ThoughtBubbleView::Awake() {
    dialogContainer = document->Root()->Find("DialogContainer");
    dialogContent = document->Root()->Find("DialogContent");
    panel = document->GetPanel();
    document->Root()->Find("DialogBaloon")->SetPickable(true);
    dialogContent->SetPickable(false);
}

void ThoughtBubbleView::Show(Sprite picture, ThoughtState state, Vec3 worldPosition) {
    // Ends the previous wait or flight, which would otherwise resolve the new thought too early.
    StopAnimations();
    bubbleSprite = std::move(picture);
    currentThoughtState = state;
    isCollecting = false;
    dialogContent->SetBackgroundImage(bubbleSprite);
    dialogContent->SetVisible(true);
    bubbleTween = RiseIn(dialogContainer, BubbleAnchor(worldPosition, *panel), RISE);

    const Mood mood = MoodOf(state);
    PlaySound(mood.Sound);
    dialogContent->SetStyle(Style::BackgroundTint, mood.Tint);
    OnShow(worldPosition, state);

    resolutionTween = state == ThoughtState::Clue ? Tween::DelayedCall(this, CLUE_SECONDS, [this] { CollectClue(); })
                                                  : Tween::DelayedCall(this, THOUGHT_SECONDS, [this] { Resolve(); });
}

void ThoughtBubbleView::CollectClue() {
    isCollecting = true;
    dialogContent->SetVisible(false);
    // The centre of a square of 48 whose top left is the content's corner. A corner at (300, 200)
    // gives (324, 224), and PlayClueAnimation takes the 24 off again.
    const Vec2 point = dialogContent->WorldBound().Min() + FLYING_CLUE_SIZE / 2;
    PlayClueAnimation(point);
    OnDoubleClick(point, this);
}

void ThoughtBubbleView::PlayClueAnimation(Vec2 point) {
    clueDragObject = document->Root()->Add("flying-clue");
    clueDragObject->SetBackgroundImage(bubbleSprite);
    clueDragObject->SetStyle(Style::Width, Px(FLYING_CLUE_SIZE));
    clueDragObject->SetStyle(Style::Height, Px(FLYING_CLUE_SIZE));
    clueDragObject->SetStyle(Style::Left, Px(point.x - FLYING_CLUE_SIZE / 2));
    clueDragObject->SetStyle(Style::Top, Px(point.y - FLYING_CLUE_SIZE / 2));
    clueDragObject->SetScale(Vec2(0));

    // Takes the place of the finished wait, so StopAnimations can cancel the flight as well. Left
    // and Top move together through Join, and the whole lasts 0.15 + 0.1 + 0.5 = 0.75 seconds.
    resolutionTween = Sequence()
                          .Append(ScaleTo(clueDragObject, 1.5f, 0.15f, Ease::OutBack))
                          .Append(ScaleTo(clueDragObject, 1, 0.1f))
                          .Append(StyleTo(clueDragObject, Style::Left, CLUE_DESTINATION.x, 0.5f, Ease::InBack))
                          .Join(StyleTo(clueDragObject, Style::Top, CLUE_DESTINATION.y, 0.5f, Ease::InBack))
                          .SetLink(this)
                          .OnComplete([this] { Resolve(); });
}

void ThoughtBubbleView::Resolve() {
    // State and callback are taken first: Hide clears the callback, and the callback may show
    // another thought, yet OnResolved must still report this one.
    const ThoughtState state = currentThoughtState;
    const auto callback = std::exchange(OnThoughtBubbleResolved, nullptr);
    Hide();
    if (callback) callback();
    OnResolved(state);
}

void ThoughtBubbleView::Hide() {
    OnThoughtBubbleResolved = nullptr;
    if (!dialogContainer || !dialogContainer->HasClass("visible")) return;
    StopAnimations();
    // The sprite is kept until the bubble has shrunk. A Show in the meantime kills this tween, so
    // its cleanup cannot clear the new sprite.
    bubbleTween = Sequence().Append(ShrinkAway(dialogContainer)).SetLink(this).OnComplete([this] {
        dialogContent->SetVisible(true);
        bubbleSprite = {};
        isCollecting = false;
    });
}

void ThoughtBubbleView::StopAnimations() {
    bubbleTween.Kill();
    resolutionTween.Kill();
    if (clueDragObject) clueDragObject->Remove();
    clueDragObject = nullptr;
}
