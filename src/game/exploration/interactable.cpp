/*
 * Passes the player's focus on to the object's InteractionController and pulses its target when
 * one of its interactions is highlighted. CanInteract() gates focus, so hovering starts and ends
 * only while the controller offers something. The controller found in Start serves all later
 * calls.
 */
#include "game/exploration/interactable.h"

#include "engine/core/clock.h"
#include "engine/scene/scene_template.h"
#include "game/exploration/interaction_state_manager.h"

REGISTER_COMPONENT(Interactable);

namespace {
constexpr float AT_POINT_DISTANCE = 0.1f;
constexpr float HIGHLIGHT_SCALE = 1.5f;
constexpr float HIGHLIGHT_HALF_SECONDS = 0.5f;
} // namespace

void Interactable::Read(const Data& data) {
    data.Read("shouldPathToInteractionPoint", shouldPathToInteractionPoint);
    data.Read("interactionPoint", interactionPoint);
    data.Read("onFocusGained", onFocusGained);
    data.Read("onFocusLost", onFocusLost);
}

void Interactable::Start() {
    interactionController = Get<InteractionController>();
    // Without a controller nothing is subscribed, so OnTargetHighlighted can use
    // interactionController unchecked.
    if (!interactionController) return;
    InteractionStateManager::Instance()->OnTargetHighlighted.Add(this, &Interactable::OnTargetHighlighted);
}

Ref<SceneObject> Interactable::GetTransform() const {
    return interactionPoint ? interactionPoint : Ref<SceneObject>(&Object());
}

bool Interactable::IsAtInteractionPoint(const SceneObject& other) const {
    return Distance(GetTransform()->Position(), other.Position()) < AT_POINT_DISTANCE;
}

void Interactable::OnFocusGained() {
    if (!CanInteract()) return;
    SetHovering(true);
    onFocusGained();
}

void Interactable::OnFocusLost() {
    if (!CanInteract()) return;
    SetHovering(false);
    onFocusLost();
}

void Interactable::SetHovering(bool hovering) {
    // A repeated gain or loss doesn't reach the controller twice, though onFocusGained and
    // onFocusLost are still raised.
    if (isHovering == hovering) return;
    isHovering = hovering;
    if (hovering) {
        interactionController->HoverEnter();
        OnHoverEnter();
    } else {
        interactionController->HoverExit();
        OnHoverExit();
    }
}

void Interactable::OnTargetHighlighted(const InteractionConfig& config) {
    if (interactionController->HasInteraction(config)) Highlight();
}

Task<> Interactable::Highlight() {
    const Vec3 rest = interactionController->Target()->LocalScale;
    co_await ScaleTarget(rest, rest * HIGHLIGHT_SCALE);
    co_await ScaleTarget(rest * HIGHLIGHT_SCALE, rest);
    // ScaleTarget stops before its fraction reaches 1: with frames of 0.2 s it writes 0, 0.4 and
    // 0.8, which leaves 1.1 times the resting size on the way back. The exact scale is therefore
    // set here.
    interactionController->Target()->LocalScale = rest;
}

Task<> Interactable::ScaleTarget(Vec3 from, Vec3 to) {
    for (float elapsed = 0; elapsed < HIGHLIGHT_HALF_SECONDS;) {
        interactionController->Target()->LocalScale = Lerp(from, to, elapsed / HIGHLIGHT_HALF_SECONDS);
        elapsed += Time::Delta();
        co_await NextFrame();
    }
}
