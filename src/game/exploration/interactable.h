#pragma once

#include "game/exploration/interaction_controller.h"

/// The layer of everything that the player can press.
inline constexpr std::string_view INTERACTABLE_LAYER = "Interactable";

class IInteractable {
public:
    virtual bool CanInteract() const = 0;
    virtual void Interact(Ref<Character> character) = 0;
    /// Where the detective stands to interact.
    virtual Ref<SceneObject> GetTransform() const = 0;
    virtual void OnFocusGained() = 0;
    virtual void OnFocusLost() = 0;

protected:
    ~IInteractable() = default;
};

/// The side of an interactive object that the player's control deals with.
class Interactable : public Component, public IInteractable {
public:
    Event<> OnHoverEnter;
    Event<> OnHoverExit;

    bool CanInteract() const override { return interactionController && interactionController->IsAvailable(); }
    void Interact(Ref<Character> character) override { interactionController->StartInteraction(character); }
    Ref<SceneObject> GetTransform() const override;
    /// Both are ignored while the object offers nothing.
    void OnFocusGained() override;
    void OnFocusLost() override;

    bool ShouldPathToInteractionPoint() const { return shouldPathToInteractionPoint; }
    bool IsAtInteractionPoint(const SceneObject& other) const;

    void Read(const Data& data) override;

protected:
    void Start() override;

private:
    void SetHovering(bool hovering);
    void OnTargetHighlighted(const InteractionConfig& config);
    Task<> Highlight();
    Task<> ScaleTarget(Vec3 from, Vec3 to);

    bool shouldPathToInteractionPoint = true;
    Ref<SceneObject> interactionPoint;
    Event<> onFocusGained;
    Event<> onFocusLost;
    Ref<InteractionController> interactionController;
    bool isHovering = false;
};
