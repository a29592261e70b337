/*
 * Runs an inspectable item from its appearance to the end of its interaction. Interact shrinks the
 * item away, then OnDisappeared either converses or goes straight to Finish, which returns the
 * camera and the input before it ends the interaction. The item's container and collider follow
 * the controller's availability throughout. The steps are chained by tween callbacks and
 * coroutines, so the current interaction has to stay in place until Finish is through with it.
 */
#include "game/exploration/point_of_interest.h"

#include "engine/scene/object_tweens.h"
#include "engine/scene/scene_template.h"
#include "game/controls/input_manager.h"
#include "game/dialogue/character.h"
#include "game/dialogue/conversation_system.h"
#include "game/exploration/camera_system.h"
#include "game/exploration/interaction_state_manager.h"
#include "game/exploration/level_events.h"
#include "game/sound/audio_bindings.h"

REGISTER_COMPONENT(PointOfInterest);
REGISTER_METHOD(PointOfInterest, Interact);

namespace {
/// Answers the seconds until the view is at rest.
float SendCameraHome() {
    CameraSystem& camera = *CameraSystem::Instance();
    camera.StopAnimations();
    camera.ResetCameraFocusPoint();
    camera.ZoomOut();
    // Read after ZoomOut, so that the duration is that of the blend just started.
    return camera.LastBlendDuration() + CameraSystem::SETTLE_MARGIN;
}
} // namespace

void PointOfInterest::Read(const Data& data) {
    data.Read("poiContainer", poiContainer);
    data.Read("poiCollider", poiCollider);
    data.Read("spriteRenderer", spriteRenderer);
    data.Read("visualContainer", visualContainer);
    data.Read("scalingEffect", scalingEffect);
    data.Read("subject", subject);
}

void PointOfInterest::Awake() {
    interactable = Get<Interactable>();
    // Subscribed once in Awake, while the hover handlers come and go with OnEnable and OnDisable.
    // Enabling the item again therefore doesn't bring these two back.
    InteractionController()->OnInteractionAvailabilityChanged.Add(this,
                                                                  &PointOfInterest::UpdateInteractionAvailability);
    InteractionStateManager::Instance()->OnInteractionUnlocked.Add(this,
                                                                   &PointOfInterest::UpdateInteractionAvailability);
    hoverLook.Attach(visualContainer);
}

void PointOfInterest::OnEnable() {
    interactable->OnHoverEnter.Add(this, [this] { hoverLook.Enter(spriteRenderer); });
    interactable->OnHoverExit.Add(this, [this] { hoverLook.Exit(); });
}

void PointOfInterest::OnDisable() {
    // Running tweens are stopped first, so that none goes on changing an item that is switched
    // off.
    hoverLook.Stop();
    transitionTween.Kill();
    shakeSequence.Kill();
    RemoveHoverHandlers();

    // For good: a hidden item keeps its container and collider on, for the moment when it is revealed.
    InteractionController()->OnInteractionAvailabilityChanged.RemoveAll(this);
    if (const auto progress = InteractionStateManager::Instance()) progress->OnInteractionUnlocked.RemoveAll(this);
}

void PointOfInterest::RemoveHoverHandlers() {
    interactable->OnHoverEnter.RemoveAll(this);
    interactable->OnHoverExit.RemoveAll(this);
}

bool PointOfInterest::IsInteractionCompleted() const {
    return !InteractionController()->GetAvailableInteraction();
}

void PointOfInterest::UpdateInteractionAvailability() {
    const bool available = InteractionController()->IsAvailable();
    poiCollider->SetEnabled(available);
    poiContainer->SetActive(available);
}

void PointOfInterest::Interact(Ref<Character> character) {
    // Kept for Converse, which may point the camera at this character once the item has shrunk.
    playerCharacter = character;
    PlaySound(AudioBindings::Gameplay::itemEvent());
    // From here on a hover must not start its look on an item that is shrinking.
    RemoveHoverHandlers();
    // Its endless pulse would work against the shrinking. It goes before Disappear because
    // disabling it kills its object's tweens, which could include the new one.
    if (scalingEffect) scalingEffect->SetEnabled(false);
    Disappear(0.4f, Ease::InBack, [this] { OnDisappeared(); });
}

void PointOfInterest::OnDisappeared() {
    if (InteractionController()->CurrentInteraction()->Conversation()) {
        Converse();
    } else {
        SendCameraHome();
        Finish();
    }
}

Task<> PointOfInterest::Converse() {
    const Ref<CameraSystem> camera = CameraSystem::Instance();
    // Without the pan, the camera goes home before the conversation and Finish needn't send it
    // again. With it, the camera stays on the subject or the character while they talk, and Finish
    // sends it home.
    if (camera->SkipDetectivePan()) {
        co_await Seconds(SendCameraHome());
    } else {
        camera->StopAnimations();
        const Task<> pan = subject ? camera->FrameRoutine(subject, ConversationSystem::Instance()->FreeArea())
                                   : camera->FocusOnObjectRoutine(&playerCharacter->Object());
        co_await pan;
        co_await Seconds(CameraSystem::SETTLE_MARGIN);
    }

    // The level may be left in mid-conversation.
    const auto finish = [self = Ref<PointOfInterest>(this)] {
        // The reference is checked when the conversation ends, as the item may be gone by then.
        if (self) self->Finish();
    };
    ConversationSystem::Instance()->StartConversation(InteractionController()->CurrentInteraction()->Conversation(),
                                                      finish);
}

Task<> PointOfInterest::Finish() {
    LevelEvents::OnHideStickerTutorial();
    ::InteractionController::OnInteractionConcluded(InteractionController()->CurrentInteraction());
    if (!CameraSystem::Instance()->SkipDetectivePan()) co_await Seconds(SendCameraHome());

    // The interaction ends only after the view is at rest and gameplay input is back, so whoever
    // waits for its end can act at once.
    const Task<> inputSwitch = InputManager::Instance()->RequestInput(CurrentActionMap::Gameplay);
    co_await inputSwitch;
    InteractionController()->EndInteraction();
    UpdateInteractionAvailability();
}

void PointOfInterest::Appear(Vec3 scale, float duration, Ease ease, std::function<void()> onComplete) {
    transitionTween.Kill();
    Object().SetActive(true);
    // Starts from nothing, both in size and in opacity, whatever an earlier transition left
    // behind.
    Object().LocalScale = Vec3(0);
    if (spriteRenderer) spriteRenderer->Tint.A = 0;

    // Availability is refreshed only when the item has its final size, and the caller hears of it
    // last. The callback may be empty.
    const auto settle = [this, onComplete] {
        shakeSequence = ShakeRotation(&Object(), 0.2f, {0, 0, 5});
        InteractionController()->RefreshAvailability();
        if (onComplete) onComplete();
    };
    // For a scale of 1 and a duration of 1 second, it grows to 1.2 in 0.6 seconds, turning opaque
    // within the first 0.4, and then settles back to 1 in the last 0.4.
    transitionTween = Sequence()
                          .Append(ScaleTo(&Object(), scale * 1.2f, duration * 0.6f, ease))
                          .Join(FadeTo(spriteRenderer, 1, duration * 0.4f, Ease::OutQuad))
                          .Append(ScaleTo(&Object(), scale, duration * 0.4f, Ease::OutBounce))
                          .SetLink(this)
                          .OnComplete(settle);
}

void PointOfInterest::Disappear(float duration, Ease ease, std::function<void()> onComplete) {
    // An appearance still under way would fight over the same scale. The object is only shrunk to
    // zero and stays active.
    transitionTween.Kill();
    transitionTween = ScaleTo(&Object(), 0.0f, duration, ease).OnComplete(std::move(onComplete));
}
