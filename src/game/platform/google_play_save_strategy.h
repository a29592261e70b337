#pragma once

#include <chrono>
#include <functional>
#include <map>

#include "game/platform/game_service.h"
#include "game/platform/platform_manager.h"
#include "packages/save/file_save_strategy.h"
#include "packages/save/save_service.h"

using Brassweir::SaveSystem::Runtime::Judgement;
using Brassweir::SaveSystem::Runtime::Legibility;

/// Saves locally first, then mirrors the file to a snapshot of the game service. Only local failures reach
/// the caller: without the cloud the game goes on as if there were none.
class GooglePlaySaveStrategy : public ISaveStrategy, public Tracked {
public:
    static constexpr const char* SnapshotPrefix = "marlowind_";
    static constexpr const char* LocalBackupPath = "save/Android";
    static constexpr int CloudTimeoutMs = 5000;
    /// Marks a local file (NAME.unsent) from before it is written until its text is known to be in the snapshot.
    static constexpr const char* UnsentMark = "unsent";

    /// How the loader reads the text as the record of that file.
    using RecordJudge = std::function<Judgement(const std::string& fileName, const std::string& text)>;

    /// Without a client it is local only. Without a judge, every text that is not empty reads whole.
    explicit GooglePlaySaveStrategy(ISavedGameClient* client, RecordJudge judgeRecord = {});

    static std::string SnapshotName(const std::string& fileName);

    /// The upload goes on in the background.
    void Save(std::string fileName, std::string jsonData) override;
    /// Ends when the upload has.
    Task<> SaveAsync(std::string fileName, std::string jsonData) override;
    /// The local file only.
    SavedText Load(std::string fileName) override;
    /// A local file written since its last upload that went through wins, whatever the service's clock says;
    /// otherwise the newer of file and snapshot, and with equal times the snapshot. The one that wins replaces
    /// the other. A copy that cannot be read at all never wins over one of which anything can be read: a local one
    /// so passed over is kept as NAME.corrupt.
    Task<SavedText> LoadAsync(std::string fileName) override;
    bool Delete(std::string fileName) override;
    void SetAside(std::string fileName) override;

private:
    /// Each gives up after CloudTimeoutMs. Then the first two answer none, and a commit answers that it is not
    /// known to be stored, as a failure does not: that one throws.
    Task<std::optional<SnapshotMetadata>> OpenSnapshotAsync(std::string name);
    Task<SavedText> ReadDataAsync(SnapshotMetadata snapshot);
    Task<bool> CommitAsync(SnapshotMetadata snapshot, std::string bytes);

    /// Queues the upload behind the last one of that snapshot, and behind `localWrite` if there is one. One that
    /// had to wait for an earlier upload is dropped when a later one is queued meanwhile: that one carries newer
    /// text, and a slow service then holds up the last save by two uploads at most, however many came between.
    Task<> QueueUpload(const std::string& fileName, std::string jsonData, Task<> localWrite = {});
    Task<> UploadToCloudAsync(std::string fileName, std::string jsonData, Task<> previous, Task<> localWrite, int turn);
    Task<> DeleteFromCloudAsync(std::string fileName);
    /// None leaves the answer to the local file.
    Task<SavedText> Reconcile(std::string fileName);

    /// The local file as the reconcile sees it.
    struct LocalCopy {
        /// None also when it cannot be read as a file.
        SavedText Text;
        /// Why nothing of it reads as its record, when something is there.
        std::optional<std::string> Problem;
        bool Unsent = false;
        std::chrono::system_clock::time_point Written;

        /// An empty file counts as none.
        bool IsThere() const { return Problem || (Text && !Text->empty()); }
        bool Reads() const { return IsThere() && !Problem; }
    };
    Task<LocalCopy> ReadLocalAsync(std::string fileName);
    Judgement Judge(const std::string& fileName, const std::string& text) const;
    /// Puts the local file's text in the snapshot, and answers it.
    Task<SavedText> SendLocal(std::string fileName, SnapshotMetadata snapshot, std::string text, int turn);
    /// The text of write `turn` of the file is in its snapshot: if no later write has come, nothing is unsent.
    void NoteStored(const std::string& fileName, int turn);
    /// The local writes of the file so far, each of which queued an upload.
    int& TurnOf(const std::string& fileName);

    ISavedGameClient* _client;
    RecordJudge _judgeRecord;
    Brassweir::SaveSystem::Runtime::Strategies::FileSaveStrategy _local;
    /// By snapshot name, the last upload in line, and how many have been queued.
    std::map<std::string, Task<>> _uploadLocks;
    std::map<std::string, int> _uploadsQueued;
};
