/*
 * Turns presses into interactions, one at a time. A press picks an object under the pointer; an
 * interactable is walked to if need be, by spline or in a straight line, and both kinds of walk
 * end in Arrive, which starts the interaction. isInteracting blocks further presses from then
 * until Release, which the InteractionController's events call. A hidden object takes a shorter
 * way and is only activated and waited for.
 */
#include "game/exploration/player_controlled.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/scene/scene_template.h"
#include "game/controls/input_manager.h"
#include "game/dialogue/character.h"
#include "game/exploration/camera_system.h"
#include "game/exploration/hidden_objects.h"
#include "game/exploration/pathing.h"
#include "game/sound/audio_bindings.h"

REGISTER_COMPONENT(PlayerControlled);

namespace {
constexpr float ARRIVAL_DISTANCE = 0.1f;
/// The press that ends an interaction must not begin the next.
constexpr float RECLICK_DELAY = 0.1f;
} // namespace

void PlayerControlled::Read(const Data& data) {
    data.Read("speed", speed);
    data.Read("moveTarget", moveTarget);
    data.Read("pathingSystem", pathingSystem);
    data.Read("checkForInteractableInterval", checkForInteractableInterval);
}

void PlayerControlled::Start() {
    character = Get<Character>();
    // These two events belong to the class and not to one controller, so they are heard whichever
    // object's interaction ends.
    InteractionController::OnInteractionEnd.Add(this, &PlayerControlled::OnInteractionEnd);
    InteractionController::OnNoInteractionAvailable.Add(this, &PlayerControlled::Release);
    if (pathingSystem) pathingSystem->OnPathEnded.Add(this, &PlayerControlled::Arrive);
    InputManager::Instance()->Gameplay().Interact().Performed.Add(this, &PlayerControlled::OnInteractPerformed);
}

void PlayerControlled::Update() {
    // Locking the player also halts a straight walk where it is and stops the delay from running
    // down; both go on after unlocking.
    if (!canMove) return;
    if (!isInteracting) interactionDelay = std::max(interactionDelay - Time::Delta(), 0.0f);
    Move();
}

Ref<SceneObject> PlayerControlled::Target() const {
    return currentInteractable ? &currentInteractable->Object() : nullptr;
}

void PlayerControlled::OnInteractPerformed() {
    if (!canMove || isInteracting || interactionDelay > 0) return;
    const Ref<SceneObject> picked = Pick();
    currentInteractable = picked ? picked->Get<Interactable>() : nullptr;

    if (currentInteractable) {
        currentInteractable->OnFocusGained();
        // An interactable comes first: a hidden object on the same scene object is only looked for
        // when there is none.
        ActivateCurrent();
    } else if (const Ref<HiddenObject> hidden = picked ? picked->Get<HiddenObject>() : nullptr) {
        Find(hidden);
    }
}

// A press meanwhile would start a walk or a talk while the camera is on its way to the revealed item.
Task<> PlayerControlled::Find(Ref<HiddenObject> hidden) {
    isInteracting = true;
    hidden->Activate(true);
    while (hidden && hidden->IsRevealing()) co_await NextFrame();
    Release();
}

Ref<SceneObject> PlayerControlled::Pick() {
    // A refused pick doesn't restart the interval. At 0.1 seconds, a press at 5.00 picks, one at
    // 5.05 finds nothing and one at 5.12 picks again. The initial minus infinity lets the first
    // press through.
    if (Time::Now() - lastInteractableCheckTime < checkForInteractableInterval) return nullptr;
    lastInteractableCheckTime = Time::Now();
    const Ref<Collider> hit = Collider::At(InputManager::Instance()->CurrentWorldPosition(), INTERACTABLE_LAYER);
    return hit ? &hit->Object() : nullptr;
}

void PlayerControlled::ActivateCurrent() {
    if (!currentInteractable->CanInteract()) return;
    PlaySound(AudioBindings::Gameplay::clickEvent());
    // Set before the walk and not on arrival, so that presses on the way can't change the target.
    isInteracting = true;
    if (!currentInteractable->ShouldPathToInteractionPoint() || currentInteractable->IsAtInteractionPoint(Object())) {
        return Arrive();
    }
    // Focus is given up for the length of the walk; Arrive gives it back.
    currentInteractable->OnFocusLost();
    WalkTo(currentInteractable->GetTransform()->Position());
}

Task<> PlayerControlled::WalkTo(Vec3 destination) {
    if (!pathingSystem) {
        moveTargetPosition = destination;
        isMoving = true;
        co_return;
    }
    // The walk waits until the camera has finished zooming out, so this can return to its caller
    // long before the path starts.
    if (const Ref<CameraSystem> camera = CameraSystem::Instance(); camera->isZoomedIn()) {
        camera->ZoomOut();
        camera->ResetCameraFocusPoint();
        co_await Seconds(camera->LastBlendDuration() + CameraSystem::SETTLE_MARGIN);
    }
    pathingSystem->PathTo(destination);
}

void PlayerControlled::Move() {
    if (!isMoving) return;
    const float distance = Distance(moveTarget->Position(), moveTargetPosition);
    const float step = speed * Time::Delta();
    // At speed 10, a frame of 0.02 seconds makes a step of 0.2: from 1 away the target moves a
    // fifth of the way. A step that would reach or pass the end lands exactly on it, which also
    // avoids dividing by a distance of zero.
    moveTarget->SetPosition(step < distance ? Lerp(moveTarget->Position(), moveTargetPosition, step / distance)
                                            : moveTargetPosition);
    // What is left after this step decides. From 0.25 away, a step of 0.2 leaves 0.05, which
    // counts as arrived.
    if (distance - step >= ARRIVAL_DISTANCE) return;
    isMoving = false;
    Arrive();
}

void PlayerControlled::Arrive() {
    // The pathing system reports the end of any walk, also of one that has no interactable
    // waiting.
    if (!currentInteractable) return;
    currentInteractable->OnFocusGained();
    currentInteractable->Interact(character);
}

void PlayerControlled::OnInteractionEnd() {
    // Only an ended interaction brings the delay; the other ways into Release allow a new press at
    // once.
    interactionDelay = RECLICK_DELAY;
    Release();
}

void PlayerControlled::Release() {
    currentInteractable = nullptr;
    isInteracting = false;
}
