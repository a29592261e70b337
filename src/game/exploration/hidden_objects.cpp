/*
 * Lets things hidden in a level be found, and puts found ones back when progress is loaded.
 * Finding switches off the collider and updates the picture; a hint giver then grants hints and
 * asks for a save, while a spawner completes its requirement and makes its interactable appear.
 * Loading goes through MarkFound or RestoreFound, without camera moves, sticker sound or sticker
 * tutorial. HintResultParticle shows its object on a location result and hides it once that
 * interaction is completed.
 */
#include "game/exploration/hidden_objects.h"

#include <algorithm>

#include "engine/scene/scene_template.h"
#include "game/exploration/camera_system.h"
#include "game/exploration/interaction_state_manager.h"
#include "game/exploration/level_events.h"
#include "game/puzzle/flag_system.h"
#include "game/saving/lasting_flags.h"
#include "game/saving/save_manager.h"

REGISTER_COMPONENT(HiddenObjectHintGiver);
REGISTER_COMPONENT(HiddenObjectSpawner);
REGISTER_COMPONENT(HintResultParticle);

namespace {
constexpr float STICKER_TUTORIAL_DELAY = 0.4f;

InteractionStateManager& Progress() {
    return *InteractionStateManager::Instance();
}
} // namespace

void HiddenObject::Read(const Data& data) {
    data.Read("clickCollider", clickCollider);
    data.Read("picture", picture);
    data.Read("staysInView", staysInView);
}

void HiddenObject::Awake() {
    if (!clickCollider) clickCollider = Get<Collider>();
}

void HiddenObject::UpdateAvailability() {
    if (clickCollider) clickCollider->SetEnabled(isActive && !hasActivated);
}

void HiddenObject::Activate(bool /*focusOnObject*/) {
    MarkFound();
    OnActivate();
}

void HiddenObject::MarkFound() {
    hasActivated = true;
    // Names the base version on purpose: the spawner's own returns early once hasActivated is set,
    // and would leave the collider on.
    HiddenObject::UpdateAvailability();
    if (picture) picture->SetEnabled(staysInView);
}

void HiddenObjectHintGiver::Read(const Data& data) {
    HiddenObject::Read(data);
    data.Read("amount", amount);
}

void HiddenObjectHintGiver::Awake() {
    HiddenObject::Awake();
    Progress().OnInteractionLoadCompleted.Add(this, [this](const std::string& id) {
        // Only marks it as found, since Activate would grant the hints again on each load.
        if (id == RecordId()) MarkFound();
    });
}

void HiddenObjectHintGiver::Activate(bool focusOnObject) {
    HiddenObject::Activate(focusOnObject);
    LevelEvents::OnHintsFound(amount);
    // Recorded before the save is requested, so that the save can include it.
    Progress().MarkInteractionCompleted(RecordId());
    SaveManager::Instance()->RequestSaveLevel();
}

void HiddenObjectSpawner::Read(const Data& data) {
    HiddenObject::Read(data);
    data.Read("interactableObject", interactableObject);
    data.Read("interactionRequirement", interactionRequirement);
    data.Read("prerequisiteMission", prerequisiteMission);
    data.Read("animationDuration", animationDuration);
    data.Read("scaleEase", scaleEase);
    data.Read("stickerAudioParameter", stickerAudioParameter);
}

void HiddenObjectSpawner::Awake() {
    HiddenObject::Awake();
    HiddenObject::UpdateAvailability();
    MissionStageResult::OnMissionStageResult.Add(this, &HiddenObjectSpawner::OnMissionStageResult);
    LevelEvents::OnLevelLoaded.Add(this, &HiddenObjectSpawner::OnLevelLoaded);
    Progress().OnInteractionLoadCompleted.Add(this, [this](const std::string& id) {
        if (IsOwn(id)) RestoreFound();
    });
    Progress().OnInteractionLoadUnlocked.Add(this, [this](const std::string& id) {
        // An unlocked but uncompleted record still has to bring out the interactable, so it is
        // activated without focus.
        if (IsOwn(id)) Progress().IsInteractionCompleted(id) ? RestoreFound() : Activate(false);
    });
}

void HiddenObjectSpawner::Start() {
    if (interactableObject) {
        // Kept before the object is hidden, because Appear is given this scale later.
        originalScale = interactableObject->Object().LocalScale;
        interactableObject->InteractionController()->DisableInteraction();
        interactableObject->Object().SetActive(false);
    }
    Progress().OnInteractionCompleted.Add(this, &HiddenObjectSpawner::UpdateAvailability);
}

void HiddenObjectSpawner::UpdateAvailability() {
    // Leaves the collider off after a find, and untouched when the interactable has already been
    // completed.
    if (hasActivated || (interactableObject && interactableObject->IsInteractionCompleted())) return;
    isActive = !prerequisiteMission || prerequisiteMission->IsCompleted();
    HiddenObject::UpdateAvailability();
}

void HiddenObjectSpawner::Activate(bool focusOnObject) {
    // First of all, or the completion below would make it findable again.
    MarkFound();
    if (!interactableObject) return Log::Error("InteractableObject não foi atribuído em {}!", Object().Name);

    LevelEvents::OnHideHiddenObjectTutorial();
    // On a restore the requirement is usually completed already, and must not be processed a
    // second time.
    if (interactionRequirement && !interactionRequirement->Id().empty() &&
        !Progress().IsInteractionCompleted(interactionRequirement->Id())) {
        Progress().ProcessInteractionCompletion(interactionRequirement);
    }
    if (focusOnObject) PlayStickerAudio();

    isRevealing = focusOnObject;
    // The spawner may be gone by the time the appearance ends, so the callback holds a Ref and
    // tests it.
    interactableObject->Appear(originalScale, animationDuration, scaleEase,
                               [self = Ref<HiddenObjectSpawner>(this), focusOnObject] {
                                   if (self && focusOnObject) self->ShowRevealedItem();
                               });
    // With focus, interaction stays disabled until ShowRevealedItem enables it, so the thing
    // cannot be used while it is being revealed.
    if (!focusOnObject) interactableObject->InteractionController()->EnableInteraction();
    OnActivate();
}

void HiddenObjectSpawner::PlayStickerAudio() const {
    if (!stickerAudioParameter) return;
    SetAudioParameter(stickerAudioParameter, 1);
    PlaySound(AudioBindings::Gameplay::stickerEvent());
}

Task<> HiddenObjectSpawner::RefreshInteractionControllerNextFrame(Ref<InteractionController> controller) {
    co_await NextFrame();
    controller->RefreshAvailability();
}

Task<> HiddenObjectSpawner::ShowRevealedItem() {
    const Ref<CameraSystem> camera = CameraSystem::Instance();
    // Focus comes before the zoom: from the far view it snaps, and ZoomIn then measures its
    // duration to the new place.
    camera->FocusOnObject(interactableObject->Object());
    camera->ZoomIn();

    // Once the tutorial has been shown, a single frame is enough. The first time, the wait covers
    // the zoom as well: a blend of 1.5 seconds makes 1.9, so the sticker is in view when the
    // tutorial points at it.
    if (FlagSystem::HasFlag(FlagKeys::STICKER_TUTORIAL_SHOWN)) {
        co_await NextFrame();
        interactableObject->InteractionController()->EnableInteraction();
        isRevealing = false;
        co_return;
    }
    co_await Seconds(camera->LastBlendDuration() + STICKER_TUTORIAL_DELAY);
    interactableObject->InteractionController()->EnableInteraction();
    LevelEvents::OnShowStickerTutorial(interactableObject->Object().Position());
    SetFlagForGood(FlagKeys::STICKER_TUTORIAL_SHOWN);
    isRevealing = false;
}

void HiddenObjectSpawner::OnMissionStageResult(const MissionData& mission, int stage) {
    const bool isSought =
        std::ranges::any_of(mission.requiredInteractions, [this](const auto& id) { return IsOwn(id); });
    // Once it is found there is nothing left to point at, and no finding that would end the tutorial.
    if (stage > 1 || !isSought || hasActivated || FlagSystem::HasFlag(FlagKeys::HIDDEN_OBJECT_TUTORIAL_SHOWN)) return;
    LevelEvents::OnShowHiddenObjectTutorial(Object().Position());
    SetFlagForGood(FlagKeys::HIDDEN_OBJECT_TUTORIAL_SHOWN);
}

void HiddenObjectSpawner::OnLevelLoaded() {
    // Without a completed requirement the thing is still to be found, and only its prerequisite
    // mission decides whether it can be.
    if (!interactionRequirement || !Progress().IsInteractionCompleted(interactionRequirement->Id())) {
        return UpdateAvailability();
    }
    // The requirement's result is restored first, then the interactable that depends on this find.
    if (interactionRequirement->Result()) interactionRequirement->Result()->Restore();
    RestoreFound();
}

void HiddenObjectSpawner::RestoreFound() {
    // A completed interactable needs no second appearance. One that was found but not completed
    // must appear again, or the player could not finish it.
    if (interactableObject && interactableObject->IsInteractionCompleted()) return MarkFound();
    Activate(false);
}

void HintResultParticle::Awake() {
    Progress().OnInteractionCompleted.Add(this, [this](const std::string& id) { ShowIfTarget(id, false); });
    HiddenObjectLocationResult::OnHiddenObjectLocationResult.Add(
        this, [this](const std::string& id) { ShowIfTarget(id, true); });
    // Switched off only after both handlers are added, as one of them is what shows it again.
    Object().SetActive(false);
}

void HintResultParticle::ShowIfTarget(const std::string& id, bool shown) {
    if (targetInteraction && targetInteraction->Id() == id) Object().SetActive(shown);
}
