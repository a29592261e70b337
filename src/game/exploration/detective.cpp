/*
 * Turns the figure towards a point with a two-part rotation and plays its walk and idle
 * animations. The path handlers call Face and then Animate. Face records the new pose in isRotated
 * and isFlipped, and ShowSide applies it to the sprites halfway through the turn.
 */
#include "game/exploration/detective.h"

#include "engine/scene/object_tweens.h"
#include "engine/scene/scene_template.h"
#include "game/exploration/player_controlled.h"

REGISTER_COMPONENT(Detective);
REGISTER_METHOD(Detective, OnPathStarted);
REGISTER_METHOD(Detective, OnPathEnded);

namespace {
constexpr float HALF_TURN_SECONDS = 0.1f;
} // namespace

void Detective::Read(const Data& data) {
    data.Read("frontSprite", frontSprite);
    data.Read("backSprite", backSprite);
    data.Read("playerControlled", playerControlled);
    data.Read("animator", animator);
}

void Detective::Start() {
    backSprite->SetEnabled(false);
    if (!playerControlled) playerControlled = Get<PlayerControlled>();
    Animate("Idle");
}

void Detective::OnPathStarted(Vec3 destination) {
    Face(destination);
    Animate("Walk");
}

void Detective::OnPathEnded(Vec3 /*position*/) {
    if (const Ref<SceneObject> target = playerControlled->Target()) Face(target->Position());
    Animate("Idle");
}

void Detective::Face(Vec3 point) {
    if (sequence.IsActive()) return;
    const bool rotated = point.y > Object().Position().y;
    // The back view ends at 180 degrees, which mirrors it, so the flip works the other way round
    // there. A point up and to the right gives no flip; one down and to the right gives a flip.
    const bool flip = rotated != (point.x > Object().Position().x);
    if (rotated == isRotated && flip == isFlipped) return;

    isRotated = rotated;
    isFlipped = flip;
    sequence = Sequence()
                   .Append(RotateTo(&Object(), {0, 90, 0}, HALF_TURN_SECONDS))
                   .AppendCallback([this] { ShowSide(); })
                   .Append(RotateTo(&Object(), {0, rotated ? 180 : 0, 0}, HALF_TURN_SECONDS))
                   .SetLink(this);
}

void Detective::ShowSide() {
    frontSprite->SetEnabled(!isRotated);
    backSprite->SetEnabled(isRotated);
    frontSprite->FlipX = backSprite->FlipX = isFlipped;
}

void Detective::Animate(std::string_view state) const {
    if (animator) animator->Play(state);
}
