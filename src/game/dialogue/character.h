#pragma once

#include "engine/scene/sprite_renderer.h"
#include "game/dialogue/character_data.h"

/// Someone who stands in a scene, and wobbles while speaking.
class Character : public Component {
public:
    const Asset<CharacterData>& Data() const { return characterData; }
    Ref<::SpriteRenderer> SpriteRenderer() const { return spriteRenderer; }
    /// Where bubbles point.
    Ref<SceneObject> DialogPosition() const { return dialogPosition; }

    void StartSpeaking();
    void StopSpeaking();
    void ShowVisual(Sprite picture);
    /// For authoring tools: names the object after the character, and draws it.
    void ApplyCharacterData();

    void Read(const ::Data& data) override;

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void StopWobbling();

    Asset<CharacterData> characterData;
    Ref<::SpriteRenderer> spriteRenderer;
    Ref<SceneObject> dialogPosition;
    Vec3 originalScale{1, 1, 1};
    Vec3 originalRotation{0, 0, 0};
    Tween speechScaleTween;
    Tween speechRotationTween;
    Tween resetSequence;
};

/// Hears the events of the detective's animations.
class AnimationControllerEvents : public Component {
public:
    void OnFootsteps();
};
