#pragma once

#include <functional>

#include "engine/tween/tween.h"
#include "engine/ui/ui_document.h"
#include "game/dialogue/thought_state.h"

/// The bubble over the detective's head. A clue flies out of it to the notes; any other thought shows for a second.
class ThoughtBubbleView : public Component {
public:
    /// With the position in the world.
    static inline Event<Vec3, ThoughtState> OnShow;
    /// A clue takes off, from that panel point.
    static inline Event<Vec2, Ref<ThoughtBubbleView>> OnDoubleClick;
    static inline Event<ThoughtState> OnResolved;

    /// Called once, as the bubble begins to hide.
    std::function<void()> OnThoughtBubbleResolved;

    const Sprite& BubbleSprite() const { return bubbleSprite; }
    bool IsCollecting() const { return isCollecting; }

    void Show(Sprite picture, ThoughtState state, Vec3 worldPosition);
    /// A thought that has not resolved yet never will.
    void Hide();

    void Read(const Data& data) override;

private:
    void Awake() override;
    void StopAnimations();
    void CollectClue();
    void PlayClueAnimation(Vec2 point);
    void Resolve();

    Ref<UiDocument> document;
    Ref<Element> dialogContainer;
    Ref<Element> dialogContent;
    Sprite bubbleSprite;
    Ref<Panel> panel;
    bool isCollecting = false;
    Ref<Element> clueDragObject;
    ThoughtState currentThoughtState = ThoughtState::None;
    Tween bubbleTween;
    /// The wait or the flight that leads to the resolution.
    Tween resolutionTween;
};
