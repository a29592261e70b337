#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "game/puzzle/hint_result.h"
#include "game/puzzle/solution_table_state.h"

class GameplayView;
class LevelModel;

/// Counts the hints that the detective earns, and spends one on a random cell that is not right yet.
/// Authored: "gameplayView".
class HintSystem : public Singleton<HintSystem> {
public:
    /// With the level's progress key, the first time ever that hints are gained in it.
    Event<const std::string&> OnHintUnlocked;

    /// The level must stay alive until Dispose.
    void Load(const LevelModel& level);
    void Dispose();
    void GainHints(int amount);
    /// Since the level was loaded.
    const std::vector<HintResult>& UsedHints() const { return usedHints; }

    void Read(const Data& data) override;

protected:
    void Start() override;

private:
    void BuildHints();
    bool IsCandidate(const HintResult& cell) const;
    void OnSolutionTableChanged(const SolutionTableState& state);
    Task<> UpdateRoutine();
    void ProcessSolutionTableChange(const SolutionTableState& state);
    void OnHintClicked();
    bool CanUseHint() const;
    Task<> HintRoutine();
    std::optional<HintResult> GetHint();
    bool Solve(const HintResult& cell);
    void OnRestartClicked();
    void ShowCounters(int amountGained = 0, bool playAnimation = false);

    Ref<GameplayView> gameplayView;
    /// The cells that a hint may fill now.
    std::vector<HintResult> hints;
    const LevelModel* levelModel = nullptr;
    std::vector<HintResult> usedHints;
    Task<> m_UpdateRoutine;
    std::optional<SolutionTableState> m_PendingSolutionTableState;
};
