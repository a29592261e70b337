#pragma once

#include "engine/scene/animator.h"

class PlayerControlled;

/// The look of the player's figure: it turns like a paper cut-out to face where it is going, and walks or idles.
class Detective : public Component {
public:
    void OnPathStarted(Vec3 destination);
    void OnPathEnded(Vec3 position);

    void Read(const Data& data) override;

protected:
    void Start() override;

private:
    /// Dropped while another turn is playing.
    void Face(Vec3 point);
    void ShowSide();
    void Animate(std::string_view state) const;

    Ref<SpriteRenderer> frontSprite;
    Ref<SpriteRenderer> backSprite;
    Ref<PlayerControlled> playerControlled;
    Ref<Animator> animator;
    Tween sequence;
    /// The back view is shown.
    bool isRotated = false;
    bool isFlipped = false;
};
