#pragma once

#include <map>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "game/puzzle/case_slot.h"
#include "game/puzzle/clue_validation_system.h"

class GameplayView;

/// The player's clues in the order shown: it fills their slots, has them judged against the table, and sinks
/// the satisfied ones to the end. The level record follows the order.
class ClueList : public Tracked {
public:
    /// One vacant slot for each clue of the level, which must stay alive until Clear.
    void Create(const LevelModel& newLevel, Ref<GameplayView> view);
    void Clear();

    bool ClueAlreadyUncovered(int index) const;
    int UncoveredCount() const;
    /// Puts the clue into the first vacant slot. False when there is none.
    bool Uncover(int index);

    /// One refresh, a frame after the last of any number of calls.
    void ScheduleClueValidation();
    void RefreshClueValidation(bool animate);
    void SortNow();

    /// Raised whenever the record's order has been rewritten.
    Event<> OnOrderPersisted;

private:
    using Statuses = std::map<int, ClueValidationStatus>;

    Task<> ValidateNextFrame();
    Statuses Judge();
    void ApplyAutoSort(const Statuses& statuses, bool animate);
    std::vector<CaseSlot> BuildReorderedSlots(const Statuses& statuses) const;
    void CommitReorder(const std::vector<CaseSlot>& order);
    void PersistClueOrder();

    const LevelModel* level = nullptr;
    Ref<GameplayView> gameplayView;
    ClueValidationSystem clueValidationSystem;
    /// The gameplay view keeps this very list, and writes states into it.
    std::vector<CaseSlot> caseSlots;
    std::vector<int> m_ValidatedClueOrder;
    Task<> m_ValidationRoutine;
};
