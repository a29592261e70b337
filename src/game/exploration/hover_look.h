#pragma once

#include "engine/scene/sprite_renderer.h"

/// How an item or a character answers the player's focus: a sweep of light, and a slight growth.
class HoverLook {
public:
    /// The container is what grows; its present scale is the resting one.
    void Attach(Ref<SceneObject> container);

    /// The sprite may be none.
    void Enter(Ref<SpriteRenderer> sprite);
    void Exit();
    /// Where it stands.
    void Stop() const;

private:
    Ref<SceneObject> visualContainer;
    Vec3 originalScale{1, 1, 1};
    Tween hoverScaleTween;
    Tween shineTween;
};
