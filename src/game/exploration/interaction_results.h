#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/puzzle/mission_data.h"

/// What completing an interaction yields. Other interactions are authored as addresses and kept as their ids,
/// because they may refer back to this one.
class IInteractionResult {
public:
    virtual ~IInteractionResult() = default;

    /// By the "type": Clue, Hint, Interaction, Mission, MissionStage or HiddenObjectLocation.
    static std::unique_ptr<IInteractionResult> Create(const Data& data);

    virtual void Apply() const = 0;
    /// For a level that is resumed after this result was applied.
    virtual void Restore() const { Apply(); }
};

struct ClueInteractionResult : IInteractionResult {
    std::vector<int> clueIndices;

    void Read(const Data& data);
    void Apply() const override;
};

struct HintInteractionResult : IInteractionResult {
    int amount = 1;

    void Read(const Data& data);
    void Apply() const override;
    /// The level record holds the hints already.
    void Restore() const override {}
};

/// Unlocks further interactions.
struct InteractionInteractionResult : IInteractionResult {
    std::vector<std::string> interactionRequirements;

    void Read(const Data& data);
    void Apply() const override;
};

/// Reveals a hidden mission.
struct MissionInteractionResult : IInteractionResult {
    Asset<MissionData> mission;

    void Read(const Data& data);
    void Apply() const override;
};

struct MissionStageResult : IInteractionResult {
    Asset<MissionData> mission;
    int stage = 0;

    /// Raised even when the mission was further on already.
    static inline Event<MissionData&, int> OnMissionStageResult;

    void Read(const Data& data);
    void Apply() const override;
};

/// Points at the hidden object that completes `interaction`, unless it has been found.
struct HiddenObjectLocationResult : IInteractionResult {
    std::string interaction;

    static inline Event<const std::string&> OnHiddenObjectLocationResult;

    void Read(const Data& data);
    void Apply() const override;
};
