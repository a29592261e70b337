/*
 * Runs one level from loading to completion, tying together the save record, the scene, the clue
 * list and the gameplay view. A load clears the former level, reads the record, builds the clues
 * from it and only then sets levelLoaded, which lets changes be saved. During play the view's
 * events arrive here: table changes go into the record, and ended interactions are completed,
 * after a thought if they have one. A right table first opens the locked rows, if there are any
 * still closed; otherwise it completes the level.
 */
#include "game/level/case_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/localization/localization.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "game/controls/input_manager.h"
#include "game/dialogue/character.h"
#include "game/dialogue/conversation_system.h"
#include "game/dialogue/thought_bubble.h"
#include "game/exploration/camera_system.h"
#include "game/exploration/interaction_controller.h"
#include "game/exploration/interaction_state_manager.h"
#include "game/exploration/level_events.h"
#include "game/exploration/player_controlled.h"
#include "game/hud/gameplay_view.h"
#include "game/hud/new_evidence_view.h"
#include "game/hud/tutorial_system.h"
#include "game/level/hint_system.h"
#include "game/level/level_pictures.h"
#include "game/puzzle/flag_system.h"
#include "game/puzzle/list_extensions.h"
#include "game/saving/lasting_flags.h"
#include "game/saving/save_manager.h"
#include "game/settings/localization_system.h"
#include "game/sound/audio_bindings.h"
#include "game/views/ui_system.h"
#include "packages/comic/comic_cutscene_flow_gate.h"
#include "packages/comic/comic_cutscene_preview_runner.h"

REGISTER_COMPONENT(CaseSystem);

namespace {
// Asked for at each use and not kept, because ClearLevel and LoadLevelState have the SaveManager
// clear and load what lies behind it.
SaveState& Record() {
    return SaveManager::Instance()->SaveState();
}
} // namespace

void CaseSystem::Read(const Data& data) {
    if (data["caseLibrary"].Exists()) caseLibrary = CaseLibrary::LoadForPlay(data["caseLibrary"]);
    data.Read("gameplayView", gameplayView);
    data.Read("newEvidenceView", newEvidenceView);
    data.Read("hintSystem", hintSystem);
}

// Subscribes once for all levels, so a handler can also be called between levels or during a load;
// hence the checks of Level() and levelLoaded in several of them.
void CaseSystem::Start() {
    const Ref<CaseSystem> self = this;
    GameplayView& view = *gameplayView;
    view.SelectRestriction = this;
    view.IsInteracting = [self] { return self->IsInteracting(); };
    view.IsLevelCompleted = [self] { return self->isLevelCompleted; };

    view.OnPause.Add(this, &CaseSystem::OnPause);
    view.OnSolutionTableChanged.Add(this, &CaseSystem::OnSolutionTableChanged);
    view.OnRestart.Add(this, &CaseSystem::OnRestart);
    view.OnConfirm.Add(this, &CaseSystem::OnConfirmButtonClicked);
    view.OnShowTable.Add(this, &CaseSystem::OnShowButtonClicked);
    view.OnCloseTable.Add(this, &CaseSystem::UnlockPlayer);
    view.OnNextPage.Add(this, [this] { clues.RefreshClueValidation(false); });
    view.OnPreviousPage.Add(this, [this] { clues.RefreshClueValidation(false); });
    view.OnCluesCollectedCanceled.Add(this, &CaseSystem::UnlockPlayerUnlessAtTable);
    view.OnAutoSortToggled.Add(this, &CaseSystem::OnAutoSortToggled);

    InteractionStateManager::Instance()->OnInteractionCompleted.Add(this, &CaseSystem::UnlockPlayerUnlessAtTable);
    InteractionController::OnInteractionConcluded.Add(this, &CaseSystem::HoldInteraction);
    InteractionController::OnInteractionEnd.Add(this, &CaseSystem::OnInteractionEnded);
    LevelEvents::OnClueFound.Add(this, [this](int index) { UncoverClue(index, true); });
    Localization::OnSelectedLocaleChanged.Add(this, &CaseSystem::OnLocaleChanged);
    InputManager::Instance()->OnInputChanged.Add(this, &CaseSystem::OnInputChanged);
    clues.OnOrderPersisted.Add(this, &CaseSystem::RequestSaveRecord);
}

const LevelModel* CaseSystem::Level() const {
    return caseModel ? caseModel->levels.at(currentLevel).get() : nullptr;
}

// Loading and clearing

void CaseSystem::LoadCase(int caseIndex, int levelIndex) {
    // Clearing comes first, as it would wipe the case and the indices set below. Case 2, level 3
    // is kept in level_2_3.json, a name that must be set before LoadLevelState reads the record.
    ClearLevel();
    caseModel = caseLibrary->GetCase(caseIndex);
    currentCase = caseIndex;
    currentLevel = levelIndex;
    SaveManager::Instance()->SetLevelFileName(fmt::format("level_{}_{}.json", caseIndex, levelIndex));
    LoadRoutine();
}

void CaseSystem::LoadSecretFile(Asset<CaseModel> secretCase) {
    ClearLevel();
    caseModel = std::move(secretCase);
    isSecretFile = true;
    LoadSecretFileRoutine();
}

Task<> CaseSystem::LoadRoutine() {
    const LevelModel& level = *Level();
    co_await PrepareLevel();

    LoadLevelState();
    if (level.LevelScene()) loadedLevel = level.LevelScene()->Instantiate(&Object());
    co_await NextFrame();

    const Ref<InteractionStateManager> interactions = InteractionStateManager::Instance();
    interactions->InitializeLevel(level.InteractionRequirements().Get());
    interactions->LoadInteractionState(Record().LevelInteractionState);
    CreateClues();
    // Loops over a copy, so that uncovering may touch the record's own list. The false keeps the
    // offer to open the table from appearing during a load.
    for (const int index : std::vector(Record().UnlockedClues)) UncoverClue(index, false);
    gameplayView->LoadViewData(level, Record().UnlockedRows);
    if (hintSystem) hintSystem->Load(level);
    co_await NextFrame();

    gameplayView->Show();
    FinishLoading();
    if (Record().UnlockedRows) ApplyNewEvidence();
}

// No scene is placed and no interactions are restored here: all the clues are uncovered at once,
// in shuffled order, whichever of them the record lists.
Task<> CaseSystem::LoadSecretFileRoutine() {
    const LevelModel& level = *Level();
    co_await PrepareLevel();
    co_await NextFrame();

    LoadLevelState();
    CreateClues();
    gameplayView->LoadViewData(level, Record().UnlockedRows);
    UncoverAllClues(false, true);
    if (hintSystem) hintSystem->Load(level);
    co_await NextFrame();

    gameplayView->ShowCluesPage(1);
    FinishLoading();
}

Task<> CaseSystem::PrepareLevel() {
    PreloadPictures(*Level());
    if (const auto localization = LocalizationSystem::Instance()) {
        const Asset<const LevelModel> level = caseModel->levels.at(currentLevel);
        co_await localization->PrepareCaseVariables(level);
    }
}

void CaseSystem::LoadLevelState() {
    SaveManager::Instance()->LoadLevel();
    Record().SolutionTableState.UpdateSelectedItems(selectedItems);
    rowsUnlocked = Level()->LockedRows().empty() || Record().UnlockedRows;
    lockedClues = Record().UnlockedRows ? 0 : Level()->LockedClues();
}

void CaseSystem::CreateClues() {
    clues.Create(*Level(), gameplayView);
    gameplayView->SetShouldHidePagination(Level()->HasNewEvidenceWithLockedRows() && !rowsUnlocked);
    gameplayView->ShowCluesPage(1);
}

void CaseSystem::FinishLoading() {
    const Ref<SceneObject> player = Scene::FindWithTag("Player");
    // A level without a player leaves both of these null, and LockPlayer and UnlockPlayer then do
    // nothing.
    playerCharacter = player ? player->Get<Character>() : nullptr;
    playerControlled = playerCharacter ? playerCharacter->Get<::PlayerControlled>() : nullptr;

    OnLevelLoaded();
    // After the missions are back, and before the scene's objects ask what is still on offer.
    if (!isSecretFile) CompletePendingInteraction();
    LevelEvents::OnLevelLoaded();
    // Set last, so that nothing the listeners above change asks for a save through
    // RequestSaveRecord.
    levelLoaded = true;
}

// Every change of the record goes to disk half a second later, so that a game that is killed loses little.
// While a level loads, its record is only being read back.
void CaseSystem::RequestSaveRecord() {
    if (levelLoaded) SaveManager::Instance()->RequestSaveLevel();
}

void CaseSystem::ClearLevel() {
    // Routines stop first, because LoadRoutine holds a reference to the level across its waits and
    // the model is released below.
    StopAllRoutines();
    SaveManager::Instance()->ClearSaveState();
    CameraSystem::Instance()->ZoomOut(CameraSystem::DEFAULT_SPEED, true);
    CameraSystem::Instance()->ResetCameraFocusPoint();

    // isThinking is reset too, or a thought cut off by leaving would make IsInteracting true in
    // the next level.
    levelLoaded = isLevelCompleted = isSecretFile = isThinking = rowsUnlocked = false;
    if (loadedLevel) {
        // It lasts until the end of the frame, in which the next one may already be placed.
        loadedLevel->SetActive(false);
        loadedLevel->Destroy();
    }
    loadedLevel = nullptr;
    playerControlled = nullptr;
    playerCharacter = nullptr;
    selectedItems.clear();
    clues.Clear();
    gameplayView->ClearClues();
    caseModel = nullptr;
    lockedClues = currentCase = currentLevel = 0;

    if (!ComicCutscenePreviewRunner::IsSessionActive()) Tweens::KillAll();
    if (hintSystem) hintSystem->Dispose();
}

// The detective

void CaseSystem::LockPlayer() {
    if (playerControlled) playerControlled->LockPlayer();
}

void CaseSystem::UnlockPlayer() {
    if (playerControlled) playerControlled->UnlockPlayer();
}

// The open table keeps the player locked, and closing it is what unlocks, through OnCloseTable.
// Something that ends meanwhile must not do so early.
void CaseSystem::UnlockPlayerUnlessAtTable() {
    if (!gameplayView->IsTableOpen()) UnlockPlayer();
}

// A thought counts: the clue that it ends in may open a dialog, which must not find the table or the pause menu open.
// So does the opening conversation, whose end hands the input to the scene.
bool CaseSystem::IsInteracting() const {
    const Ref<ConversationSystem> conversations = ConversationSystem::Instance();
    if (conversations && conversations->IsConversationOn()) return true;
    return isThinking || (playerControlled && playerControlled->IsInteracting());
}

void CaseSystem::OnPause() {
    SetAudioState(AudioBindings::States::pauseState());
    LockPlayer();
    UISystem::Instance()->OpenAsModal(ViewSlot::Pause);
}

// Between the player's last look at an interaction and its completion lie the view's way back to the room and the
// detective's thought. A game that quits, goes to the background or leaves the level meanwhile must not lose it: the
// record names the interaction until then, and the next load completes it.
void CaseSystem::HoldInteraction(const Asset<InteractionConfig>& config) {
    // A repeat is not recorded, as it has nothing left to complete.
    if (InteractionStateManager::Instance()->IsInteractionCompleted(config->Id())) return;
    Record().PendingInteraction = config->Id();
    RequestSaveRecord();
}

// Three ways lead to CompleteInteraction: at once if the config has no result, at once but with
// the player locked if there is no thought to show, or from the bubble's callback. A repeated
// interaction with a result gets the Negative thought, whatever its config says.
void CaseSystem::OnInteractionEnded(Asset<InteractionConfig> config) {
    if (!config->Result()) return CompleteInteraction(config, ThoughtState::None);

    LockPlayer();
    const bool isRepeat = InteractionStateManager::Instance()->IsInteractionCompleted(config->Id());
    const ThoughtState thought = isRepeat ? ThoughtState::Negative : config->ThoughtState();
    if (thought == ThoughtState::None) return CompleteInteraction(config, thought);

    HoldInteraction(config);
    ThoughtBubble& bubble = *playerCharacter->Get<ThoughtBubble>();
    isThinking = true;
    // The callback keeps its own copy of the config. isThinking falls before the completion, so
    // that whatever the completion sets off no longer finds this thought counted by IsInteracting.
    bubble.Show(thought, [self = Ref<CaseSystem>(this), config, thought] {
        self->isThinking = false;
        self->CompleteInteraction(config, thought);
    });
}

void CaseSystem::CompleteInteraction(const Asset<InteractionConfig>& config, ThoughtState thought) {
    Record().PendingInteraction.clear();
    InteractionStateManager::Instance()->ProcessInteractionCompletion(config);
    CheckClueUnlock(thought);
}

// On loading, for a player who quit or left before an interaction had completed.
void CaseSystem::CompletePendingInteraction() {
    const std::string pending = std::exchange(Record().PendingInteraction, {});
    if (pending.empty() || InteractionStateManager::Instance()->IsInteractionCompleted(pending)) return;
    for (const Asset<InteractionConfig>& config : Level()->InteractionRequirements().Get()) {
        if (config->Id() != pending) continue;
        // Without a result the thought is None, just as in OnInteractionEnded. No bubble appears
        // this time, but a Clue thought can still bring up the table tutorial.
        return CompleteInteraction(config, config->Result() ? config->ThoughtState() : ThoughtState::None);
    }
}

void CaseSystem::CheckClueUnlock(ThoughtState thought) {
    // The thought is tested first, so that other thoughts do not use up the flag.
    if (thought != ThoughtState::Clue || !SetFlagForGood(FlagKeys::FIRST_CLUE_UNLOCKED)) return;
    if (const auto tutorials = TutorialSystem::Instance()) tutorials->ShowTutorial(TutorialType::Table);
}

// Clues

void CaseSystem::UncoverClue(int index, bool openTable) {
    if (!Level() || index < 0 || index >= std::ssize(Level()->Clues())) return;
    // A clue already uncovered brings nothing new, but a player locked for the interaction must
    // still be let go.
    if (clues.ClueAlreadyUncovered(index)) return UnlockPlayerUnlessAtTable();
    if (!clues.Uncover(index)) return;

    // Of 12 clues with 3 locked, the ninth makes the offer, and the twelfth makes it again once
    // UnlockRows has set lockedClues to 0. The player then stays locked until the offer is
    // canceled or the table is closed.
    if (openTable && clues.UncoveredCount() == std::ssize(Level()->Clues()) - lockedClues) {
        LockPlayer();
        gameplayView->ShowCluesCollectedModal();
    } else {
        UnlockPlayerUnlessAtTable();
    }
}

void CaseSystem::UncoverAllClues(bool openTable, bool shuffle) {
    if (gameplayView->IsTableOpen()) return;
    std::vector<int> indices(Level()->Clues().size());
    std::iota(indices.begin(), indices.end(), 0);
    if (shuffle) Marlowind::Extensions::ListExtensions::Shuffle(indices);
    for (const int index : indices) UncoverClue(index, openTable);
}

void CaseSystem::OnAutoSortToggled(bool enabled) {
    SaveManager::Instance()->Settings().AutoSortClues = enabled;
    SaveManager::Instance()->SaveSettingsAsync();
    // Switching it off leaves the clues in the order they have.
    if (levelLoaded && enabled) clues.SortNow();
}

// The table

void CaseSystem::FillTable() {
    for (const SolutionTableEntry& cell : Level()->SolutionTable())
        gameplayView->SolveValue(cell.Column, cell.Row, Level()->GetSolutionText(cell.Column, cell.Row), false);
}

void CaseSystem::OnShowButtonClicked() {
    LockPlayer();
    clues.RefreshClueValidation(false);
}

// The one way in for every change of the table: the player's, a hint's, a restart's and a new language's.
void CaseSystem::OnSolutionTableChanged(const SolutionTableState& state) {
    Record().SolutionTableState = state;
    // The list is emptied and built anew from the whole state, so that a choice taken off the
    // table does not linger as selected.
    selectedItems.clear();
    state.UpdateSelectedItems(selectedItems);
    clues.ScheduleClueValidation();
    RequestSaveRecord();
}

// The emptied table has been reported already; the hints' cells keep their choices in use.
void CaseSystem::OnRestart() {
    selectedItems.clear();
    if (!hintSystem || !Level()) return;
    for (const HintResult& hint : hintSystem->UsedHints())
        selectedItems.push_back(Level()->GetSolutionText(hint.column, hint.row));
}

void CaseSystem::OnLocaleChanged() {
    if (levelLoaded) gameplayView->RebindSolutionTable(*Level());
}

void CaseSystem::OnInputChanged(bool isGamepad) {
    if (isGamepad && gameplayView->IsTableOpen() && !isLevelCompleted) gameplayView->FocusTable();
}

// Confirming it

void CaseSystem::OnConfirmButtonClicked(const SolutionTableState& state) {
    if (isLevelCompleted) return;
    // Counts right and wrong confirms alike, before judging. A wrong one followed by a right one
    // makes 2, and OnLevelCompleted gives the flawless mark only for exactly 1.
    ++Record().ValidationAttempts;
    if (int wrongCount = 0; !TryToSolveCase(state, wrongCount)) {
        PlaySound(AudioBindings::Gameplay::loseEvent());
        gameplayView->ShowErrorPopup(wrongCount);
        // Or a game killed now would count the level as solved at the first try.
        RequestSaveRecord();
        return;
    }
    PlaySound(AudioBindings::Gameplay::dingEvent());
    // UnlockRows returns true if it has just opened the locked rows; play then goes on, and the
    // level is completed by a right table confirmed with those rows open.
    if (!UnlockRows()) LevelCompletedRoutine();
}

// Counts every wrong cell instead of stopping at the first, because the error popup is given the
// number. Locked rows and prefilled cells are left out: 3 rows of 4 cells, with one row locked and
// 2 of the open cells prefilled, leave 6 to judge.
bool CaseSystem::TryToSolveCase(const SolutionTableState& state, int& wrongCount) const {
    const LevelModel& level = *Level();
    wrongCount = 0;
    for (const std::string& row : level.Rows()) {
        if (IsRowLocked(row)) continue;
        for (const std::string& column : level.Columns())
            wrongCount += !level.IsPrefilled(column, row) && !level.IsCellCorrect(state, column, row);
    }
    return wrongCount == 0;
}

bool CaseSystem::IsRowLocked(const std::string& row) const {
    return !rowsUnlocked && Level() && std::ranges::count(Level()->LockedRows(), row);
}

bool CaseSystem::UnlockRows() {
    if (rowsUnlocked) return false;
    lockedClues = 0;
    // Set before the view is told, so that IsRowLocked already answers false for these rows.
    rowsUnlocked = true;
    gameplayView->CloseTable();
    gameplayView->Hide();
    gameplayView->UnlockRows(*Level());
    // Subscribed for this one card and removed again in OnRowsUnlocked, since the view and this
    // system outlive the level.
    newEvidenceView->OnClose.Add(this, &CaseSystem::OnRowsUnlocked);
    newEvidenceView->Show(Level()->NewEvidence());
    Record().UnlockedRows = true;
    return true;
}

bool CaseSystem::IsShowingNewEvidence() const {
    return newEvidenceView->IsOpen();
}

void CaseSystem::OnRowsUnlocked() {
    newEvidenceView->OnClose.Remove(this, &CaseSystem::OnRowsUnlocked);
    gameplayView->Show();
    gameplayView->ReturnToExploring();
    ApplyNewEvidence();
}

// Also on loading, for a player who quit while the card was up.
void CaseSystem::ApplyNewEvidence() {
    const Ref<InteractionStateManager> interactions = InteractionStateManager::Instance();
    for (const Asset<InteractionConfig>& config : Level()->LockedRowsInteractionRequirements().Get()) {
        // The check lets this run again on every load: evidence that was applied before is passed
        // over.
        if (!interactions->IsInteractionCompleted(config->Id())) interactions->ProcessInteractionCompletion(config);
    }
}

Task<> CaseSystem::LevelCompletedRoutine() {
    // Set before the first wait, so that another confirm in the meantime returns at once and does
    // not start a second routine.
    isLevelCompleted = true;
    gameplayView->RemoveTableFocus();
    co_await gameplayView->UnlockSuspects();
    gameplayView->Hide();

    if (!isSecretFile && SaveManager::Instance()->Settings().CutscenesEnabled) {
        // Shared by the callback and the wait, because after the 120 second timeout this routine
        // goes on and a late callback still needs somewhere to write.
        const auto hasEnded = std::make_shared<bool>(false);
        if (ComicCutsceneFlowGate::TryPlayLevelEndCutscene(currentCase, currentLevel, [=] { *hasEnded = true; })) {
            const Task<bool> end = UntilOrTimeout([=] { return *hasEnded; }, LevelEndCutsceneTimeoutSeconds);
            co_await end;
        }
    }
    OnLevelCompleted();
}

void CaseSystem::OnLevelCompleted() {
    PlaySound(AudioBindings::Gameplay::completeEvent());
    // A secret file has the indices 0 and 0, which as a key would credit an ordinary level with
    // its completion.
    if (!isSecretFile) {
        UserState& user = SaveManager::Instance()->UserState();
        const std::string key = ProgressKey(currentCase, currentLevel);
        AddProgressKey(user.CompletedLevels, key);
        // With 3 hints gained, having none left withholds this mark and having 1 left gives it; a
        // level in which none were gained gets it as well.
        if (Record().HintsLeft > 0 || Record().HintsGained == 0) AddProgressKey(user.HintlessLevels, key);
        if (Record().ValidationAttempts == 1) AddProgressKey(user.FlawlessLevels, key);
    }
    // Raised last, so that listeners find the progress already entered.
    OnLevelComplete(currentCase, currentLevel);
}
