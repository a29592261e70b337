#pragma once

#include <limits>

#include "game/exploration/interactable.h"

class HiddenObject;
class PathingSystem;

/// The player's hand on the detective: a press picks what is under the pointer, walks there and interacts.
class PlayerControlled : public Component {
public:
    bool CanMove() const { return canMove; }
    void LockPlayer() { canMove = false; }
    void UnlockPlayer() { canMove = true; }

    /// From the press, through the walk, until the interaction ends; or while a hidden object that was pressed
    /// reveals what it hid.
    bool IsInteracting() const { return isInteracting; }
    /// On a straight walk, as there are without a pathing system.
    bool IsMoving() const { return isMoving; }
    /// The object that is being walked to or interacted with; may be none.
    Ref<SceneObject> Target() const;

    /// One frame of a straight walk.
    void Move();

    void Read(const Data& data) override;

protected:
    void Start() override;
    void Update() override;

private:
    void OnInteractPerformed();
    /// None as well when the last pick was only a moment ago.
    Ref<SceneObject> Pick();
    void ActivateCurrent();
    Task<> Find(Ref<HiddenObject> hidden);
    Task<> WalkTo(Vec3 destination);
    void Arrive();
    void OnInteractionEnd();
    void Release();

    float speed = 10;
    Ref<SceneObject> moveTarget;
    Ref<PathingSystem> pathingSystem;
    float checkForInteractableInterval = 0.1f;

    bool isMoving = false;
    Vec3 moveTargetPosition{0, 0, 0};
    Ref<Interactable> currentInteractable;
    Ref<Character> character;
    double lastInteractableCheckTime = -std::numeric_limits<double>::infinity();
    float interactionDelay = 0;
    bool canMove = false;
    bool isInteracting = false;
};
