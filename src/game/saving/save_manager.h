#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/platform/bootstrap.h"
#include "game/saving/records.h"
#include "packages/save/save_service.h"

struct CaseLibrary;

/// Owns the saved records and is the only reader and writer of their files. Other systems change the
/// records in place, then ask for a save.
///
/// The level record belongs to the level's file from LoadLevel until ClearSaveState or another file name.
/// Outside that span only SaveLevel writes it, so a cleared record never replaces a level's progress unasked.
class SaveManager : public Singleton<SaveManager>, public IBootstrap {
public:
    static constexpr const char* SaveFileName = "save.json";
    static constexpr const char* UserFileName = "user.json";
    static constexpr const char* SettingsFileName = "settings.json";
    static constexpr const char* FlagFileName = "flags.json";
    static constexpr float SaveDebounceSeconds = 0.5f;
    /// The longest that quitting, from the press to the end, and leaving a level wait for the cloud. What has not
    /// gone up by then goes up later.
    static constexpr float QuitUploadSeconds = 2;

    /// How loading reads the text as the record that the file holds: whole, in part, or not at all.
    static Brassweir::SaveSystem::Runtime::Judgement JudgeRecord(const std::string& fileName, const std::string& text);
    /// The record that `preferred` holds, with each member that loading cannot read there taken from `other`.
    static Brassweir::SaveSystem::Runtime::Completion CompleteRecord(const std::string& fileName,
                                                                     const std::string& preferred,
                                                                     const std::string& other);
    /// The files that a start loads, and that a platform may so have to reconcile with copies elsewhere.
    static std::set<std::string> FilesLoadedAtStart();
    /// For a platform that could not keep the file as it was aside: no save replaces it until it is.
    static void AwaitSetAside(const std::string& fileName);

    BootstrapResult Result() const override;
    Task<> Bootstrap() override;
    bool Initialized() const { return _initialized; }

    /// The references stay good for the manager's life. Before start-up the records are fresh.
    ::SaveState& SaveState() { return _saveState; }
    SettingsData& Settings() { return _settingsData; }
    ::UserState& UserState() { return _userState; }

    /// Loads settings, user record and flags. One that cannot be read is logged, set aside and starts fresh.
    /// Of one that is partly damaged, what can be read is kept and written back, and the file as it was is
    /// set aside, with a warning that names each part left out.
    Task<> LoadAsync();
    void SetLevelFileName(std::string fileName);
    const std::string& LevelFileName() const { return levelFileName; }
    /// A missing or unreadable file gives a fresh record; a partly damaged one is treated as in LoadAsync.
    void LoadLevel();

    /// Written when they return; a failure is thrown.
    void SaveLevel();
    void SaveUser();
    void SaveFlags();

    Task<> SaveLevelAsync();
    Task<> SaveUserAsync();
    Task<> SaveSettingsAsync();
    Task<> SaveFlagsAsync();
    /// Saves settings, level, user record and flags side by side, so that each is written at once and none waits
    /// for another's upload. Ends when all have, with the first failure, if any.
    Task<> SaveAllAsync();
    /// For a game that is quitting: flushes the pending saves and saves all, then waits for the uploads no
    /// longer than QuitUploadSeconds from the first call of a quit, however often it is called. A failure is logged.
    Task<> SaveBeforeQuitAsync();
    /// For a player who is leaving a level: waits for the save's local write, and for its upload no longer than
    /// QuitUploadSeconds. Throws what the save threw, if it has ended by then.
    static Task<> AwaitLeaving(Task<> save);

    /// One save, SaveDebounceSeconds after the last request. A failure is logged.
    void RequestSaveLevel();
    void RequestSaveFlags();
    void FlushPendingSaves();

    /// These change memory only. ClearSaveState ends the visit to the level.
    void ClearSaveState();
    /// A fresh level record for a visit that goes on: the next save writes it.
    void ResetSaveState();
    void ClearUserState();
    void ClearFlagState();

    /// These do not save.
    void RecordSecretFileUnlocked(const std::string& key);
    void RecordSecretFileCompleted(const std::string& key);
    void ClearSecretFiles();
    bool IsSecretFileUnlocked(std::string_view key) const;
    bool IsSecretFileCompleted(std::string_view key) const;

    /// Moves progress that points past a case's last level on to the next case. Answers whether it did.
    bool TryRepairStuckCaseProgress(const CaseLibrary* caseLibrary);
    /// Opens the case up to its last level, and saves. The library may be none.
    void UnlockCase(int caseIndex, const CaseLibrary* caseLibrary);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using SaveOperation = Task<> (SaveManager::*)();

    Brassweir::SaveSystem::Runtime::SaveService& Service();
    template <class Record>
    Task<> LoadRecordAsync(std::string fileName, Record* record);
    template <class Record>
    void KeepWhatCouldBeRead(const std::string& fileName, const std::vector<std::string>& dropped,
                             const Record& record);
    /// Whether the file as it was is kept aside, or nothing is there. Else the file waits to be kept aside, and is
    /// not replaced till then: each save of its record tries again first.
    bool SetAside(const std::string& fileName);
    /// Throws where the file still waits to be kept aside and cannot be yet.
    void SetAsideFirst(const std::string& fileName);
    /// Saves the record as it is now, once the file as it was is kept aside where it waits to be.
    template <class Record>
    void Save(const std::string& fileName, const Record& record);
    template <class Record>
    Task<> SaveAsync(const std::string& fileName, const Record& record);
    void ApplyStoredLanguage() const;

    Task<> SaveAfterDebounce(SaveOperation save, std::string label);
    void Flush(const Task<>& routine, SaveOperation save, std::string label);
    void FlushLevel();
    static Task<> TrackSaveTask(Task<> task, std::string label);
    /// Waits for the save's local write, and for the rest of it until `deadline` of the real clock at the latest.
    static Task<> AwaitWritten(Task<> save, double deadline);

    bool _initialized = false;
    std::shared_ptr<Brassweir::SaveSystem::Runtime::ISaveStrategy> _saveStrategy;
    std::optional<Brassweir::SaveSystem::Runtime::SaveService> _saveService;
    ::SaveState _saveState;
    SettingsData _settingsData;
    ::UserState _userState;
    std::string levelFileName = SaveFileName;
    bool recordBelongsToLevelFile = true;
    /// Damaged files that are still to be kept aside before their records replace them.
    std::set<std::string> awaitingSetAside;
    Task<> m_SaveLevelRoutine;
    Task<> m_SaveFlagsRoutine;
    std::optional<double> quitDeadline;
};
