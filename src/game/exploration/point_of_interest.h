#pragma once

#include <functional>

#include "engine/scene/collider.h"
#include "game/exploration/hover_look.h"
#include "game/exploration/interactable.h"
#include "game/exploration/scene_effects.h"

/// An item to inspect: it shrinks away and plays its interaction's conversation. It is only there while it has one
/// to offer.
class PointOfInterest : public Component {
public:
    void Interact(Ref<Character> character);
    void Appear(Vec3 scale, float duration, Ease ease, std::function<void()> onComplete);
    void Disappear(float duration, Ease ease, std::function<void()> onComplete);
    /// Also true while its next interaction is still locked.
    bool IsInteractionCompleted() const;

    Ref<::SpriteRenderer> SpriteRenderer() const { return spriteRenderer; }
    Ref<::InteractionController> InteractionController() const { return Get<::InteractionController>(); }

    void Read(const Data& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDisappeared();
    Task<> Converse();
    Task<> Finish();
    void UpdateInteractionAvailability();
    void RemoveHoverHandlers();

    Ref<SceneObject> poiContainer;
    Ref<Collider> poiCollider;
    Ref<::SpriteRenderer> spriteRenderer;
    Ref<SceneObject> visualContainer;
    Ref<ScalingEffect> scalingEffect;
    Ref<Interactable> interactable;
    /// What its conversation is about, when that stays in the room after it has gone, such as the cat that a
    /// sticker was found on. The camera shows it instead of the detective.
    Ref<SceneObject> subject;
    Ref<Character> playerCharacter;
    HoverLook hoverLook;
    Tween transitionTween;
    Tween shakeSequence;
};
