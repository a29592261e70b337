/*
 * Keeps a level's clue slots in display order, fills vacant ones as clues are uncovered, and has
 * the validation system judge the clues against the player's table. A refresh passes the statuses
 * to the view and, if the setting asks for it, on to a sort. The sort is committed at once or
 * handed to the view as the callback of an animation. Uncovering a clue and committing an order
 * both rewrite the saved order. Create must run first, since uncovering and judging use the level
 * and the view.
 */
#include "game/level/clue_list.h"

#include <algorithm>

#include "game/hud/gameplay_view.h"
#include "game/puzzle/level_model.h"
#include "game/saving/save_manager.h"

void ClueList::Create(const LevelModel& newLevel, Ref<GameplayView> view) {
    level = &newLevel;
    gameplayView = view;
    clueValidationSystem.Initialize(level->ClueValidations());
    clueValidationSystem.InitializeClueClauses(level->ClueClauses());
    caseSlots.assign(level->Clues().size(), CaseSlot());
    gameplayView->SetupClues(caseSlots);
}

void ClueList::Clear() {
    level = nullptr;
    caseSlots.clear();
    m_ValidatedClueOrder.clear();
}

bool ClueList::ClueAlreadyUncovered(int index) const {
    return std::ranges::find(caseSlots, index, &CaseSlot::clueIndex) != caseSlots.end();
}

int ClueList::UncoveredCount() const {
    return static_cast<int>(std::ranges::count(caseSlots, false, &CaseSlot::isVacant));
}

bool ClueList::Uncover(int index) {
    // After a committed sort the vacant slots lie between the open and the satisfied clues, so a
    // new clue lands behind the open ones and ahead of the satisfied ones.
    const auto slot = std::ranges::find_if(caseSlots, &CaseSlot::isVacant);
    if (slot == caseSlots.end()) return false;
    *slot = {.isVacant = false, .clueIndex = index, .localizedClueText = level->Localized(level->Clues()[index])};
    gameplayView->UncoverClue(level->GetClue(index), static_cast<int>(slot - caseSlots.begin()));
    PersistClueOrder();
    return true;
}

// Vacant slots are skipped, so a place in the record is not a slot number: slots 4, vacant, 2 are
// saved as 4, 2.
void ClueList::PersistClueOrder() {
    std::vector<int>& order = SaveManager::Instance()->SaveState().UnlockedClues;
    order.clear();
    for (const CaseSlot& slot : caseSlots) {
        if (!slot.isVacant) order.push_back(slot.clueIndex);
    }
    OnOrderPersisted();
}

void ClueList::ScheduleClueValidation() {
    m_ValidationRoutine.Stop();
    m_ValidationRoutine = ValidateNextFrame();
}

Task<> ClueList::ValidateNextFrame() {
    co_await NextFrame();
    RefreshClueValidation(true);
}

ClueList::Statuses ClueList::Judge() {
    return clueValidationSystem.GetValidationStatus(gameplayView->GetSolutionTableState(), *level);
}

void ClueList::RefreshClueValidation(bool animate) {
    // Clear does not stop a scheduled refresh, which may therefore arrive when there is no level
    // for Judge to use.
    if (!level) return;
    const Statuses statuses = Judge();
    gameplayView->UpdateClueValidationStatus(statuses);
    if (SaveManager::Instance()->Settings().AutoSortClues) ApplyAutoSort(statuses, animate);
}

// Sorts whatever the setting says, and sends no statuses to the view. It needs a level.
void ClueList::SortNow() {
    ApplyAutoSort(Judge(), true);
}

void ClueList::ApplyAutoSort(const Statuses& statuses, bool animate) {
    const auto isValidated = [&](int index) {
        const auto status = statuses.find(index);
        return status != statuses.end() && status->second.state == ClueValidationState::Validated;
    };
    // Clues that are no longer validated leave, the others keep their places, and new ones are
    // appended in slot order. From 3, 1, with 1 lost and 5 newly validated, this makes 3, 5.
    std::erase_if(m_ValidatedClueOrder, std::not_fn(isValidated));
    for (const CaseSlot& slot : caseSlots) {
        if (isValidated(slot.clueIndex) && !std::ranges::count(m_ValidatedClueOrder, slot.clueIndex))
            m_ValidatedClueOrder.push_back(slot.clueIndex);
    }

    const std::vector<CaseSlot> order = BuildReorderedSlots(statuses);
    // Only the clue indices are compared, so a mere change of state neither animates nor saves.
    if (std::ranges::equal(order, caseSlots, {}, &CaseSlot::clueIndex, &CaseSlot::clueIndex)) return;

    if (animate && gameplayView->IsTableOpen()) {
        // The callback may run after this call has returned, so it holds its own copy of the order
        // and tests whether the list still exists.
        gameplayView->PlayAutoSortAnimation(order, [self = Ref<ClueList>(this), order] {
            if (self) self->CommitReorder(order);
        });
    } else {
        CommitReorder(order);
        gameplayView->RefreshCurrentCluesPage();
    }
}

std::vector<CaseSlot> ClueList::BuildReorderedSlots(const Statuses& statuses) const {
    std::vector<CaseSlot> order = caseSlots;
    for (CaseSlot& slot : order) {
        if (const auto status = statuses.find(slot.clueIndex); status != statuses.end())
            slot.state = status->second.state;
    }

    // Open clues, then vacant slots, then the satisfied clues in the order in which they became so.
    std::ranges::stable_sort(order, {}, [this](const CaseSlot& slot) -> std::ptrdiff_t {
        // The sort keys are 0 for open, 1 for vacant and 2 upwards for satisfied clues. With 5, 2
        // as the validated order, the slots 2, 7, vacant, 5 get the keys 3, 0, 1, 2 and come out
        // as 7, vacant, 5, 2. The stable sort keeps the open clues in their relative order.
        if (slot.isVacant) return 1;
        const auto place = std::ranges::find(m_ValidatedClueOrder, slot.clueIndex);
        return place == m_ValidatedClueOrder.end() ? 0 : 2 + (place - m_ValidatedClueOrder.begin());
    });
    return order;
}

void ClueList::CommitReorder(const std::vector<CaseSlot>& order) {
    // An order worked out before an animation would drop a clue found during it, or outlive its level.
    if (!std::ranges::is_permutation(order, caseSlots, {}, &CaseSlot::clueIndex, &CaseSlot::clueIndex)) return;
    caseSlots = order;
    PersistClueOrder();
}
