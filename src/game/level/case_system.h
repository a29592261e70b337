#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "game/level/clue_list.h"
#include "game/puzzle/case_model.h"
#include "game/views/select_restriction.h"

class Character;
class GameplayView;
class HintSystem;
class NewEvidenceView;
class PlayerControlled;
enum class ThoughtState;

/// Owns the level being played: loads it with its record, judges the table, and clears it again.
/// Authored: "caseLibrary", "gameplayView", "newEvidenceView", "hintSystem" (may be left out).
class CaseSystem : public Singleton<CaseSystem>, public ISelectRestriction {
public:
    static constexpr float LevelEndCutsceneTimeoutSeconds = 120;

    /// Case and level index. A secret file reports 0 and 0: ask IsSecretFile.
    Event<int, int> OnLevelComplete;
    /// LevelLoaded is still false for its listeners.
    Event<> OnLevelLoaded;

    void LoadCase(int caseIndex, int levelIndex);
    /// A case of one level, whose level file name has been set.
    void LoadSecretFile(Asset<CaseModel> secretCase);
    void ClearLevel();

    void LockPlayer();
    void UnlockPlayer();

    /// With `openTable`, the last clue within reach offers to open the table.
    void UncoverClue(int index, bool openTable);
    /// Does nothing while the table is open.
    void UncoverAllClues(bool openTable, bool shuffle);
    /// Enters the solution, leaving the cells editable.
    void FillTable();

    bool LevelLoaded() const { return levelLoaded; }
    bool IsLevelCompleted() const { return isLevelCompleted; }
    bool IsSecretFile() const { return isSecretFile; }
    bool IsShowingNewEvidence() const;
    /// Until the new evidence, the player can neither fill such a row nor get it wrong.
    bool IsRowLocked(const std::string& row) const;
    /// None between levels.
    const LevelModel* Level() const;
    int CurrentCase() const { return currentCase; }
    int CurrentLevel() const { return currentLevel; }
    const Asset<::CaseLibrary>& CaseLibrary() const { return caseLibrary; }
    Ref<::PlayerControlled> PlayerControlled() const { return playerControlled; }

    const std::vector<std::string>& SelectedItems() const override { return selectedItems; }
    Ref<Component> Owner() override { return this; }

    void Read(const Data& data) override;

protected:
    void Start() override;

private:
    Task<> LoadRoutine();
    Task<> LoadSecretFileRoutine();
    Task<> PrepareLevel();
    void LoadLevelState();
    void CreateClues();
    void FinishLoading();
    void UnlockPlayerUnlessAtTable();
    void RequestSaveRecord();
    bool IsInteracting() const;

    void OnSolutionTableChanged(const SolutionTableState& state);
    void OnRestart();
    void OnLocaleChanged();
    void OnInputChanged(bool isGamepad);
    void OnShowButtonClicked();
    void OnAutoSortToggled(bool enabled);
    void OnPause();

    void HoldInteraction(const Asset<InteractionConfig>& config);
    void OnInteractionEnded(Asset<InteractionConfig> config);
    /// What an ended interaction leads to, once its thought has resolved; in this order.
    void CompleteInteraction(const Asset<InteractionConfig>& config, ThoughtState thought);
    void CompletePendingInteraction();
    static void CheckClueUnlock(ThoughtState thought);

    void OnConfirmButtonClicked(const SolutionTableState& state);
    bool TryToSolveCase(const SolutionTableState& state, int& wrongCount) const;
    bool UnlockRows();
    void OnRowsUnlocked();
    void ApplyNewEvidence();
    Task<> LevelCompletedRoutine();
    void OnLevelCompleted();

    Asset<::CaseLibrary> caseLibrary;
    Ref<GameplayView> gameplayView;
    Ref<NewEvidenceView> newEvidenceView;
    Ref<HintSystem> hintSystem;

    ClueList clues;
    Ref<Character> playerCharacter;
    Ref<::PlayerControlled> playerControlled;
    Asset<CaseModel> caseModel;
    int currentCase = 0;
    int currentLevel = 0;
    Ref<SceneObject> loadedLevel;
    /// How many clues are still out of reach, behind the locked rows.
    int lockedClues = 0;
    bool rowsUnlocked = false;
    std::vector<std::string> selectedItems;
    bool levelLoaded = false;
    bool isLevelCompleted = false;
    bool isSecretFile = false;
    bool isThinking = false;
};
