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

GooglePlaySaveStrategy::GooglePlaySaveStrategy(ISavedGameClient* client, RecordCheck checkRecord)
    : _client(client), _checkRecord(std::move(checkRecord)), _local(nullptr, LocalBackupPath) {}

std::string GooglePlaySaveStrategy::SnapshotName(const std::string& fileName) {
    return SnapshotPrefix + std::filesystem::path(fileName).stem().string();
}

void GooglePlaySaveStrategy::Save(std::string fileName, std::string jsonData) {
    _local.Save(fileName, jsonData);
    if (_client) QueueUpload(fileName, std::move(jsonData));
}

Task<> GooglePlaySaveStrategy::SaveAsync(std::string fileName, std::string jsonData) {
    const Task<> localWrite = _local.SaveAsync(fileName, jsonData);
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

Task<> GooglePlaySaveStrategy::CommitAsync(SnapshotMetadata snapshot, std::string bytes) {
    const auto answer = std::make_shared<Answer<bool>>();
    _client->CommitUpdate(snapshot, {}, bytes, [answer](ServiceStatus status) { answer->Fill(status, true); });
    co_await Arrival(answer);
    if (answer->Status && !answer->Result) {
        throw std::runtime_error(fmt::format("CommitUpdate failed: {}", NameOf(*answer->Status)));
    }
}

Task<> GooglePlaySaveStrategy::QueueUpload(const std::string& fileName, std::string jsonData, Task<> localWrite) {
    const std::string name = SnapshotName(fileName);
    Task<>& last = _uploadLocks[name];
    last = UploadToCloudAsync(fileName, std::move(jsonData), last, std::move(localWrite), ++_uploadsQueued[name]);
    return last;
}

Task<> GooglePlaySaveStrategy::UploadToCloudAsync(std::string fileName, std::string jsonData, Task<> previous,
                                                  Task<> localWrite, int turn) {
    const bool waitsForAnother = previous.IsRunning();
    while (previous.IsRunning() || localWrite.IsRunning()) co_await NextFrame();
    if (localWrite.HasFailed()) co_return;
    // Every change of a level asks for a save: behind a slow upload they would otherwise queue up without end.
    if (waitsForAnother && turn != _uploadsQueued[SnapshotName(fileName)]) co_return;
    try {
        const std::optional<SnapshotMetadata> snapshot = co_await OpenSnapshotAsync(SnapshotName(fileName));
        if (snapshot) co_await CommitAsync(*snapshot, jsonData);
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
    const std::optional<SnapshotMetadata> snapshot = co_await OpenSnapshotAsync(SnapshotName(fileName));
    if (!snapshot) co_return std::nullopt;

    if (_local.LastWriteTime(fileName) > snapshot->LastModifiedTimestamp) {
        const auto [localText, localProblem] = co_await ReadLocalAsync(fileName);
        if (localProblem || (localText && !localText->empty())) {
            if (!localProblem) {
                co_await CommitAsync(*snapshot, *localText);
                co_return localText;
            }
            // A damaged file is never spread; a snapshot that reads takes its place.
            const SavedText cloudText = co_await ReadDataAsync(*snapshot);
            if (!cloudText || cloudText->empty() || ProblemOf(fileName, *cloudText)) co_return localText;
            Log::Warning("[cloud save] {} cannot be read, so it is kept aside and its snapshot takes its place: {}",
                         fileName, *localProblem);
            _local.SetAside(fileName);
            co_await _local.SaveAsync(fileName, *cloudText);
            co_return cloudText;
        }
    }

    const SavedText cloudText = co_await ReadDataAsync(*snapshot);
    if (!cloudText || cloudText->empty()) co_return std::nullopt;
    if (const std::optional<std::string> cloudProblem = ProblemOf(fileName, *cloudText)) {
        // A damaged snapshot never replaces a file that reads; that file goes up in its place.
        const auto [localText, localProblem] = co_await ReadLocalAsync(fileName);
        if (localText && !localText->empty() && !localProblem) {
            Log::Warning("[cloud save] The snapshot of {} cannot be read, so the file takes its place: {}", fileName,
                         *cloudProblem);
            co_await CommitAsync(*snapshot, *localText);
            co_return localText;
        }
    }
    std::exception_ptr writeFailure;
    try {
        co_await _local.SaveAsync(fileName, *cloudText);
    } catch (const std::exception&) {
        writeFailure = std::current_exception();
    }
    if (writeFailure) {
        // What takes no text may be something other than a file, such as a folder, in the file's place: that is
        // kept aside for the snapshot. A file that reads stays, and the failure stands.
        const auto [localText, localProblem] = co_await ReadLocalAsync(fileName);
        if (!localProblem || localText) std::rethrow_exception(writeFailure);
        Log::Warning("[cloud save] {} cannot be read, so it is kept aside and its snapshot takes its place: {}",
                     fileName, *localProblem);
        _local.SetAside(fileName);
        co_await _local.SaveAsync(fileName, *cloudText);
    }
    co_return cloudText;
}

Task<GooglePlaySaveStrategy::LocalRead> GooglePlaySaveStrategy::ReadLocalAsync(std::string fileName) {
    LocalRead read;
    try {
        read.Text = co_await _local.LoadAsync(fileName);
    } catch (const std::exception& failure) {
        // Such as a folder or a pipe in the file's place: it holds no record at all.
        read.Problem = failure.what();
        co_return read;
    }
    if (read.Text && !read.Text->empty()) read.Problem = ProblemOf(fileName, *read.Text);
    co_return read;
}

std::optional<std::string> GooglePlaySaveStrategy::ProblemOf(const std::string& fileName,
                                                             const std::string& text) const {
    if (!_checkRecord) return std::nullopt;
    try {
        _checkRecord(fileName, text);
        return std::nullopt;
    } catch (const std::exception& failure) {
        return failure.what();
    }
}
