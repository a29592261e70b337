#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "game/puzzle/case_model.h"
#include "game/secret_files/secret_files_collection.h"

class LevelStartView;
class SecretFilesView;

/// Runs the secret files: judges codes, keeps the gallery in step with the saved progress, and turns the chosen
/// file into a case of one level for the game flow to play.
class SecretFilesSystem : public Singleton<SecretFilesSystem> {
public:
    /// The easter-egg code has been accepted.
    static inline Event<> OnBlimeyCodeActivated;
    /// The chosen file is ready to be played.
    Event<Asset<CaseModel>> OnCaseReady;
    /// Guards the two developer operations. Unset means no.
    std::function<bool()> AreCheatsEnabled;
    /// Every column of a secret file gets it.
    SuspectData secretFileDefaultSuspect;

    const std::string& CurrentSecretFileKey() const { return currentSecretFileKey; }
    /// There must be a current file.
    static int CurrentDifficulty();
    int TotalSecretFilesCount() const { return collection.GetCount(); }

    void OpenSecretFiles();
    void ApplyCurrentSecretFileTableProvider();
    /// The current file has been solved: its tile is to celebrate at the next refresh.
    void CompleteSecretFile() { LastCompletedLevelKey = currentSecretFileKey; }
    /// The current file has been left for the menus.
    void ClearLevel();
    /// Any level has been left.
    void OnGameplayExit();

    void UnlockSecretFiles();
    void LockAllSecretFiles();

    /// For authors: logs what keeps a file from being played.
    static bool Validate(const SecretFileModel* secretFileModel);
    bool ValidateCurrentCollection() const;

    void Read(const Data& data) override;

private:
    void Start() override { SetUp(); }
    void OnDestroy() override { DestroyScenarioInstance(); }
    Task<> SetUp();

    void OnValidateCode(std::string code);
    void OnSecretFileSelected(Asset<SecretFileModel> secretFile);
    void OnPlayLevel();
    void OnClose() { EndSecretFilesGallerySession(); }

    void Choose(Asset<SecretFileModel> secretFile);
    void LoadState();
    void ApplyGalleryLocalizationProvider();
    void DestroyScenarioInstance();
    void EndSecretFilesGallerySession();
    void LoadLevel();
    Task<> StartLevelRoutine();
    /// None when the level or its texts cannot be read.
    Task<Asset<CaseModel>> CreateLevelModel();
    void ReturnToGallery();
    std::string BuildCurrentSecretFileTableName() const;

    Ref<SecretFilesView> view;
    Asset<SceneTemplate> secretFilesScenario;
    Ref<LevelStartView> levelStartView;
    SecretFilesCollection collection;
    const LocalizedString invalidCodeResult{"MainStrings", "secret_files.invalid_code"};
    const LocalizedString validCodeResult{"MainStrings", "secret_files.valid_code"};
    Asset<SecretFileModel> currentSecretFile;
    std::string currentSecretFileTableName;
    std::string currentSecretFileKey;
    bool areCurrentTextsMalformed = false;
    Asset<CaseModel> tempCaseModel;
    Asset<LevelModel> tempLevelModel;
    Ref<SceneObject> scenarioInstance;
    std::string LastCompletedLevelKey;
};
