#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/sprite_renderer.h"
#include "game/exploration/interaction_config.h"

class Character;

/// An object's chain of interactions: whether it offers one, its start and end, and the indicator that says so.
/// What the interaction looks like is up to a presenter, which the scene wires to "onInteractionStart".
class InteractionController : public Component {
public:
    static inline Event<Asset<InteractionConfig>> OnInteractionEnd;
    /// The player has been through it, and its presenter lets the view settle before it ends it.
    static inline Event<Asset<InteractionConfig>> OnInteractionConcluded;
    static inline Event<> OnAnyInteractionStart;
    /// A start was asked of an object that had nothing to offer.
    static inline Event<> OnNoInteractionAvailable;
    /// Also when the value stayed the same.
    Event<> OnInteractionAvailabilityChanged;

    bool IsAvailable() const { return isAvailable; }
    /// Whether it may start interactions, whatever its indicator shows. Hides the component's switch of this name.
    bool IsEnabled() const { return mayStart; } // NOLINT(bugprone-derived-method-shadowing-base-method)
    void EnableInteraction() { mayStart = true; }
    void DisableInteraction() { mayStart = false; }

    const InteractionConfig::List& Interactions() const { return interactions; }
    bool HasInteraction(const InteractionConfig& config) const;
    /// The one being played, or played last.
    const Asset<InteractionConfig>& CurrentInteraction() const { return currentInteraction; }
    /// The first of the chain that is unlocked and not completed; may be none.
    Asset<InteractionConfig> GetAvailableInteraction() const;
    /// The indicator, or else the object itself.
    Ref<SceneObject> Target() const;

    void StartInteraction(Ref<Character> character);
    /// For the presenter to call, exactly once for each start.
    void EndInteraction();
    /// Never takes availability away.
    void RefreshAvailability();

    void HoverEnter();
    void HoverExit();

    void Read(const Data& data) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnLevelLoaded();
    void OnInteractionUnlocked(const std::string& id);
    void OnAnyInteractionEnded(const Asset<InteractionConfig>& ended);
    bool IsNextInteractionUnlocked() const;
    void SetAvailable(bool available);
    void ShowIndicator(bool shown);
    void PlayUnlockEffect();

    static inline std::vector<InteractionController*> s_Instances;

    Ref<SpriteRenderer> interactionSpriteRenderer;
    InteractionConfig::List interactions;
    Event<Ref<Character>> onInteractionStart;
    Asset<InteractionConfig> currentInteraction;
    Vec3 originalScale{1, 1, 1};
    Tween unlockEffectTween;
    bool isAvailable = false;
    bool mayStart = true;
};
