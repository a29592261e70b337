#pragma once

#include <functional>
#include <map>

#include "game/platform/game_service.h"
#include "game/platform/platform_manager.h"
#include "packages/save/file_save_strategy.h"

/// Saves locally first, then mirrors the file to a snapshot of the game service. Only local failures reach
/// the caller: without the cloud the game goes on as if there were none.
class GooglePlaySaveStrategy : public ISaveStrategy, public Tracked {
public:
    static constexpr const char* SnapshotPrefix = "marlowind_";
    static constexpr const char* LocalBackupPath = "save/Android";
    static constexpr int CloudTimeoutMs = 5000;

    /// Throws, naming the file and the place, when the text does not read as the record of that file.
    using RecordCheck = std::function<void(const std::string& fileName, const std::string& text)>;

    /// Without a client it is local only. Without a check, every text that is not empty reads as its record.
    explicit GooglePlaySaveStrategy(ISavedGameClient* client, RecordCheck checkRecord = {});

    static std::string SnapshotName(const std::string& fileName);

    /// The upload goes on in the background.
    void Save(std::string fileName, std::string jsonData) override;
    /// Ends when the upload has.
    Task<> SaveAsync(std::string fileName, std::string jsonData) override;
    /// The local file only.
    SavedText Load(std::string fileName) override;
    /// The newer of file and snapshot, which then replaces the other. With equal times the snapshot wins. One
    /// that does not read as its record never replaces one that does: the other wins, and a file so replaced
    /// is kept as NAME.corrupt.
    Task<SavedText> LoadAsync(std::string fileName) override;
    bool Delete(std::string fileName) override;
    void SetAside(std::string fileName) override;

private:
    /// Each gives up after CloudTimeoutMs. Then the first two answer none, and a commit counts as done.
    Task<std::optional<SnapshotMetadata>> OpenSnapshotAsync(std::string name);
    Task<SavedText> ReadDataAsync(SnapshotMetadata snapshot);
    Task<> CommitAsync(SnapshotMetadata snapshot, std::string bytes);

    /// Queues the upload behind the last one of that snapshot, and behind `localWrite` if there is one. One that
    /// had to wait for an earlier upload is dropped when a later one is queued meanwhile: that one carries newer
    /// text, and a slow service then holds up the last save by two uploads at most, however many came between.
    Task<> QueueUpload(const std::string& fileName, std::string jsonData, Task<> localWrite = {});
    Task<> UploadToCloudAsync(std::string fileName, std::string jsonData, Task<> previous, Task<> localWrite, int turn);
    Task<> DeleteFromCloudAsync(std::string fileName);
    /// None leaves the answer to the local file.
    Task<SavedText> Reconcile(std::string fileName);
    /// The local file's text, if any, and why it does not read as its record, if it does not: also when it
    /// cannot be read at all, and then without a text.
    struct LocalRead {
        SavedText Text;
        std::optional<std::string> Problem;
    };
    Task<LocalRead> ReadLocalAsync(std::string fileName);
    /// Why the text does not read as the record of that file; none when it does.
    std::optional<std::string> ProblemOf(const std::string& fileName, const std::string& text) const;

    ISavedGameClient* _client;
    RecordCheck _checkRecord;
    Brassweir::SaveSystem::Runtime::Strategies::FileSaveStrategy _local;
    /// By snapshot name, the last upload in line, and how many have been queued.
    std::map<std::string, Task<>> _uploadLocks;
    std::map<std::string, int> _uploadsQueued;
};
