/*
 * Carries a secret file from a typed code or a chosen tile to a playable level and back. The view
 * raises events for the code, Play and closing; the handlers here set the current file, record
 * progress in the save and push tile states back to the view. Choosing comes first, since the text
 * provider, the level model and the difficulty read the current file. Two text providers take
 * turns: one holds the names for the gallery, the other the texts of the file being played.
 */
#include "game/secret_files/secret_files_system.h"

#include <algorithm>

#include "game/hud/level_start_view.h"
#include "game/puzzle/level_json_deserializer.h"
#include "game/saving/save_manager.h"
#include "game/secret_files/secret_files_table_providers.h"
#include "game/secret_files/secret_files_view.h"
#include "game/sound/audio_bindings.h"
#include "game/views/ui_system.h"

REGISTER_COMPONENT(SecretFilesSystem);

namespace {
// OnValidateCode compares this only after the collection has accepted the code, so the event needs
// a secret file that has this very code.
constexpr std::string_view BLIMEY_CODE = "638";
}

void SecretFilesSystem::Read(const Data& data) {
    data.Read("view", view);
    data.Read("secretFilesScenario", secretFilesScenario);
    data.Read("levelStartView", levelStartView);
    data.Read("secretFileDefaultSuspect", secretFileDefaultSuspect);
}

Task<> SecretFilesSystem::SetUp() {
    co_await Until(Localization::IsReady);
    // The collection must be filled before the view builds its tiles from it, and the tiles must
    // exist before LoadState, which finds them by key.
    collection.InitializeSecretFilesCollection();
    view->OnPlayLevel.Add(this, &SecretFilesSystem::OnPlayLevel);
    view->OnValidateCode.Add(this, &SecretFilesSystem::OnValidateCode);
    view->OnClose.Add(this, &SecretFilesSystem::OnClose);
    view->SetCollectionItems(collection);
    // This event is static and shared by the tiles, so one subscription covers the whole gallery.
    SecretFilesItemView::OnSecretFileSelected.Add(this, &SecretFilesSystem::OnSecretFileSelected);
    ApplyGalleryLocalizationProvider();
    LoadState();
}

// The gallery

void SecretFilesSystem::OpenSecretFiles() {
    // A scenario left from an earlier opening goes first, or the new instance would overwrite the
    // only reference kept here for destroying it.
    DestroyScenarioInstance();
    ApplyGalleryLocalizationProvider();
    LoadState();
    if (secretFilesScenario) scenarioInstance = secretFilesScenario->Instantiate(&Object());
    UISystem::Instance()->OpenView(ViewSlot::SecretFiles);
}

void SecretFilesSystem::OnGameplayExit() {
    ApplyGalleryLocalizationProvider();
    LoadState();
}

void SecretFilesSystem::ApplyGalleryLocalizationProvider() {
    Localization::SetTableProvider(SecretFilesGalleryTableProvider::MergeFromCollection(collection));
}

// Works in layers, from locked to complete. An available file that has a code and is solved gets
// locked by the first loop, completed by the second and passed over by the third, so it ends
// complete.
void SecretFilesSystem::LoadState() {
    const Ref<SaveManager> saves = SaveManager::Instance();
    const SecretFilesProgressData& progress = saves->UserState().SecretFilesProgress;

    for (const Asset<SecretFileModel>& file : collection.Entries()) {
        if (file->isAvailable && !file->unlockKeyHashed.empty()) view->LockSecretFile(file->unlockKeyHashed);
    }
    for (const std::string& key : progress.CompletedKeys) view->CompleteSecretFile(key, key == LastCompletedLevelKey);
    for (const std::string& key : progress.UnlockedKeys) {
        if (!saves->IsSecretFileCompleted(key)) view->UnlockSecretFile(key, false);
    }
    // Files without a code have nothing to type, so they are open whatever the save says.
    for (const Asset<SecretFileModel>& file : collection.Entries()) {
        if (file->unlockKeyHashed.empty()) view->UnlockSecretFile(file->GetKeylessSecretFileKey(), false);
    }

    view->UpdateSecretFilesCounter(static_cast<int>(progress.CompletedKeys.size()), collection.GetCount());
    view->SetSecondaryBottomLabelVisible(!saves->UserState().CompletedLevels.empty());
    // Forgotten once used, so that the next refresh does not celebrate the same file again.
    LastCompletedLevelKey.clear();
}

void SecretFilesSystem::EndSecretFilesGallerySession() {
    DestroyScenarioInstance();
    Localization::SetTableProvider(nullptr);
}

// Clearing the reference lets opening, closing, ClearLevel and OnDestroy call this in any order
// without destroying an instance twice.
void SecretFilesSystem::DestroyScenarioInstance() {
    if (scenarioInstance) scenarioInstance->Destroy();
    scenarioInstance = nullptr;
}

// Choosing a file

void SecretFilesSystem::OnValidateCode(std::string code) {
    // An unknown code ends here and leaves the current file and the save as they were.
    const Asset<SecretFileModel> file = collection.TryGetSecretFileByCode(code);
    if (!file) return view->ShowCodeResult(invalidCodeResult, {}, 1, false);

    Choose(file);
    SaveManager::Instance()->RecordSecretFileUnlocked(currentSecretFileKey);
    SaveManager::Instance()->SaveUserAsync();
    view->UnlockSecretFile(currentSecretFileKey, true);
    view->ShowCodeResult(validCodeResult, file->DisplayName(), file->difficulty, true);
    if (code == BLIMEY_CODE) OnBlimeyCodeActivated();
}

void SecretFilesSystem::OnSecretFileSelected(Asset<SecretFileModel> secretFile) {
    PlaySound(AudioBindings::UI::clickEvent());
    Choose(secretFile);
    view->ShowCodeResult({}, secretFile->DisplayName(), secretFile->difficulty, true);
}

// Sets the file and its key together. The flag told of the previous file's texts, so it starts
// afresh until the provider for this file is built.
void SecretFilesSystem::Choose(Asset<SecretFileModel> secretFile) {
    currentSecretFile = std::move(secretFile);
    currentSecretFileKey = currentSecretFile->GetKey();
    areCurrentTextsMalformed = false;
}

int SecretFilesSystem::CurrentDifficulty() {
    return Instance()->currentSecretFile->difficulty;
}

// Playing it

void SecretFilesSystem::ApplyCurrentSecretFileTableProvider() {
    if (!currentSecretFile || !currentSecretFile->localizationFile) {
        Log::Warning(
            "[SecretFiles] ApplyCurrentSecretFileTableProvider skipped: currentSecretFile/localizationFile is null.");
        return;
    }
    // The same name goes to the provider here and to the level in CreateLevelModel. The provider
    // answers for no other table, so the two must agree.
    currentSecretFileTableName = BuildCurrentSecretFileTableName();
    const auto provider =
        std::make_shared<SecretFilesTableProvider>(*currentSecretFile->localizationFile, currentSecretFileTableName);
    areCurrentTextsMalformed = provider->IsMalformed();
    Localization::SetTableProvider(provider);
}

// With the key "abc" the name is "SecretFilesLevelStrings_abc". Without a key the file's namespace
// takes its place, and "Current" if that is empty too.
std::string SecretFilesSystem::BuildCurrentSecretFileTableName() const {
    std::string suffix = currentSecretFileKey;
    if (suffix.empty() && currentSecretFile) suffix = currentSecretFile->GetLocalizationNamespace();
    return "SecretFilesLevelStrings_" + (suffix.empty() ? "Current" : suffix);
}

void SecretFilesSystem::OnPlayLevel() {
    ApplyCurrentSecretFileTableProvider();
    // The view waits out its transition before it calls back, so the callback checks that the
    // system is still there.
    view->HideView([self = Ref<SecretFilesSystem>(this)] {
        if (self) self->LoadLevel();
    });
}

void SecretFilesSystem::LoadLevel() {
    levelStartView->OpenView();
    StartLevelRoutine();
}

// The level start view is already open by now. A failed load therefore goes through
// ReturnToGallery, which closes it again.
Task<> SecretFilesSystem::StartLevelRoutine() {
    const Asset<CaseModel> caseModel = co_await CreateLevelModel();
    co_await NextFrame();
    if (caseModel) {
        OnCaseReady(caseModel);
    } else {
        ReturnToGallery();
    }
}

Task<Asset<CaseModel>> SecretFilesSystem::CreateLevelModel() {
    if (areCurrentTextsMalformed) co_return nullptr;
    if (!currentSecretFile || !currentSecretFile->levelFile) {
        // Called for its log entry alone: with no file or no level text it fails at its first
        // check.
        Validate(currentSecretFile.get());
        co_return nullptr;
    }

    SaveManager::Instance()->SetLevelFileName(currentSecretFile->GetFileName());
    tempLevelModel =
        LevelJsonDeserializer::CreateLevelModelFromJson(currentSecretFile->levelFile->Text, secretFileDefaultSuspect);
    if (!tempLevelModel) {
        Log::Error("Failed to create level model from secret file: {}", currentSecretFile->name);
        co_return nullptr;
    }
    tempLevelModel->SetLocalizationTable(currentSecretFileTableName);
    tempLevelModel->SetHints(0, 0);
    // The case and its level stay in members until ClearLevel drops them or another load replaces
    // them.
    tempCaseModel = std::make_shared<CaseModel>();
    tempCaseModel->levels = {tempLevelModel};
    co_await NextFrame();
    co_return tempCaseModel;
}

// The level's text provider was put in place before the load was tried, so the gallery names have
// to be restored. The tiles need no reload, since a failed load changes no progress.
void SecretFilesSystem::ReturnToGallery() {
    levelStartView->CloseView();
    ApplyGalleryLocalizationProvider();
    UISystem::Instance()->OpenView(ViewSlot::SecretFiles);
}

// Must come after CompleteSecretFile, which copies the key that is cleared here. The copy stays
// behind for the next LoadState.
void SecretFilesSystem::ClearLevel() {
    DestroyScenarioInstance();
    tempCaseModel = nullptr;
    tempLevelModel = nullptr;
    currentSecretFile = nullptr;
    currentSecretFileKey.clear();
    currentSecretFileTableName.clear();
}

// For developers and authors

void SecretFilesSystem::UnlockSecretFiles() {
    // Calling an empty std::function throws, so it is tested before it is asked.
    if (!AreCheatsEnabled || !AreCheatsEnabled()) return;
    Log::Info("Unlocking all secret files");
    for (const Asset<SecretFileModel>& file : collection.Entries()) {
        if (!file->isAvailable) continue;
        SaveManager::Instance()->RecordSecretFileUnlocked(file->GetKey());
        view->UnlockSecretFile(file->GetKey(), false);
    }
    LoadState();
}

void SecretFilesSystem::LockAllSecretFiles() {
    if (!AreCheatsEnabled || !AreCheatsEnabled()) return;
    Log::Info("Locking all secret files");
    SaveManager::Instance()->ClearSecretFiles();
    // With the progress gone, this locks the available files that have a code, while those without
    // one stay open.
    LoadState();
}

bool SecretFilesSystem::ValidateCurrentCollection() const {
    const auto isBad = [](const Asset<SecretFileModel>& file) { return !Validate(file.get()); };
    // Counting visits the whole collection, so one run logs each bad file instead of stopping at
    // the first. An empty collection passes.
    return std::ranges::count_if(collection.Entries(), isBad) == 0;
}

// Stops at the first problem of a file, so mending one may bring up the next. The null check comes
// first because the later ones read the file.
bool SecretFilesSystem::Validate(const SecretFileModel* secretFileModel) {
    const auto fail = [secretFileModel](std::string_view problem) {
        Log::Error("{}: {}", problem, secretFileModel ? secretFileModel->name : "");
        return false;
    };
    if (!secretFileModel || !secretFileModel->levelFile) return fail("Secret file model is null or level file is null");
    const Asset<LevelModel> level = LevelJsonDeserializer::CreateLevelModelFromJson(secretFileModel->levelFile->Text);
    if (!level) return fail("Failed to create level model from secret file");
    if (level->ClueClauses().empty()) return fail("No clues found in secret file");
    if (level->Rows().empty()) return fail("No rows found in secret file");
    if (level->Columns().empty()) return fail("No columns found in secret file");
    if (level->SolutionTable().empty()) return fail("No solution table found in secret file");
    return true;
}
