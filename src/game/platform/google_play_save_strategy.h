#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <set>

#include "game/platform/game_service.h"
#include "game/platform/platform_manager.h"
#include "game/platform/unsent_note.h"
#include "packages/save/file_save_strategy.h"
#include "packages/save/save_service.h"

using Brassweir::SaveSystem::Runtime::Completion;
using Brassweir::SaveSystem::Runtime::Judgement;
using Brassweir::SaveSystem::Runtime::Legibility;

/// What the strategy must know of the records that it keeps, which only their loader can tell.
struct SavedRecords {
    /// The files that a start reads back, and so reconciles with their snapshots. Only these are marked as unsent.
    /// None: every file.
    std::set<std::string> ReadBack;
    /// How the loader reads the text as the record of that file. None: every text that is not empty reads whole.
    std::function<Judgement(const std::string& fileName, const std::string& text)> Judge;
    /// The record that `preferred` holds, with each member that cannot be read there taken from `other`. None:
    /// nothing is taken.
    std::function<Completion(const std::string& fileName, const std::string& preferred, const std::string& other)>
        Complete;
    /// Told of a local file that is not whole and could not be kept aside: nothing may replace it until it is.
    std::function<void(const std::string& fileName)> NotKeptAside;
};

/// Saves locally first, then mirrors the file to a snapshot of the game service. Only local failures reach
/// the caller: without the cloud the game goes on as if there were none.
class GooglePlaySaveStrategy : public ISaveStrategy, public Tracked {
public:
    static constexpr const char* SnapshotPrefix = "marlowind_";
    static constexpr const char* LocalBackupPath = "save/Android";
    static constexpr int CloudTimeoutMs = 5000;
    /// Marks a local file (NAME.unsent) from before it is written until its text is known to be in the snapshot.
    /// The mark says what UnsentNote keeps.
    static constexpr const char* UnsentMark = "unsent";

    /// Without a client it is local only.
    explicit GooglePlaySaveStrategy(ISavedGameClient* client, SavedRecords records = {});

    static std::string SnapshotName(const std::string& fileName);

    /// The upload goes on in the background.
    void Save(std::string fileName, std::string jsonData) override;
    /// Ends when the upload has.
    Task<> SaveAsync(std::string fileName, std::string jsonData) override;
    /// The local file only.
    SavedText Load(std::string fileName) override;
    /// Where file and snapshot differ: a marked file wins over a snapshot that this device wrote, whatever the
    /// service's clock says; otherwise the newer wins, and with equal times the snapshot. A copy that cannot be read
    /// at all never wins over one of which anything can be read, and a copy that is partly readable takes each
    /// member that it cannot give from the other. The one that wins replaces the other; a local file that is not
    /// whole is kept as NAME.corrupt before anything replaces it.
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
        Judgement Reading;
        /// What the mark says, if there is one.
        std::optional<UnsentNote> Mark;
        std::chrono::system_clock::time_point Written;

        /// An empty file counts as none.
        bool IsThere() const { return Reading.Verdict == Legibility::Unreadable || (Text && !Text->empty()); }
        bool Reads() const { return IsThere() && Reading.Verdict != Legibility::Unreadable; }
        /// Whether the mark lists the text as one that this device may have put in the snapshot.
        bool Sent(const std::string& text) const { return Mark && Mark->Lists(text); }
        bool Holds() const { return Mark && Mark->HeldBack; }
    };
    Task<LocalCopy> ReadLocalAsync(std::string fileName);
    Judgement Judge(const std::string& fileName, const std::string& text) const;
    Completion Complete(const std::string& fileName, const std::string& preferred, const std::string& other) const;
    bool IsReadBack(const std::string& fileName) const;
    /// Puts the text in the snapshot, and answers it.
    Task<SavedText> Send(std::string fileName, SnapshotMetadata snapshot, std::string text, int turn);
    /// Makes `text` the file's, in place of a local copy that is not whole, and puts it in the snapshot unless it
    /// holds it already. Where the local copy cannot be kept aside or the file cannot be written, the game plays on
    /// with the text all the same, and the snapshot keeps what it holds.
    Task<SavedText> Replace(std::string fileName, SnapshotMetadata snapshot, LocalCopy local, std::string cloudText,
                            std::string text, bool fileWins, int turn);
    /// Throws where the local file cannot be kept aside, once the records' owner has heard of it.
    void KeepAsideBeforeReplacing(const std::string& fileName);
    /// The text of write `turn` of the file is in its snapshot: if no later write has come, nothing is unsent.
    void NoteStored(const std::string& fileName, int turn);
    /// The local writes of the file so far, each of which queued an upload.
    int& TurnOf(const std::string& fileName);

    ISavedGameClient* _client;
    SavedRecords _records;
    Brassweir::SaveSystem::Runtime::Strategies::FileSaveStrategy _local;
    /// By snapshot name, the last upload in line, and how many have been queued.
    std::map<std::string, Task<>> _uploadLocks;
    std::map<std::string, int> _uploadsQueued;
    /// The files that must not go up until a start has seen their snapshots.
    std::set<std::string> _heldBack;
    /// The snapshots of which a commit was not answered in time: it may still go through, over a later one.
    std::set<std::string> _commitsInDoubt;
};
