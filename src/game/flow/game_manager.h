#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "game/flow/next_stage.h"
#include "game/puzzle/case_model.h"
#include "game/puzzle/gameplay_state.h"

class CaseSelectView;
class CaseSystem;
class GameplayView;
class LevelCompleteView;
class LevelStartView;
class LevelTransitionView;
class MissionSystem;
class OptionsView;
class PauseView;

/// Leads the player from the case select screen into a level, on to the next one and out again, and records
/// how far they have come. Authored: the systems and views below, and "secretFileMissions".
class GameManager : public Singleton<GameManager> {
public:
    /// Once the player has control of a level.
    Event<> OnGameplayStarted;
    Event<> OnPause;
    Event<> OnResume;
    Event<> OnShowTable;
    Event<> OnCloseTable;
    /// With the case index, when its last level has been solved.
    Event<int> OnCaseCompleted;
    Event<> OnSecretFileCompleted;
    Event<const LevelModel&> OnCaseLoadStart;
    /// The player has left a level, by any way but the next level.
    static inline Event<> OnGameplayExit;
    /// The stage-complete screen has opened.
    static inline Event<> OnLevelCompleted;

    void OpenCaseSelect();
    /// A case of one level, whose level file name has been set.
    void LoadSecretFile(Asset<CaseModel> caseModel);

    GameplayMode CurrentGameplayMode() const { return currentGameplayMode; }
    int CurrentCase() const { return currentCase; }
    int CurrentLevel() const { return currentLevel; }

    void Read(const Data& data) override;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    void RegisterEvents();
    void RepairStuckCaseProgressIfNeeded();
    const CaseLibrary& Library() const;
    const CaseModel& Case() const { return *Library().GetCase(currentCase); }
    bool IsSecretFile() const { return currentGameplayMode == GameplayMode::SecretFile; }

    // Into a level
    void OnCaseSelected(int caseIndex);
    void OnCaseSelectConfirmed(int caseIndex, int levelIndex);
    void OnCutsceneCompleted();
    Task<> OnLevelStartRoutine();
    void OnLevelLoaded();
    void OnSecretFileLevelLoaded();
    void OnLevelStart();
    Task<> HandOverToPlayer();

    // On from a solved level
    void OnLevelComplete(int caseIndex, int levelIndex);
    void ShowStageComplete(bool isCaseSolved);
    Task<> ZoomOutAndResetCameraFocusPointRoutine();
    Task<> UpdateUserLevel();
    Task<> OnLevelCompleteContinue();
    Task<> OnReturnToLevelSelect();
    void LoadNextLevel();

    // Out of a level
    Task<> OnLevelSelect();
    Task<> ExitToMainMenu();
    Task<> ExitSecretFileLevel();
    Task<> ExitLevel();

    void OnGameplayResume();
    void PauseIfInLevel();

    Ref<CaseSystem> caseSystem;
    Ref<MissionSystem> missionSystem;
    Ref<CaseSelectView> caseSelectView;
    Ref<LevelStartView> levelStartView;
    Ref<GameplayView> gameplayView;
    Ref<PauseView> pauseView;
    Ref<LevelCompleteView> levelCompleteView;
    Ref<OptionsView> optionsView;
    Ref<LevelTransitionView> levelTransitionView;
    std::vector<Asset<MissionData>> secretFileMissions;

    GameplayMode currentGameplayMode = GameplayMode::Normal;
    int currentCase = 0;
    int currentLevel = 0;
    Asset<LevelModel> currentLevelModel;
    /// Settled when a level is solved; the flow goes there when the player moves on.
    NextStage nextStage;
    bool isOpeningConversationOn = false;
};
