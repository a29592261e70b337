#include "game/platform/google_play_save_strategy.h"

#include "engine/core/log.h"

namespace {

/// The service's answer to one call. Its callback shares it, so one that comes too late does no harm.
template <class Value>
struct Answer {
    std::optional<ServiceStatus> Status;
    std::optional<Value> Result;

    void Fill(ServiceStatus status, Value value) {
        if (Status) return;
        Status = status;
        if (status == ServiceStatus::Success) Result = std::move(value);
    }
};

template <class Value>
Task<bool> Arrival(std::shared_ptr<Answer<Value>> answer) {
    return UntilOrTimeout([answer] { return answer->Status.has_value(); },
                          GooglePlaySaveStrategy::CloudTimeoutMs / 1000.0f);
}

} // namespace

GooglePlaySaveStrategy::GooglePlaySaveStrategy(ISavedGameClient* client, RecordJudge judgeRecord)
    : _client(client), _judgeRecord(std::move(judgeRecord)), _local(nullptr, LocalBackupPath) {}

std::string GooglePlaySaveStrategy::SnapshotName(const std::string& fileName) {
    return SnapshotPrefix + std::filesystem::path(fileName).stem().string();
}

void GooglePlaySaveStrategy::Save(std::string fileName, std::string jsonData) {
    if (!_client) return _local.Save(std::move(fileName), std::move(jsonData));
    _local.SaveMarked(fileName, jsonData, UnsentMark);
    QueueUpload(fileName, std::move(jsonData));
}

Task<> GooglePlaySaveStrategy::SaveAsync(std::string fileName, std::string jsonData) {
    const Task<> localWrite =
        _client ? _local.SaveMarkedAsync(fileName, jsonData, UnsentMark) : _local.SaveAsync(fileName, jsonData);
    // It takes its place in line now: a Save made while the file is being written must reach the cloud after it.
    const Task<> upload = _client ? QueueUpload(fileName, jsonData, localWrite) : localWrite;
    co_await localWrite;
    co_await upload;
}

SavedText GooglePlaySaveStrategy::Load(std::string fileName) {
    return _local.Load(std::move(fileName));
}

Task<SavedText> GooglePlaySaveStrategy::LoadAsync(std::string fileName) {
    SavedText text;
    try {
        if (_client) text = co_await Reconcile(fileName);
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch)
        // Whatever went wrong, the local file still stands.
    }
    if (!text) text = co_await _local.LoadAsync(fileName);
    co_return text;
}

bool GooglePlaySaveStrategy::Delete(std::string fileName) {
    const bool existed = _local.Delete(fileName);
    if (_client) DeleteFromCloudAsync(fileName);
    return existed;
}

void GooglePlaySaveStrategy::SetAside(std::string fileName) {
    _local.SetAside(std::move(fileName));
}

Task<std::optional<SnapshotMetadata>> GooglePlaySaveStrategy::OpenSnapshotAsync(std::string name) {
    const auto answer = std::make_shared<Answer<SnapshotMetadata>>();
    _client->OpenWithAutomaticConflictResolution(name, DataSource::ReadCacheOrNetwork,
                                                 ConflictResolution::UseMostRecentlySaved,
                                                 std::bind_front(&Answer<SnapshotMetadata>::Fill, answer));
    co_await Arrival(answer);
    co_return answer->Result;
}

Task<SavedText> GooglePlaySaveStrategy::ReadDataAsync(SnapshotMetadata snapshot) {
    const auto answer = std::make_shared<Answer<std::string>>();
    _client->ReadBinaryData(snapshot, std::bind_front(&Answer<std::string>::Fill, answer));
    co_await Arrival(answer);
    co_return answer->Result;
}

Task<bool> GooglePlaySaveStrategy::CommitAsync(SnapshotMetadata snapshot, std::string bytes) {
    const auto answer = std::make_shared<Answer<bool>>();
    _client->CommitUpdate(snapshot, {}, bytes, [answer](ServiceStatus status) { answer->Fill(status, true); });
    co_await Arrival(answer);
    if (answer->Status && !answer->Result) {
        throw std::runtime_error(fmt::format("CommitUpdate failed: {}", NameOf(*answer->Status)));
    }
    co_return answer->Result.has_value();
}

Task<> GooglePlaySaveStrategy::QueueUpload(const std::string& fileName, std::string jsonData, Task<> localWrite) {
    Task<>& last = _uploadLocks[SnapshotName(fileName)];
    last = UploadToCloudAsync(fileName, std::move(jsonData), last, std::move(localWrite), ++TurnOf(fileName));
    return last;
}

Task<> GooglePlaySaveStrategy::UploadToCloudAsync(std::string fileName, std::string jsonData, Task<> previous,
                                                  Task<> localWrite, int turn) {
    const bool waitsForAnother = previous.IsRunning();
    while (previous.IsRunning() || localWrite.IsRunning()) co_await NextFrame();
    if (localWrite.HasFailed()) co_return;
    // Every change of a level asks for a save: behind a slow upload they would otherwise queue up without end.
    if (waitsForAnother && turn != TurnOf(fileName)) co_return;
    try {
        const std::optional<SnapshotMetadata> snapshot = co_await OpenSnapshotAsync(SnapshotName(fileName));
        if (!snapshot) co_return;
        const bool stored = co_await CommitAsync(*snapshot, jsonData);
        if (stored) NoteStored(fileName, turn);
    } catch (const std::exception& failure) {
        Log::Warning("[cloud save] Cloud upload failed for {}: {}", fileName, failure.what());
    }
}

Task<> GooglePlaySaveStrategy::DeleteFromCloudAsync(std::string fileName) {
    try {
        const std::optional<SnapshotMetadata> snapshot = co_await OpenSnapshotAsync(SnapshotName(fileName));
        if (snapshot) _client->Delete(*snapshot);
    } catch (const std::exception& failure) {
        Log::Warning("[cloud save] Background delete failed for {}: {}", fileName, failure.what());
    }
}

Task<SavedText> GooglePlaySaveStrategy::Reconcile(std::string fileName) {
    const int turn = TurnOf(fileName);
    const std::optional<SnapshotMetadata> snapshot = co_await OpenSnapshotAsync(SnapshotName(fileName));
    if (!snapshot) co_return std::nullopt;

    const LocalCopy local = co_await ReadLocalAsync(fileName);
    // An upload that was under way at the end may have gone through later than the file's last write: the
    // service's clock cannot tell which holds the player's latest, the mark can.
    if (local.Reads() && (local.Unsent || local.Written > snapshot->LastModifiedTimestamp)) {
        co_return co_await SendLocal(fileName, *snapshot, *local.Text, turn);
    }

    const SavedText cloudText = co_await ReadDataAsync(*snapshot);
    if (!cloudText || cloudText->empty()) co_return std::nullopt;
    // A snapshot of which nothing can be read replaces no file that is there. Where there is none, it is written,
    // so that the loader keeps it aside.
    const Judgement cloud = Judge(fileName, *cloudText);
    if (cloud.Verdict == Legibility::Unreadable && local.IsThere()) {
        if (!local.Reads()) co_return std::nullopt;
        Log::Warning("[cloud save] The snapshot of {} cannot be read, so the file takes its place: {}", fileName,
                     cloud.Why);
        co_return co_await SendLocal(fileName, *snapshot, *local.Text, turn);
    }
    if (local.IsThere() && !local.Reads()) {
        Log::Warning("[cloud save] {} cannot be read, so it is kept aside and its snapshot takes its place: {}",
                     fileName, *local.Problem);
        _local.SetAside(fileName);
    }
    co_await _local.Unmark(fileName, UnsentMark);
    co_await _local.SaveAsync(fileName, *cloudText);
    co_return cloudText;
}

Task<SavedText> GooglePlaySaveStrategy::SendLocal(std::string fileName, SnapshotMetadata snapshot, std::string text,
                                                  int turn) {
    const bool stored = co_await CommitAsync(snapshot, text);
    if (stored) NoteStored(fileName, turn);
    co_return text;
}

void GooglePlaySaveStrategy::NoteStored(const std::string& fileName, int turn) {
    if (turn == TurnOf(fileName)) _local.Unmark(fileName, UnsentMark);
}

int& GooglePlaySaveStrategy::TurnOf(const std::string& fileName) {
    return _uploadsQueued[SnapshotName(fileName)];
}

Task<GooglePlaySaveStrategy::LocalCopy> GooglePlaySaveStrategy::ReadLocalAsync(std::string fileName) {
    LocalCopy local;
    try {
        local.Unsent = _local.IsMarked(fileName, UnsentMark);
        local.Written = _local.LastWriteTime(fileName);
        local.Text = co_await _local.LoadAsync(fileName);
    } catch (const std::exception& failure) {
        // Such as a folder, a pipe or a loop of links in the file's place: it holds no record at all.
        local.Problem = failure.what();
        co_return local;
    }
    if (local.Text && !local.Text->empty()) {
        if (const Judgement judgement = Judge(fileName, *local.Text); judgement.Verdict == Legibility::Unreadable) {
            local.Problem = judgement.Why;
        }
    }
    co_return local;
}

Judgement GooglePlaySaveStrategy::Judge(const std::string& fileName, const std::string& text) const {
    return _judgeRecord ? _judgeRecord(fileName, text) : Judgement();
}
