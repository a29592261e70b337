/*
 * Offers the first available interaction of an object's chain and tells the presenter to play it.
 * A start hides the indicators of all living controllers, and the presenter's EndInteraction()
 * brings back those that still have something to offer. Progress itself is kept by
 * InteractionStateManager; isAvailable is a cached answer, renewed on level load, unlocks, ends
 * and explicit refreshes.
 */
#include "game/exploration/interaction_controller.h"

#include <algorithm>

#include "engine/scene/object_tweens.h"
#include "engine/scene/scene_template.h"
#include "game/dialogue/character.h"
#include "game/exploration/interaction_state_manager.h"
#include "game/exploration/level_events.h"

REGISTER_COMPONENT(InteractionController);

void InteractionController::Read(const Data& data) {
    data.Read("interactionSpriteRenderer", interactionSpriteRenderer);
    data.Read("interactions", interactions);
    data.Read("onInteractionStart", onInteractionStart);
    if (std::ranges::count(interactions, nullptr) > 0) data["interactions"].Fail("one of them is missing");
}

void InteractionController::Awake() {
    s_Instances.push_back(this);
    LevelEvents::OnLevelLoaded.Add(this, &InteractionController::OnLevelLoaded);
    // Not left until Start: a hidden item has none before it is revealed, and others' interactions end meanwhile.
    originalScale = Target()->LocalScale;
}

void InteractionController::Start() {
    InteractionStateManager::Instance()->OnInteractionUnlocked.Add(this, &InteractionController::OnInteractionUnlocked);
}

void InteractionController::OnDestroy() {
    // The shared list holds raw pointers, so a destroyed controller must leave it before the next
    // start or end walks through it.
    std::erase(s_Instances, this);
}

bool InteractionController::HasInteraction(const InteractionConfig& config) const {
    // Matches the same config object, not an equal id.
    return std::ranges::any_of(interactions, [&](const auto& own) { return own.get() == &config; });
}

Asset<InteractionConfig> InteractionController::GetAvailableInteraction() const {
    for (const Asset<InteractionConfig>& config : interactions) {
        if (InteractionStateManager::Instance()->IsAvailable(*config)) return config;
    }
    return nullptr;
}

Ref<SceneObject> InteractionController::Target() const {
    return interactionSpriteRenderer ? &interactionSpriteRenderer->Object() : &Object();
}

void InteractionController::StartInteraction(Ref<Character> character) {
    if (!isAvailable || !mayStart) return OnNoInteractionAvailable();
    // The cached flag alone isn't enough: the chain is asked again, and may have nothing left.
    currentInteraction = GetAvailableInteraction();
    if (!currentInteraction) return OnNoInteractionAvailable();

    for (InteractionController* controller : s_Instances) controller->ShowIndicator(false);
    OnAnyInteractionStart();
    onInteractionStart(character);
}

void InteractionController::EndInteraction() {
    // A copy, so all listeners get the same interaction even if one of them changes
    // currentInteraction.
    const Asset<InteractionConfig> ended = currentInteraction;
    for (InteractionController* controller : s_Instances) controller->OnAnyInteractionEnded(ended);
    OnInteractionEnd(ended);

    // Asked after the event, so that an unlock made by one of its listeners counts.
    if (IsNextInteractionUnlocked()) return;
    SetAvailable(false);
    ShowIndicator(false);
}

void InteractionController::OnAnyInteractionEnded(const Asset<InteractionConfig>& ended) {
    // Ending the last of a chain exhausts every object whose chain ends with that config, not just
    // the one that played it.
    if (!interactions.empty() && interactions.back() == ended) SetAvailable(false);
    if (!interactionSpriteRenderer || !isAvailable) return;
    ShowIndicator(true);
    // Hovering may have left the indicator enlarged when the start hid it.
    Target()->LocalScale = originalScale;
}

bool InteractionController::IsNextInteractionUnlocked() const {
    const auto current = std::ranges::find(interactions, currentInteraction);
    // With three interactions, the second leaves a distance of 2, so the third is looked up; the
    // third leaves 1 and stops. A current one that isn't in the chain gives 0, so current[1] is
    // never read past the end.
    return interactions.end() - current > 1 &&
           InteractionStateManager::Instance()->IsInteractionUnlocked(current[1]->Id());
}

void InteractionController::RefreshAvailability() {
    SetAvailable(isAvailable || GetAvailableInteraction());
    ShowIndicator(isAvailable);
}

void InteractionController::OnLevelLoaded() {
    currentInteraction = GetAvailableInteraction();
    SetAvailable(currentInteraction != nullptr);
    ShowIndicator(isAvailable);
}

void InteractionController::OnInteractionUnlocked(const std::string& id) {
    for (const Asset<InteractionConfig>& config : interactions) {
        if (config->Id() != id) continue;
        // The unlock event also comes for ids that were unlocked before, perhaps completed since,
        // so the unlock alone doesn't prove availability.
        SetAvailable(InteractionStateManager::Instance()->IsAvailable(*config));
        // Without an indicator Target() is the object itself, which the effect below would shake.
        if (!interactionSpriteRenderer) return;
        ShowIndicator(isAvailable);
        if (isAvailable) PlayUnlockEffect();
    }
}

void InteractionController::SetAvailable(bool available) {
    isAvailable = available;
    OnInteractionAvailabilityChanged();
}

void InteractionController::ShowIndicator(bool shown) {
    if (interactionSpriteRenderer) interactionSpriteRenderer->SetEnabled(shown);
}

void InteractionController::HoverEnter() {
    if (interactionSpriteRenderer && interactionSpriteRenderer->IsEnabled()) {
        ScaleTo(Target(), originalScale * 1.4f, 0.2f, Ease::InOutSine);
    }
}

void InteractionController::HoverExit() {
    if (!interactionSpriteRenderer) return;
    // A growth still running would overwrite the scale set next.
    Tweens::KillOf(Target());
    Target()->LocalScale = originalScale;
}

void InteractionController::PlayUnlockEffect() {
    // To its end rather than where it stands, or a shake cut short would leave the indicator askew.
    unlockEffectTween.Complete();
    // Lasts 0.4 s: it grows to 1.5 times during the first 0.2 s and shrinks back during the
    // second, while the shake runs throughout.
    unlockEffectTween = Sequence()
                            .Append(ScaleTo(Target(), originalScale * 1.5f, 0.2f, Ease::InOutSine))
                            .Join(ShakeRotation(Target(), 0.4f, {0, 0, 15}))
                            .Insert(0.2f, ScaleTo(Target(), originalScale, 0.2f, Ease::InOutSine))
                            .SetLink(this);
}
