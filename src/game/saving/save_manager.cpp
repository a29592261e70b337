/*
 * Keeps the settings, the progress across cases, the current level's record and the flags in step
 * with their files. Bootstrap picks the platform's storage and loads the three files that are
 * always needed; a level's file is named with SetLevelFileName and then read by LoadLevel. Level
 * and flag saves can be requested, which delays them so that a burst ends in one write, and
 * flushing starts a delayed save at once. A file that could not be fully read is set aside before
 * anything is written under its name.
 */
#include "game/saving/save_manager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/background.h"
#include "engine/core/clock.h"
#include "engine/localization/localization.h"
#include "engine/scene/component_registry.h"
#include "game/platform/platform_manager.h"
#include "game/puzzle/case_model.h"
#include "game/puzzle/flag_system.h"

REGISTER_COMPONENT(SaveManager);

namespace {

bool HoldsKey(const std::vector<std::string>& keys, std::string_view key) {
    return !key.empty() && std::ranges::find(keys, key) != keys.end();
}

void AddKey(std::vector<std::string>& keys, const std::string& key) {
    if (!key.empty()) AddProgressKey(keys, key);
}

/// 0 for a case that is not there.
int LevelCount(const CaseLibrary* library, int caseIndex) {
    // A case whose asset is not there also counts as 0, so callers cannot tell it from a case
    // without levels.
    if (!library || caseIndex < 0 || caseIndex >= std::ssize(library->cases)) return 0;
    const Asset<CaseModel>& caseModel = library->GetCase(caseIndex);
    return caseModel ? static_cast<int>(caseModel->levels.size()) : 0;
}

/// Waits for the task, and notes its failure if that is the first.
Task<> Attempt(Task<> task, std::shared_ptr<std::exception_ptr> firstFailure) {
    try {
        co_await task;
    } catch (const std::exception&) {
        // Swallowed here so that the remaining saves are still awaited; SaveAllAsync throws the
        // first failure at its end.
        if (!*firstFailure) *firstFailure = std::current_exception();
    }
}

} // namespace

void SaveManager::Awake() {
    // The flags are shared by the whole game, so a second manager must leave before it resets what
    // the first has loaded. OnDestroy makes the same distinction.
    if (!ClaimInstance()) return;
    FlagSystem::Initialize();
    Object().KeepAcrossScenes();
}

void SaveManager::OnDestroy() {
    if (Instance() == this) FlagSystem::Initialize();
}

// The file name alone decides the record type, and any name but the three fixed ones is taken for
// a level's file. A new kind of file needs a branch here and in CompleteRecord, or it would be
// read as a SaveState.
Brassweir::SaveSystem::Runtime::Judgement SaveManager::JudgeRecord(const std::string& fileName,
                                                                   const std::string& text) {
    using Brassweir::SaveSystem::Runtime::SaveService;
    if (fileName == SettingsFileName) return SaveService::Judge<SettingsData>(fileName, text);
    if (fileName == UserFileName) return SaveService::Judge<::UserState>(fileName, text);
    if (fileName == FlagFileName) return SaveService::Judge<FlagStateModel>(fileName, text);
    return SaveService::Judge<::SaveState>(fileName, text);
}

Brassweir::SaveSystem::Runtime::Completion SaveManager::CompleteRecord(const std::string& fileName,
                                                                       const std::string& preferred,
                                                                       const std::string& other) {
    using Brassweir::SaveSystem::Runtime::SaveService;
    if (fileName == SettingsFileName) return SaveService::Complete<SettingsData>(fileName, preferred, other);
    if (fileName == UserFileName) return SaveService::Complete<::UserState>(fileName, preferred, other);
    if (fileName == FlagFileName) return SaveService::Complete<FlagStateModel>(fileName, preferred, other);
    return SaveService::Complete<::SaveState>(fileName, preferred, other);
}

// Must list the same files as LoadAsync reads. Level files are missing because LoadLevel reads
// them later.
std::set<std::string> SaveManager::FilesLoadedAtStart() {
    return {SettingsFileName, UserFileName, FlagFileName};
}

// Only notes the name: the next save to that file sets the old one aside first. Without a manager
// nothing is noted.
void SaveManager::AwaitSetAside(const std::string& fileName) {
    if (Instance()) Instance()->awaitingSetAside.insert(fileName);
}

// Success means that the loading has ended, not that each file could be read: Bootstrap sets the
// flag after a failed load too.
BootstrapResult SaveManager::Result() const {
    return _initialized ? BootstrapResult::Success : BootstrapResult::Failed;
}

Task<> SaveManager::Bootstrap() {
    co_await NextFrame();
    _saveStrategy = PlatformManager::Instance()->GetSaveStrategy();
    // Without a strategy there is no service, so Service() throws in LoadAsync. The handler below
    // logs that, and the game starts with default records.
    if (_saveStrategy) _saveService.emplace(_saveStrategy);
    try {
        co_await LoadAsync();
    } catch (const std::exception& failure) {
        Log::Error("[cloud save] LoadAsync faulted during bootstrap: {}", failure.what());
    }
    // Opens the way for SaveAllAsync, so it must come after the loading and not before it.
    _initialized = true;
}

Brassweir::SaveSystem::Runtime::SaveService& SaveManager::Service() {
    if (!_saveService) throw std::logic_error("No platform has provided a place for saves.");
    return *_saveService;
}

// Always leaves a usable record unless canceled: the stored one, or a default when there is no
// file or it cannot be read. The record is written after a wait, so the pointer must stay good
// until the task ends.
template <class Record>
Task<> SaveManager::LoadRecordAsync(std::string fileName, Record* record) {
    std::vector<std::string> dropped;
    const auto load = Service().LoadGameAsync<Record>(fileName, &dropped);
    try {
        const std::optional<Record> stored = co_await load;
        *record = stored.value_or(Record());
    } catch (const TaskCanceled&) {
        // A cancellation says nothing about the file, so the file is not set aside and the record
        // stays untouched.
        throw;
    } catch (const std::exception& failure) {
        Log::Error("[cloud save] LoadAsync faulted during bootstrap: {}", failure.what());
        *record = Record();
        SetAside(fileName);
    }
    if (!dropped.empty()) KeepWhatCouldBeRead(fileName, dropped, *record);
}

Task<> SaveManager::LoadAsync() {
    const auto flags = std::make_shared<FlagStateModel>();
    co_await LoadRecordAsync(SettingsFileName, &_settingsData);
    co_await LoadRecordAsync(UserFileName, &_userState);
    co_await LoadRecordAsync(FlagFileName, flags.get());

    // Flags are loaded into a model of their own, so an absent or empty file leaves the flag
    // system's initial state in place.
    if (!flags->flags.empty()) FlagSystem::Load(*flags);
    ApplyStoredLanguage();
}

// The old file must be out of the way before the write. If it cannot be set aside, nothing is
// written, and the only full copy survives.
template <class Record>
void SaveManager::KeepWhatCouldBeRead(const std::string& fileName, const std::vector<std::string>& dropped,
                                      const Record& record) {
    Log::Warning("Part of {} cannot be read and takes its default ({}); the file as it was is set aside.", fileName,
                 fmt::join(dropped, "; "));
    // Written at once: until the next save the player's progress would otherwise be in the set-aside file alone.
    if (SetAside(fileName)) Guarded([&] { Service().SaveGame(fileName, record); });
}

// True when the name is free to be written, which includes having no storage at all. The name is
// noted before the attempt, so after a failure each later save tries again.
bool SaveManager::SetAside(const std::string& fileName) {
    if (!_saveStrategy) return true;
    awaitingSetAside.insert(fileName);
    try {
        SetAsideFirst(fileName);
        return true;
    } catch (const std::exception& failure) {
        Log::Error("{} stays as it is until it can be set aside, and its record is not saved till then: {}", fileName,
                   failure.what());
        return false;
    }
}

// Throws when the file cannot be moved, which keeps the calling save from overwriting it. The name
// is struck off only after success.
void SaveManager::SetAsideFirst(const std::string& fileName) {
    if (!awaitingSetAside.contains(fileName)) return;
    _saveStrategy->SetAside(fileName);
    awaitingSetAside.erase(fileName);
}

void SaveManager::ApplyStoredLanguage() const {
    const std::vector<std::string>& locales = Localization::AvailableLocales();
    const int language = _settingsData.Language;
    // Both -1 and a position past the end, such as 5 among 3 locales, leave the current language
    // as it is.
    if (language >= 0 && language < std::ssize(locales)) Localization::SelectLocale(locales[language]);
}

void SaveManager::SetLevelFileName(std::string fileName) {
    if (fileName.empty()) fileName = SaveFileName;
    if (fileName == levelFileName) return;
    // Has to precede the new name, or a delayed save would put the old level's progress into the
    // new level's file.
    FlushLevel();
    levelFileName = std::move(fileName);
    // The record still holds the previous level, so SaveLevelAsync skips it until LoadLevel has
    // filled it.
    recordBelongsToLevelFile = false;
}

void SaveManager::LoadLevel() {
    // A delayed save is started while _saveState still holds the progress it was requested for;
    // the load below replaces that.
    FlushLevel();
    std::vector<std::string> dropped;
    try {
        _saveState = Service().LoadGame<::SaveState>(levelFileName, &dropped).value_or(::SaveState());
    } catch (const std::exception& failure) {
        Log::Error("The level starts afresh, because {} cannot be read: {}", levelFileName, failure.what());
        _saveState = {};
        SetAside(levelFileName);
    }
    if (!dropped.empty()) KeepWhatCouldBeRead(levelFileName, dropped, _saveState);
    // Set after a failed load too: the fresh record now stands for this file and may be saved.
    recordBelongsToLevelFile = true;
}

void SaveManager::SaveLevel() {
    Save(levelFileName, _saveState);
}

void SaveManager::SaveUser() {
    Save(UserFileName, _userState);
}

void SaveManager::SaveFlags() {
    Save(FlagFileName, FlagSystem::flagState);
}

Task<> SaveManager::SaveLevelAsync() {
    // Guards against writing a record under another level's name, between SetLevelFileName and
    // LoadLevel or after ClearSaveState.
    if (!recordBelongsToLevelFile) co_return;
    const Task<> save = SaveAsync(levelFileName, _saveState);
    co_await save;
}

Task<> SaveManager::SaveUserAsync() {
    const Task<> save = SaveAsync(UserFileName, _userState);
    co_await save;
}

Task<> SaveManager::SaveSettingsAsync() {
    const Task<> save = SaveAsync(SettingsFileName, _settingsData);
    co_await save;
}

Task<> SaveManager::SaveFlagsAsync() {
    const Task<> save = SaveAsync(FlagFileName, FlagSystem::flagState);
    co_await save;
}

template <class Record>
void SaveManager::Save(const std::string& fileName, const Record& record) {
    SetAsideFirst(fileName);
    Service().SaveGame(fileName, record);
}

// Not a coroutine itself, so setting aside happens, and may throw, during the call and before
// there is a save task.
template <class Record>
Task<> SaveManager::SaveAsync(const std::string& fileName, const Record& record) {
    SetAsideFirst(fileName);
    return Service().SaveGameAsync(fileName, record);
}

Task<> SaveManager::SaveAllAsync() {
    // Until they are loaded the records are fresh ones, which must not replace the player's files.
    if (!_initialized) co_return;

    // All four attempts are created before the first is awaited, and each keeps its failure to
    // itself, so one bad record does not stop the others. Of several failures only the first noted
    // reaches the caller.
    const auto firstFailure = std::make_shared<std::exception_ptr>();
    const Task<> settings = Attempt(SaveSettingsAsync(), firstFailure);
    const Task<> level = Attempt(SaveLevelAsync(), firstFailure);
    const Task<> user = Attempt(SaveUserAsync(), firstFailure);
    const Task<> flags = Attempt(SaveFlagsAsync(), firstFailure);
    co_await settings;
    co_await level;
    co_await user;
    co_await flags;
    if (*firstFailure) std::rethrow_exception(*firstFailure);
}

Task<> SaveManager::SaveBeforeQuitAsync() {
    // A quit from the exit confirmation comes here twice, from there and from the quit notification: the bound
    // runs from the press. The engine is told it too, or its wait for the notification's work would be longer.
    if (!quitDeadline) quitDeadline = Time::RealNow() + QuitUploadSeconds;
    Application::LimitQuitWait(*quitDeadline);
    // Also ends the two delays, so that neither can start another save during the wait below.
    FlushPendingSaves();
    const Task<> all = SaveAllAsync();
    try {
        co_await AwaitWritten(all, *quitDeadline);
    } catch (const TaskCanceled&) {
        throw;
    } catch (const std::exception& failure) {
        // Logged and not passed on, so a failed save cannot hold up the quit.
        Log::Error("Not every record could be saved before quitting: {}", failure.what());
    }
}

// The time is counted from each call, unlike a quit, whose deadline is fixed once.
Task<> SaveManager::AwaitLeaving(Task<> save) {
    co_await AwaitWritten(std::move(save), Time::RealNow() + QuitUploadSeconds);
}

// The local write is waited for without a limit; only what follows it is bound by the deadline.
// When time runs out this returns normally, with the save still running.
Task<> SaveManager::AwaitWritten(Task<> save, double deadline) {
    // The file worker does its jobs in order: once this one is done, so is the save's local write.
    co_await Background::Run([] {});
    // Measured after the local write, which uses up part of the time: with 5 seconds allowed and 2
    // spent, 3 remain.
    const auto remaining = static_cast<float>(deadline - Time::RealNow());
    const Task<bool> ended = UntilOrTimeout([save] { return !save.IsRunning(); }, remaining);
    // Awaiting a save that has ended costs no time, but passes its failure on to the caller.
    if (co_await ended) co_await save;
}

void SaveManager::RequestSaveLevel() {
    // Each request starts the delay anew, so the save comes only after requests have paused.
    // Without the stop, every request would end in a write of its own.
    m_SaveLevelRoutine.Stop();
    m_SaveLevelRoutine = SaveAfterDebounce(&SaveManager::SaveLevelAsync, "level");
}

void SaveManager::RequestSaveFlags() {
    m_SaveFlagsRoutine.Stop();
    m_SaveFlagsRoutine = SaveAfterDebounce(&SaveManager::SaveFlagsAsync, "flags");
}

void SaveManager::FlushPendingSaves() {
    FlushLevel();
    Flush(m_SaveFlagsRoutine, &SaveManager::SaveFlagsAsync, "flags");
}

Task<> SaveManager::SaveAfterDebounce(SaveOperation save, std::string label) {
    co_await Seconds(SaveDebounceSeconds);
    // Handed over instead of awaited, so this routine is only the delay: stopping it later cannot
    // cut off a save that has begun.
    TrackSaveTask((this->*save)(), label);
}

void SaveManager::Flush(const Task<>& routine, SaveOperation save, std::string label) {
    // A running routine means that a request is still waiting; otherwise there is nothing to
    // write.
    if (!routine.IsRunning()) return;
    routine.Stop();
    TrackSaveTask((this->*save)(), std::move(label));
}

void SaveManager::FlushLevel() {
    Flush(m_SaveLevelRoutine, &SaveManager::SaveLevelAsync, "level");
}

// Nobody awaits a requested save, so its failure has to be reported here or it would go unnoticed.
Task<> SaveManager::TrackSaveTask(Task<> task, std::string label) {
    try {
        co_await task;
    } catch (const TaskCanceled&) {
        Log::Warning("{} save was canceled.", label);
    } catch (const std::exception& failure) {
        Log::Error("Failed to save {} data: {}", label, failure.what());
    }
}

// Drops a delayed save instead of flushing it, and the record no longer belongs to a file until
// LoadLevel. ResetSaveState keeps that tie, so its blank record can be saved over the level's
// file.
void SaveManager::ClearSaveState() {
    m_SaveLevelRoutine.Stop();
    _saveState = {};
    recordBelongsToLevelFile = false;
}

void SaveManager::ResetSaveState() {
    _saveState = {};
}

// Changes memory only, as do the secret file methods below: the file keeps the old progress until
// the user record is saved.
void SaveManager::ClearUserState() {
    _userState = {};
}

void SaveManager::ClearFlagState() {
    FlagSystem::Initialize();
}

void SaveManager::RecordSecretFileUnlocked(const std::string& key) {
    AddKey(_userState.SecretFilesProgress.UnlockedKeys, key);
}

void SaveManager::RecordSecretFileCompleted(const std::string& key) {
    AddKey(_userState.SecretFilesProgress.CompletedKeys, key);
}

void SaveManager::ClearSecretFiles() {
    _userState.SecretFilesProgress = {};
}

bool SaveManager::IsSecretFileUnlocked(std::string_view key) const {
    return HoldsKey(_userState.SecretFilesProgress.UnlockedKeys, key);
}

bool SaveManager::IsSecretFileCompleted(std::string_view key) const {
    return HoldsKey(_userState.SecretFilesProgress.CompletedKeys, key);
}

// Moves on a player who has finished every level of the furthest case while a later case exists.
// With 4 levels in case 0, MaxCase 0 and MaxLevel 4 become 1 and 0. The next round then stops,
// since level 0 of the new case is not done. The caller has to save when the answer is true.
bool SaveManager::TryRepairStuckCaseProgress(const CaseLibrary* caseLibrary) {
    if (!caseLibrary) return false;
    bool changed = false;
    // The last case is never left, so there MaxLevel may stay at the level count. The signed size
    // makes an empty library give -1, and the loop does not start.
    while (_userState.MaxCase < std::ssize(caseLibrary->cases) - 1) {
        const int levelCount = LevelCount(caseLibrary, _userState.MaxCase);
        // A count of 0 may mean a case that is not there, which must not pass for a finished one.
        if (levelCount == 0 || levelCount > _userState.MaxLevel) break;
        ++_userState.MaxCase;
        _userState.MaxLevel = 0;
        changed = true;
    }
    return changed;
}

void SaveManager::UnlockCase(int caseIndex, const CaseLibrary* caseLibrary) {
    _userState.MaxCase = caseIndex;
    // The last level's index, so the whole case is open but its last level is not yet done: 5
    // levels give 4, and a missing case gives 0.
    _userState.MaxLevel = std::max(LevelCount(caseLibrary, caseIndex) - 1, 0);
    SaveUser();
    Log::Info("Case {} unlocked", caseIndex + 1);
}
