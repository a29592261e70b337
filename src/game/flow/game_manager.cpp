/*
 * Ties the case system, the saves and the views into one flow, from choosing a level through
 * playing it to moving on or leaving. Start hooks up the handlers, after which control arrives
 * mostly through events. A normal level starts by itself once loaded, while a secret file first
 * stops at the level start view. The mode and level model are shared state and must be set before
 * a load, because the load handlers read them. Solving a level only settles nextStage; the current
 * case and level follow when the player moves on. The ways out share ExitLevel, which saves before
 * it clears.
 */
#include "game/flow/game_manager.h"

#include <algorithm>

#include "game/controls/input_manager.h"
#include "game/dialogue/conversation_system.h"
#include "game/dialogue/detective_dialog_system.h"
#include "game/dialogue/dialog_system.h"
#include "game/exploration/camera_system.h"
#include "game/hud/gameplay_view.h"
#include "game/hud/level_complete_view.h"
#include "game/hud/level_start_view.h"
#include "game/hud/level_transition_view.h"
#include "game/level/case_system.h"
#include "game/level/level_pictures.h"
#include "game/level/mission_system.h"
#include "game/menus/case_select_view.h"
#include "game/menus/options_view.h"
#include "game/menus/pause_view.h"
#include "game/saving/save_manager.h"
#include "game/secret_files/secret_files_system.h"
#include "game/settings/sound_system.h"
#include "game/sound/audio_bindings.h"
#include "game/views/ui_system.h"
#include "packages/comic/comic_cutscene_flow_gate.h"

REGISTER_COMPONENT(GameManager);

namespace {

// Only Indoor gets the indoor level; every other scenario type counts as outdoor.
void StartAmbience(ScenarioType scenario) {
    constexpr float INDOOR_LEVEL = 39;
    constexpr float OUTDOOR_LEVEL = 61;
    PlaySound(AudioBindings::Music::ambienceEvent());
    SoundSystem::Instance()->TransitionRTPC(AudioBindings::Bus::ambienceBus(),
                                            scenario == ScenarioType::Indoor ? INDOOR_LEVEL : OUTDOOR_LEVEL, 0.5f);
}

/// Waits for a save on the way out of a level, for its upload no longer than a quit would. Its failure is only
/// logged: input is off on the way out, so stopping would strand the player.
Task<> Attempt(Task<> save) {
    try {
        // A failed save throws out of this await and is caught below, so callers can carry on with
        // their next step as if it had returned normally.
        co_await SaveManager::AwaitLeaving(std::move(save));
    } catch (const std::exception& failure) {
        Log::Error("Progress could not be saved: {}", failure.what());
    }
}

} // namespace

void GameManager::Read(const Data& data) {
    data.Read("caseSystem", caseSystem);
    data.Read("missionSystem", missionSystem);
    data.Read("caseSelectView", caseSelectView);
    data.Read("levelStartView", levelStartView);
    data.Read("gameplayView", gameplayView);
    data.Read("pauseView", pauseView);
    data.Read("levelCompleteView", levelCompleteView);
    data.Read("optionsView", optionsView);
    data.Read("levelTransitionView", levelTransitionView);
    data.Read("secretFileMissions", secretFileMissions);
}

void GameManager::Start() {
    // The handlers are attached to the systems and views that Read has filled in, so those
    // references must be set by now.
    RegisterEvents();
    RepairStuckCaseProgressIfNeeded();
    caseSelectView->CreateCaseTitles(Library().cases);

    // The first choice of each selector is "on".
    const auto setting = [](bool SettingsData::*field) {
        // The member pointer is captured by value because the handler is kept by the event and
        // runs long after this call. Choice 0 stores true and choice 1 stores false.
        return [field](int index) { SaveManager::Instance()->Settings().*field = index == 0; };
    };
    optionsView->OnSwapOptionChanged.Add(this, setting(&SettingsData::SwapOptionValues));
    optionsView->OnCutscenesOptionChanged.Add(this, setting(&SettingsData::CutscenesEnabled));
    optionsView->OnGibberishOptionChanged.Add(this, setting(&SettingsData::GibberishEnabled));
}

void GameManager::RegisterEvents() {
    caseSystem->OnLevelComplete.Add(this, &GameManager::OnLevelComplete);
    caseSystem->OnLevelLoaded.Add(this, &GameManager::OnLevelLoaded);
    caseSelectView->OnConfirm.Add(this, &GameManager::OnCaseSelectConfirmed);
    caseSelectView->OnCaseSelected.Add(this, &GameManager::OnCaseSelected);
    // Only the secret file path fills this view, so its start button is what leads a secret file
    // into OnLevelStart; normal levels get there through OnLevelStartRoutine.
    levelStartView->OnStart.Add(this, &GameManager::OnLevelStart);
    pauseView->OnResume.Add(this, &GameManager::OnGameplayResume);
    pauseView->OnMainMenu.Add(this, &GameManager::ExitToMainMenu);
    pauseView->OnLevelSelect.Add(this, &GameManager::OnLevelSelect);
    pauseView->OnOptions.Add(this, [] { UISystem::Instance()->OpenView(ViewSlot::Options); });
    levelCompleteView->OnContinue.Add(this, &GameManager::OnLevelCompleteContinue);
    levelCompleteView->OnLevelSelect.Add(this, &GameManager::OnReturnToLevelSelect);
    // Closing the transition card is what loads the next level, so OnLevelCompleteContinue can end
    // as soon as it has opened the card.
    levelTransitionView->OnClose.Add(this, &GameManager::LoadNextLevel);
    // These three pass the view's events on, so that listeners can subscribe to the manager
    // without knowing the view.
    gameplayView->OnPause.Add(this, [this] { OnPause(); });
    gameplayView->OnShowTable.Add(this, [this] { OnShowTable(); });
    gameplayView->OnCloseTable.Add(this, [this] { OnCloseTable(); });

    // Registered with the mission system as owner, not the manager, since its own methods are the
    // handlers. OnGameplayExit is static, so it is shared by all instances.
    OnGameplayStarted.Add(missionSystem.Get(), &MissionSystem::OnGameplayStarted);
    OnGameplayExit.Add(missionSystem.Get(), &MissionSystem::Hide);
}

void GameManager::OnDestroy() {
    // GameplayState is shared, so an instance that is not the current singleton must leave it
    // alone when it is destroyed.
    if (Instance() == this) GameplayState::Reset();
}

const CaseLibrary& GameManager::Library() const {
    return *caseSystem->CaseLibrary();
}

void GameManager::RepairStuckCaseProgressIfNeeded() {
    const Ref<SaveManager> saves = SaveManager::Instance();
    // Saves only when the repair reports a change, so calling this at the start and on each
    // opening of case select does not rewrite an unchanged save.
    if (saves->TryRepairStuckCaseProgress(&Library())) Guarded([&] { saves->SaveUser(); });
}

// Into a level

void GameManager::OpenCaseSelect() {
    RepairStuckCaseProgressIfNeeded();
    const int lastCase = static_cast<int>(Library().cases.size()) - 1;
    // Saved progress may point past the last case: with 5 cases, a MaxCase of 7 selects index 4.
    // The library needs at least one case, as clamp requires a lower bound no greater than the
    // upper one.
    OnCaseSelected(std::clamp(SaveManager::Instance()->UserState().MaxCase, 0, lastCase));
    UISystem::Instance()->OpenView(ViewSlot::CaseSelect);
}

void GameManager::OnCaseSelected(int caseIndex) {
    // Case() looks the case up through this index, so it has to change together with what the view
    // shows.
    currentCase = caseIndex;
    caseSelectView->LoadCase(caseIndex, Library().GetCase(caseIndex));
}

void GameManager::OnCaseSelectConfirmed(int caseIndex, int levelIndex) {
    const Ref<SaveManager> saves = SaveManager::Instance();
    // Leaves secret file mode behind. This has to come before loading, since OnLevelLoaded picks
    // its branch by the mode.
    currentGameplayMode = GameplayMode::Normal;
    currentCase = caseIndex;
    currentLevel = levelIndex;
    // The model is dereferenced a few lines down, so the chosen level must exist and have been
    // read; an index out of range throws here.
    currentLevelModel = Case().levels.at(levelIndex);
    // Keeps the progress as it was before this level was played, as OnLevelComplete will later
    // raise MaxCase and MaxLevel.
    GameplayState::startingCase = saves->UserState().MaxCase;
    GameplayState::StartingLevel = saves->UserState().MaxLevel;
    OnCaseLoadStart(*currentLevelModel);

    // The callback may run much later, at the end of a cutscene, so it checks that the manager
    // still exists.
    const auto load = [self = Ref<GameManager>(this)] {
        if (self) self->OnCutsceneCompleted();
    };
    // With cutscenes switched off the gate is not asked at all. When it returns true, calling load
    // is left to it; otherwise the level is loaded straight away, so that it is not loaded twice.
    const bool isCutscenePlaying = saves->Settings().CutscenesEnabled &&
                                   ComicCutsceneFlowGate::TryOpenLevelStartOrPlayCutscene(caseIndex, levelIndex, load);
    if (!isCutscenePlaying) load();
}

void GameManager::OnCutsceneCompleted() {
    caseSystem->LoadCase(currentCase, currentLevel);
    OnLevelStartRoutine();
}

Task<> GameManager::OnLevelStartRoutine() {
    // LoadCase may return before the level is there. OnLevelStart opens the gameplay view and may
    // lock the player, so it waits until the case system reports the level as loaded.
    co_await Until([this] { return caseSystem->LevelLoaded(); });
    OnLevelStart();
}

void GameManager::LoadSecretFile(Asset<CaseModel> caseModel) {
    currentLevel = 0;
    currentGameplayMode = GameplayMode::SecretFile;
    // Has to be read before caseModel is moved away below. A secret file always plays level 0, and
    // currentCase keeps the last normal case, so Case() does not describe the secret file.
    currentLevelModel = caseModel->levels.at(0);
    caseSystem->LoadSecretFile(std::move(caseModel));
}

void GameManager::OnLevelLoaded() {
    // Secret files have their own missions, sound and start view, and must not reach the Case()
    // call below, which would give them the audio switch of an unrelated case.
    if (IsSecretFile()) return OnSecretFileLevelLoaded();
    pauseView->ShowLevelSelectButton();
    missionSystem->LoadMissions(currentLevelModel->Missions());
    levelCompleteView->CloseView();
    SetAudioState(AudioBindings::States::gameplayState());
    // A case with its own audio switch uses that; the others fall back to the general gameplay
    // parameter.
    SetAudioParameter(Case().audioSwitch ? Case().audioSwitch : AudioBindings::Parameters::gameplayParameter(), 1);
}

void GameManager::OnSecretFileLevelLoaded() {
    levelCompleteView->CloseView();
    pauseView->HideLevelSelectButton();
    StartAmbience(ScenarioType::Indoor);
    missionSystem->LoadMissions(secretFileMissions);
    levelStartView->LoadSecretFile(currentLevelModel->DisplayName(), SecretFilesSystem::CurrentDifficulty(),
                                   currentLevelModel->MentalNotes());
    // The player has to press start in the level start view, so input goes to the UI until then.
    InputManager::Instance()->RequestInput(CurrentActionMap::UI);
}

void GameManager::OnLevelStart() {
    StartAmbience(currentLevelModel->ScenarioType());
    CameraSystem::Instance()->ZoomOut(CameraSystem::DEFAULT_SPEED, true, true);
    levelStartView->CloseView();
    UISystem::Instance()->OpenView(ViewSlot::Gameplay);

    if (const Asset<Conversation>& opening = currentLevelModel->EndLevelConversation().Get()) {
        // The player stays locked until the conversation's callback reaches HandOverToPlayer. The
        // flag keeps PauseIfInLevel from pausing meanwhile.
        caseSystem->LockPlayer();
        isOpeningConversationOn = true;
        ConversationSystem::Instance()->StartConversation(opening, [self = Ref<GameManager>(this)] {
            if (self) self->HandOverToPlayer();
        });
    } else {
        HandOverToPlayer();
    }
}

Task<> GameManager::HandOverToPlayer() {
    isOpeningConversationOn = false;
    caseSystem->UnlockPlayer();
    // A secret file is played at its solution table, which is why the table opens at once and
    // input stays with the UI.
    if (IsSecretFile()) gameplayView->ShowSolutionTable();
    // OnGameplayStarted waits for the input switch, so its listeners can count on the player
    // having control.
    co_await InputManager::Instance()->RequestInput(IsSecretFile() ? CurrentActionMap::UI : CurrentActionMap::Gameplay);
    OnGameplayStarted();
}

// On from a solved level

void GameManager::OnLevelComplete(int caseIndex, int levelIndex) {
    const Ref<SaveManager> saves = SaveManager::Instance();
    InputManager::Instance()->RequestInput(CurrentActionMap::UI);
    if (IsSecretFile()) {
        const std::string& key = SecretFilesSystem::Instance()->CurrentSecretFileKey();
        SecretFilesSystem::Instance()->CompleteSecretFile();
        saves->RecordSecretFileCompleted(key);
        // Told where it is recorded: a player who quits on the stage-complete screen has earned it all the same.
        if (!key.empty()) OnSecretFileCompleted();
    } else {
        // Raises the progress in the user state, so it must come before SaveUser below. A secret
        // file leaves nextStage untouched.
        nextStage = AdvanceProgress(saves->UserState(), Library(), caseIndex, levelIndex);
    }
    // After a secret file nextStage may still hold the result of an earlier normal level, so the
    // mode is checked first. Replaying the last level of a case counts as solved again.
    const bool isCaseSolved = !IsSecretFile() && nextStage.IsCaseFinished;
    ShowStageComplete(isCaseSolved);
    OnLevelCompleted();

    // The solved table is only given up once what it has earned is safely written.
    Guarded([&] {
        // The order matters: if the user save throws, the two lines after it are skipped and the
        // level's saved state stays.
        saves->SaveUser();
        saves->ClearSaveState();
        saves->SaveLevel();
    });
    if (isCaseSolved) OnCaseCompleted(caseIndex);
    ZoomOutAndResetCameraFocusPointRoutine();
}

void GameManager::ShowStageComplete(bool isCaseSolved) {
    levelCompleteView->UpdateDiscoveredClue(currentLevelModel->ClueDiscovered());
    if (IsSecretFile()) {
        levelCompleteView->SetStageLabel(currentLevelModel->DisplayName());
    } else {
        levelCompleteView->SetStage(currentLevelModel->DisplayName());
    }
    levelCompleteView->SetHasTallowmere(isCaseSolved);
    PlaySound(AudioBindings::Gameplay::completeEvent());
    levelCompleteView->SetGameplayMode(currentGameplayMode);
    levelCompleteView->OpenView();
}

Task<> GameManager::ZoomOutAndResetCameraFocusPointRoutine() {
    // Callers do not await this routine, so the stage-complete screen is already open while the
    // pause runs.
    co_await Seconds(0.3f);
    const Ref<CameraSystem> camera = CameraSystem::Instance();
    camera->StopAnimations();
    camera->ZoomOut(CameraSystem::DEFAULT_SPEED, true);
    camera->ResetCameraFocusPoint();
}

Task<> GameManager::UpdateUserLevel() {
    // Until here both still name the level just solved. After a finished case the level may equal
    // the level count, so it is no valid index then.
    currentCase = nextStage.Case;
    currentLevel = nextStage.Level;
    co_await Attempt(SaveManager::Instance()->SaveUserAsync());
}

Task<> GameManager::OnLevelCompleteContinue() {
    if (IsSecretFile()) {
        // A secret file has no next stage, so it leaves the level without touching currentCase or
        // currentLevel.
        ExitSecretFileLevel();
        co_return;
    }

    // Must finish first, as the lines below use the new case and level. The finished case is
    // tested before the lookup: after the last of 4 levels with no new case, currentLevel is 4 and
    // at(4) would throw.
    co_await UpdateUserLevel();
    // A next level that could not be read is shown, and explained, on the case select screen.
    if (nextStage.IsCaseFinished || !Case().levels.at(currentLevel)) {
        OnLevelSelect();
        co_return;
    }
    const LevelModel& next = *Case().levels.at(currentLevel);
    // Started before the card opens, so that the time it is on screen can be used for loading.
    PreloadPictures(next);
    levelTransitionView->SetCurrentCase(Case().Title());
    levelTransitionView->SetCurrentStage(next.DisplayName());
    levelTransitionView->OpenView();
}

Task<> GameManager::OnReturnToLevelSelect() {
    co_await UpdateUserLevel();
    OnLevelSelect();
}

void GameManager::LoadNextLevel() {
    // Relies on UpdateUserLevel having moved currentCase and currentLevel on, and on
    // OnLevelCompleteContinue having checked that the model is there.
    currentLevelModel = Case().levels.at(currentLevel);
    missionSystem->LoadMissions(currentLevelModel->Missions());
    caseSystem->LoadCase(currentCase, currentLevel);
    OnCaseLoadStart(*currentLevelModel);
    OnLevelStartRoutine();
}

// Out of a level

Task<> GameManager::OnLevelSelect() {
    // The level is saved and cleared before the secret file system lets go of its own level, and
    // OnGameplayExit comes last, when the case select screen is up to date.
    co_await ExitLevel();
    if (IsSecretFile()) SecretFilesSystem::Instance()->ClearLevel();
    caseSelectView->UpdateProgress();
    UISystem::Instance()->CloseView();
    OnGameplayExit();
}

Task<> GameManager::ExitToMainMenu() {
    co_await ExitLevel();
    if (IsSecretFile()) SecretFilesSystem::Instance()->ClearLevel();
    UISystem::Instance()->OpenView(ViewSlot::MainMenu);
    OnGameplayExit();
}

Task<> GameManager::ExitSecretFileLevel() {
    co_await ExitLevel();
    // CompleteSecretFile and the record made in OnLevelComplete belong to the user save, so it is
    // written again here besides the level save in ExitLevel.
    co_await Attempt(SaveManager::Instance()->SaveUserAsync());
    UISystem::Instance()->CloseView();
    OnGameplayExit();
}

Task<> GameManager::ExitLevel() {
    // Sound, dialogue and the gameplay view are stopped before the first wait, so they do not
    // linger while a slow save is under way.
    SetAudioState(AudioBindings::States::mainState());
    SetAudioParameter(AudioBindings::Parameters::mainParameter(), 0);
    StopSound(AudioBindings::Music::ambienceEvent());
    DialogSystem::Instance()->HideDialog();
    ConversationSystem::Instance()->CancelConversation();
    DetectiveDialogSystem::Instance()->CancelThought();
    gameplayView->Hide();

    // The level has to be saved while it is still loaded; ClearLevel comes after. Attempt swallows
    // a failed save, so the views and the level are cleared either way.
    co_await Attempt(SaveManager::Instance()->SaveLevelAsync());
    levelCompleteView->CloseView();
    missionSystem->Hide();
    caseSystem->ClearLevel();
}

// Pausing and quitting

void GameManager::OnGameplayResume() {
    // The pause may have begun at the open table, which needs UI input; going back to Gameplay
    // input there would leave the table without it.
    const bool isAtTable = gameplayView->IsTableOpen();
    InputManager::Instance()->RequestInput(isAtTable ? CurrentActionMap::UI : CurrentActionMap::Gameplay);
    SetAudioState(AudioBindings::States::gameplayState());
    caseSystem->UnlockPlayer();
    OnResume();
}

void GameManager::PauseIfInLevel() {
    // Resuming would hand the input back to the scene, behind a conversation or card that still needs it.
    if (isOpeningConversationOn || caseSystem->IsShowingNewEvidence()) return;
    if (caseSystem->LevelLoaded() && !caseSystem->IsLevelCompleted() &&
        UISystem::Instance()->IsViewOpen(ViewSlot::Gameplay))
        gameplayView->RequestSystemPause();
}

void GameManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    // Not awaited, and requested before the pause check, so that progress is saved even when no
    // level is open.
    SaveManager::Instance()->SaveAllAsync();
    PauseIfInLevel();
}

void GameManager::OnApplicationFocus(bool focused) {
    // Losing focus only pauses; saving is left to OnApplicationPause and OnApplicationQuit.
    if (!focused) PauseIfInLevel();
}

void GameManager::OnApplicationQuit() {
    SaveManager::Instance()->SaveBeforeQuitAsync();
}
