#include "game/platform/google_play_save_strategy.h"

#include <fmt/ranges.h>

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

using Brassweir::SaveSystem::Runtime::Strategies::FileSaveStrategy;

/// A mark that says this, whatever it said before.
FileSaveStrategy::Remark Saying(const UnsentNote& note) {
    return [mark = note.Text()](const std::optional<std::string>&, const SavedText&) { return mark; };
}

/// The mark of a save of the text: what it listed, or else the text that the file held before, and this one.
FileSaveStrategy::Remark Noting(std::string text, bool holdsBack) {
    return [text, holdsBack](const std::optional<std::string>& mark, const SavedText& before) {
        UnsentNote note = mark ? UnsentNote::Read(*mark) : UnsentNote::Since(before);
        note.Add(text);
        note.HeldBack = holdsBack;
        return note.Text();
    };
}

} // namespace

GooglePlaySaveStrategy::GooglePlaySaveStrategy(ISavedGameClient* client, SavedRecords records)
    : _client(client), _records(std::move(records)), _local(nullptr, LocalBackupPath) {}

std::string GooglePlaySaveStrategy::SnapshotName(const std::string& fileName) {
    return SnapshotPrefix + std::filesystem::path(fileName).stem().string();
}

void GooglePlaySaveStrategy::Save(std::string fileName, std::string jsonData) {
    if (!_client) return _local.Save(std::move(fileName), std::move(jsonData));
    if (IsReadBack(fileName)) {
        _local.SaveMarked(fileName, jsonData, UnsentMark, Noting(jsonData, _heldBack.contains(fileName)));
    } else {
        _local.Save(fileName, jsonData);
    }
    if (!_heldBack.contains(fileName)) QueueUpload(fileName, std::move(jsonData));
}

Task<> GooglePlaySaveStrategy::SaveAsync(std::string fileName, std::string jsonData) {
    const bool holdsBack = _heldBack.contains(fileName);
    const Task<> localWrite = _client && IsReadBack(fileName)
                                  ? _local.SaveMarkedAsync(fileName, jsonData, UnsentMark, Noting(jsonData, holdsBack))
                                  : _local.SaveAsync(fileName, jsonData);
    // It takes its place in line now: a Save made while the file is being written must reach the cloud after it.
    const Task<> upload = _client && !holdsBack ? QueueUpload(fileName, jsonData, localWrite) : localWrite;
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
    if (!answer->Status) _commitsInDoubt.insert(snapshot.Name);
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
    const LocalCopy local = co_await ReadLocalAsync(fileName);
    // A record that starts fresh, or from what stood in for one, where neither copy could be read, must not go up
    // over a snapshot that may hold the player's progress: until a start has read that, nothing goes up.
    const auto holdBack = [&] {
        if (local.IsThere() && (!local.Reads() || local.Holds())) _heldBack.insert(fileName);
    };
    const std::optional<SnapshotMetadata> snapshot = co_await OpenSnapshotAsync(SnapshotName(fileName));
    if (!snapshot) {
        holdBack();
        co_return std::nullopt;
    }
    const bool fileIsNewer = local.Written > snapshot->LastModifiedTimestamp;
    const SavedText cloudText = co_await ReadDataAsync(*snapshot);
    // Where it is not known what the snapshot holds, the service's clock decides for a file that reads.
    if (!cloudText) {
        holdBack();
        if (local.Reads() && !local.Holds() && fileIsNewer) {
            co_return co_await Send(fileName, *snapshot, *local.Text, turn);
        }
        co_return std::nullopt;
    }
    // One that holds nothing takes a marked file too.
    if (cloudText->empty()) {
        if (local.Reads() && (fileIsNewer || local.Mark))
            co_return co_await Send(fileName, *snapshot, *local.Text, turn);
        co_return std::nullopt;
    }
    if (local.Text == cloudText) {
        // Nothing needs to go up.
        if (local.Mark) co_await _local.Unmark(fileName, UnsentMark);
        co_return std::nullopt;
    }

    const Judgement cloud = Judge(fileName, *cloudText);
    const bool cloudReads = cloud.Verdict != Legibility::Unreadable;
    // Where neither can be read, the file stays, for the loader to keep aside.
    if (local.IsThere() && !local.Reads() && !cloudReads) co_return std::nullopt;

    // A marked file holds this device's latest, and an upload of its own may have gone through later than the file's
    // last write: over a snapshot that this device wrote, the file wins whatever the service's clock says. What
    // another device wrote is judged by the clock.
    // A file that stood in for a record that could not be read, while the snapshot could not be seen, gives way to
    // a snapshot that reads.
    bool fileWins = local.Reads() && !local.Holds() && (local.Sent(*cloudText) || fileIsNewer);
    if (local.Reads() && !cloudReads) {
        if (!fileWins) {
            Log::Warning("[cloud save] The snapshot of {} cannot be read, so the file takes its place: {}", fileName,
                         cloud.Why);
        }
        fileWins = true;
    }

    // A copy that is partly readable takes what it cannot give from the other. The text as it was is kept aside:
    // as a local file is before it is replaced, and a snapshot's here.
    const std::string& winner = fileWins ? *local.Text : *cloudText;
    const bool completes = (fileWins ? local.Reading.Verdict : cloud.Verdict) == Legibility::Partly &&
                           (fileWins ? cloudReads : local.Reads());
    const Completion completed =
        completes ? Complete(fileName, winner, fileWins ? *cloudText : *local.Text) : Completion{winner, {}};
    if (!completed.Taken.empty() && fileWins) {
        Log::Warning("[cloud save] Part of {} cannot be read, and is taken from its snapshot ({}).", fileName,
                     fmt::join(completed.Taken, ", "));
    } else if (!completed.Taken.empty()) {
        Log::Warning("[cloud save] Part of the snapshot of {} cannot be read, and is taken from the file ({}).",
                     fileName, fmt::join(completed.Taken, ", "));
        Guarded([&] { _local.KeepAside(fileName, *cloudText); });
    }
    if (fileWins && completed.Taken.empty()) co_return co_await Send(fileName, *snapshot, *local.Text, turn);
    if (local.IsThere() && !local.Reads()) {
        Log::Warning("[cloud save] {} cannot be read, so it is kept aside and its snapshot takes its place: {}",
                     fileName, local.Reading.Why);
    }
    co_return co_await Replace(fileName, *snapshot, local, *cloudText, completed.Text, fileWins, turn);
}

Task<SavedText> GooglePlaySaveStrategy::Send(std::string fileName, SnapshotMetadata snapshot, std::string text,
                                             int turn) {
    const bool stored = co_await CommitAsync(snapshot, text);
    if (stored) NoteStored(fileName, turn);
    co_return text;
}

Task<SavedText> GooglePlaySaveStrategy::Replace(std::string fileName, SnapshotMetadata snapshot, LocalCopy local,
                                                std::string cloudText, std::string text, bool fileWins, int turn) {
    const bool fromSnapshot = text == cloudText;
    bool written = false;
    try {
        // Nothing replaces a local copy that is not whole before it is kept.
        if (local.IsThere() && local.Reading.Verdict != Legibility::Whole) KeepAsideBeforeReplacing(fileName);
        if (fromSnapshot) {
            // Marked until it holds the snapshot's text: a kill in between leaves the same choice to the next start.
            co_await _local.SaveAsync(fileName, text);
            co_await _local.Unmark(fileName, UnsentMark);
        } else {
            // A kill before the text has gone up leaves the next start the same choice: the file, which wins over
            // the snapshot as it was read, or the snapshot, which wins by the clock over the file as it was.
            UnsentNote note;
            if (fileWins) note.Add(cloudText);
            note.Add(text);
            co_await _local.SaveMarkedAsync(fileName, text, UnsentMark, Saying(note));
        }
        written = true;
    } catch (const std::exception& failure) {
        Log::Warning("[cloud save] {} stays as it is, and the game goes on with what the copies hold: {}", fileName,
                     failure.what());
    }
    if (!written || fromSnapshot) co_return text;
    co_return co_await Send(fileName, snapshot, text, turn);
}

void GooglePlaySaveStrategy::KeepAsideBeforeReplacing(const std::string& fileName) {
    try {
        _local.SetAside(fileName);
    } catch (const std::exception&) {
        if (_records.NotKeptAside) _records.NotKeptAside(fileName);
        throw;
    }
}

void GooglePlaySaveStrategy::NoteStored(const std::string& fileName, int turn) {
    if (turn != TurnOf(fileName) || !IsReadBack(fileName)) return;
    // A commit that was not answered in time may yet go through over this one: the mark lists its text, so the next
    // start can tell it for this device's own.
    if (_commitsInDoubt.contains(SnapshotName(fileName))) return;
    _local.Unmark(fileName, UnsentMark);
}

int& GooglePlaySaveStrategy::TurnOf(const std::string& fileName) {
    return _uploadsQueued[SnapshotName(fileName)];
}

Task<GooglePlaySaveStrategy::LocalCopy> GooglePlaySaveStrategy::ReadLocalAsync(std::string fileName) {
    LocalCopy local;
    try {
        if (const auto mark = _local.ReadMark(fileName, UnsentMark)) local.Mark = UnsentNote::Read(*mark);
        local.Written = _local.LastWriteTime(fileName);
        local.Text = co_await _local.LoadAsync(fileName);
    } catch (const std::exception& failure) {
        // Such as a folder, a pipe or a loop of links in the file's place: it holds no record at all.
        local.Reading = {Legibility::Unreadable, failure.what()};
        co_return local;
    }
    if (local.Text && !local.Text->empty()) local.Reading = Judge(fileName, *local.Text);
    co_return local;
}

Judgement GooglePlaySaveStrategy::Judge(const std::string& fileName, const std::string& text) const {
    return _records.Judge ? _records.Judge(fileName, text) : Judgement();
}

Completion GooglePlaySaveStrategy::Complete(const std::string& fileName, const std::string& preferred,
                                            const std::string& other) const {
    return _records.Complete ? _records.Complete(fileName, preferred, other) : Completion{preferred, {}};
}

bool GooglePlaySaveStrategy::IsReadBack(const std::string& fileName) const {
    return _records.ReadBack.empty() || _records.ReadBack.contains(fileName);
}
