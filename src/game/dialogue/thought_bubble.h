#pragma once

#include <functional>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "game/dialogue/thought_state.h"

/// On the detective: chooses the picture and the place of a thought. A thought ends, unresolved, with its thinker.
class ThoughtBubble : public Component {
public:
    /// Calls back once the thought has resolved; at once when the state has no picture.
    void Show(ThoughtState state, std::function<void()> onResolved);

    void Read(const Data& data) override;

private:
    void OnDestroy() override;

    ThoughtState thoughtState = ThoughtState::None;
    /// For Clue, Alert and Negative.
    std::vector<Sprite> thoughtSprites;
    Ref<SceneObject> thoughtBubblePosition;
};
