/*
 * Draws a character and rocks its object while it speaks. StartSpeaking runs two endless tweens,
 * one for scale and one for tilt; StopSpeaking replaces them with a short sequence back to the
 * resting pose. originalScale and originalRotation hold that pose, and both ways of stopping
 * depend on them.
 */
#include "game/dialogue/character.h"

#include "engine/scene/object_tweens.h"
#include "engine/scene/scene_template.h"

REGISTER_COMPONENT(Character);
REGISTER_METHOD(Character, StartSpeaking);
REGISTER_METHOD(Character, StopSpeaking);
REGISTER_METHOD(Character, ShowVisual);
REGISTER_COMPONENT(AnimationControllerEvents);
REGISTER_METHOD(AnimationControllerEvents, OnFootsteps);

namespace {
constexpr Vec3 SPEECH_STRETCH{0.98f, 1.02f, 1};
constexpr float SPEECH_TILT = 0.8f;
} // namespace

void Character::Read(const ::Data& data) {
    data.Read("characterData", characterData);
    data.Read("spriteRenderer", spriteRenderer);
    data.Read("dialogPosition", dialogPosition);
}

void Character::Awake() {
    originalScale = Object().LocalScale;
    originalRotation = Object().LocalRotation;
}

void Character::Start() {
    if (characterData) ShowVisual(characterData->characterSprite);
}

// Snaps back to the resting pose without a tween, so a character disabled in mid-swing is not left
// tilted.
void Character::OnDisable() {
    StopWobbling();
    resetSequence.Kill();
    Object().LocalScale = originalScale;
    Object().LocalRotation = originalRotation;
}

void Character::StartSpeaking() {
    // A second call while speaking must not go on, because it would record the wobbling rotation
    // as the resting one.
    if (speechScaleTween.IsActive()) return;
    // Or a tilt that has not quite settled would become the resting pose.
    resetSequence.Complete();

    SceneObject* body = &Object();
    originalRotation = body->LocalRotation;
    // An original scale of 2 swings between 2 and 1.96 in width, and between 2 and 2.04 in height.
    speechScaleTween =
        ScaleTo(body, originalScale * SPEECH_STRETCH, 0.15f, Ease::InOutSine).SetLoops(FOREVER, LoopType::Yoyo);
    // Starts at one extreme, so the yoyo rocks evenly from -0.8 to 0.8. The y angle is kept for a
    // character that is turned round.
    body->LocalRotation = {0, originalRotation.y, -SPEECH_TILT};
    speechRotationTween =
        RotateTo(body, {0, originalRotation.y, SPEECH_TILT}, 0.2f, Ease::InOutSine).SetLoops(FOREVER, LoopType::Yoyo);
}

void Character::StopSpeaking() {
    StopWobbling();
    // A reset still under way would compete with the new one.
    resetSequence.Kill();
    resetSequence = Sequence()
                        .Append(ScaleTo(&Object(), originalScale, 0.15f, Ease::OutBack))
                        .Join(RotateTo(&Object(), originalRotation, 0.15f, Ease::OutQuad))
                        .SetLink(this);
}

void Character::StopWobbling() {
    speechScaleTween.Kill();
    speechRotationTween.Kill();
}

void Character::ShowVisual(Sprite picture) {
    spriteRenderer->Picture = std::move(picture);
}

void Character::ApplyCharacterData() {
    if (!characterData) return;
    Object().Name = characterData->characterName;
    ShowVisual(characterData->characterSprite);
}

void AnimationControllerEvents::OnFootsteps() {
    PlaySound(AudioBindings::Gameplay::detectiveFootstepsEvent());
}
