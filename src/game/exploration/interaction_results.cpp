/*
 * Turns the authored "type" of a result into an object whose Apply() carries it out. Clues, hints
 * and missions are announced through LevelEvents, further interactions are unlocked in
 * InteractionStateManager, and mission stages are written to the save state. Unless a type
 * overrides Restore(), resuming a level applies it again.
 */
#include "game/exploration/interaction_results.h"

#include "game/exploration/interaction_state_manager.h"
#include "game/exploration/level_events.h"
#include "game/saving/save_manager.h"
#include "game/views/notification_system.h"

namespace {

enum class ResultKind { Clue, Hint, Interaction, Mission, MissionStage, HiddenObjectLocation };
DATA_ENUM(ResultKind, Clue, Hint, Interaction, Mission, MissionStage, HiddenObjectLocation)

template <class Result>
std::unique_ptr<IInteractionResult> Make(const Data& data) {
    return std::make_unique<Result>(data.As<Result>());
}

std::string IdAt(const Data& address) {
    // Takes only the id from the addressed data and builds no InteractionConfig, so two
    // interactions that unlock each other don't load each other in a circle.
    return Assets::Follow(address)["id"].As<std::string>();
}

Asset<MissionData> MissionOf(const Data& data) {
    // Required here because MissionStageResult::Apply dereferences the mission unchecked.
    if (!data["mission"].Exists()) data.Fail("this result needs a mission");
    return data["mission"].As<Asset<MissionData>>();
}

void Toast(std::string key) {
    // With no notification system the result still takes effect, just without a message.
    if (const auto notifications = NotificationSystem::Instance()) {
        notifications->ShowNotification({"MainStrings", std::move(key)});
    }
}

} // namespace

std::unique_ptr<IInteractionResult> IInteractionResult::Create(const Data& data) {
    switch (data["type"].As<ResultKind>()) {
        case ResultKind::Clue: return Make<ClueInteractionResult>(data);
        case ResultKind::Hint: return Make<HintInteractionResult>(data);
        case ResultKind::Interaction: return Make<InteractionInteractionResult>(data);
        case ResultKind::Mission: return Make<MissionInteractionResult>(data);
        case ResultKind::MissionStage: return Make<MissionStageResult>(data);
        case ResultKind::HiddenObjectLocation: return Make<HiddenObjectLocationResult>(data);
    }
    return nullptr;
}

void ClueInteractionResult::Read(const Data& data) {
    data.Read("clueIndices", clueIndices);
}

void ClueInteractionResult::Apply() const {
    // One event and one message for each index: {2, 5} gives two of both, whereas a hint result
    // announces its whole amount once.
    for (const int index : clueIndices) {
        LevelEvents::OnClueFound(index);
        Toast("gameplay.clue_notification");
    }
}

void HintInteractionResult::Read(const Data& data) {
    data.Read("amount", amount);
}

void HintInteractionResult::Apply() const {
    LevelEvents::OnHintsFound(amount);
    Toast("gameplay.hint_notification");
}

void InteractionInteractionResult::Read(const Data& data) {
    for (const Data& address : data["interactionRequirements"].Items())
        interactionRequirements.push_back(IdAt(address));
}

void InteractionInteractionResult::Apply() const {
    // Prerequisites aren't consulted: a result unlocks its interactions even if theirs are unmet.
    for (const std::string& id : interactionRequirements) InteractionStateManager::Instance()->UnlockInteraction(id);
}

void MissionInteractionResult::Read(const Data& data) {
    mission = MissionOf(data);
}

void MissionInteractionResult::Apply() const {
    LevelEvents::OnMissionFound(mission);
}

void MissionStageResult::Read(const Data& data) {
    mission = MissionOf(data);
    data.Read("stage", stage);
}

void MissionStageResult::Apply() const {
    // Written before the event, so listeners that read the mission state find it updated.
    mission->UnlockStage(stage, SaveManager::Instance()->SaveState().MissionState);
    OnMissionStageResult(*mission, stage);
}

void HiddenObjectLocationResult::Read(const Data& data) {
    interaction = IdAt(data["interaction"]);
}

void HiddenObjectLocationResult::Apply() const {
    // Restore() leads here too, so a resumed level doesn't point at an object whose interaction is
    // already completed.
    if (!InteractionStateManager::Instance()->IsInteractionCompleted(interaction))
        OnHiddenObjectLocationResult(interaction);
}
