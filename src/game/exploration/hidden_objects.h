#pragma once

#include "game/exploration/point_of_interest.h"
#include "game/sound/audio_bindings.h"

/// Something small that one press finds, with no walk.
class HiddenObject : public Component {
public:
    Event<> OnActivate;

    virtual void UpdateAvailability();
    virtual void Activate(bool focusOnObject);
    virtual bool CanActivate() const { return isActive && !hasActivated; }
    /// While what it revealed comes into view. The detective waits for it, as for an interaction.
    virtual bool IsRevealing() const { return false; }

    void Read(const Data& data) override;

protected:
    void Awake() override;
    /// It can't be pressed any more, and leaves the room unless it is to stay in view.
    void MarkFound();

    Ref<Collider> clickCollider;
    bool isActive = false;
    bool hasActivated = false;

private:
    Ref<SpriteRenderer> picture;
    bool staysInView = false;
};

/// Gives hints, once in each play of a level.
class HiddenObjectHintGiver : public HiddenObject {
public:
    void Activate(bool focusOnObject) override;
    int Amount() const { return amount; }
    /// What it is listed as among the level record's completed interactions, once found.
    std::string RecordId() const { return "hint_giver:" + Object().Name; }

    void Read(const Data& data) override;

protected:
    void Awake() override;

private:
    int amount = 1;
};

/// A sticker: finding it completes an interaction and reveals an item.
class HiddenObjectSpawner : public HiddenObject {
public:
    void UpdateAvailability() override;
    /// Without `focusOnObject`, as when a level is resumed, there is no sound and no camera move.
    void Activate(bool focusOnObject) override;
    /// From a press until the camera has shown the item, and the tutorial has pointed at it the first time.
    bool IsRevealing() const override { return isRevealing; }
    void PlayStickerAudio() const;
    Task<> RefreshInteractionControllerNextFrame(Ref<InteractionController> controller);

    Ref<PointOfInterest> InteractableObject() const { return interactableObject; }
    const Asset<InteractionConfig>& InteractionRequirement() const { return interactionRequirement; }
    const Asset<MissionData>& PrerequisiteMission() const { return prerequisiteMission; }

    void Read(const Data& data) override;

protected:
    void Awake() override;
    void Start() override;

private:
    Task<> ShowRevealedItem();
    void OnMissionStageResult(const MissionData& mission, int stage);
    void OnLevelLoaded();
    void RestoreFound();
    bool IsOwn(const std::string& id) const { return interactionRequirement && interactionRequirement->Id() == id; }

    Ref<PointOfInterest> interactableObject;
    Asset<InteractionConfig> interactionRequirement;
    Asset<MissionData> prerequisiteMission;
    float animationDuration = 0.6f;
    Ease scaleEase = Ease::OutBack;
    Asset<BaseAudioParameter> stickerAudioParameter;
    Vec3 originalScale{1, 1, 1};
    bool isRevealing = false;
};

/// Marks a hidden object's place, from when a result points at it until it is found.
class HintResultParticle : public Component {
public:
    void Read(const Data& data) override { data.Read("targetInteraction", targetInteraction); }

protected:
    void Awake() override;

private:
    void ShowIfTarget(const std::string& id, bool shown);

    Asset<InteractionConfig> targetInteraction;
};
