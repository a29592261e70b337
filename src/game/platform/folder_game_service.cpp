/*
 * Keeps a player's snapshots and achievements as files, one directory for each kind. Activate
 * fixes the root path, and Authenticate creates the account's directories; until that has
 * succeeded, every request is answered with NotSignedIn. A request packs its file work into a job
 * for Serve, which runs it on the worker and then reports a status. What a job finds reaches the
 * callback through a shared pointer that both hold.
 */
#include "game/platform/folder_game_service.h"

#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"

REGISTER_COMPONENT(FolderGameService);

namespace fs = std::filesystem;

namespace {

constexpr const char* SNAPSHOTS = "snapshots";
constexpr const char* ACHIEVEMENTS = "achievements";

// Checks a name before it becomes part of a path. The exception surfaces as StorageError from a
// job and as NotSignedIn from signing in.
fs::path Entry(const fs::path& parent, const std::string& name) {
    if (!Files::IsPlainName(name)) throw std::invalid_argument("\"" + name + "\" is not a plain name.");
    return parent / name;
}

} // namespace

void FolderGameService::Read(const Data& data) {
    data.Read("folder", folder);
    data.Read("playerId", playerId);
}

void FolderGameService::Activate() {
    // The path operator drops its left side when the right is absolute: "/data" / "saves" gives
    // "/data/saves", but "/data" / "/srv/saves" gives "/srv/saves".
    root = Application::Host().PersistentDataPath() / folder;
}

void FolderGameService::Authenticate(std::function<void(ServiceStatus)> callback) {
    SignIn(std::move(callback));
}

Task<> FolderGameService::SignIn(std::function<void(ServiceStatus)> answer) {
    // The job holds copies of the path and the id, so the worker does not read the component's
    // fields.
    const Task<> work = worker.Run([root = root, player = playerId] {
        // Directories that already exist are left alone, so signing in again keeps what the
        // account holds.
        fs::create_directories(Entry(root, player) / SNAPSHOTS);
        fs::create_directories(Entry(root, player) / ACHIEVEMENTS);
    });
    try {
        co_await work;
        signedIn = true;
    } catch (const std::exception&) {
        // A failed attempt also ends an earlier successful sign-in.
        signedIn = false;
    }
    answer(signedIn ? ServiceStatus::Success : ServiceStatus::NotSignedIn);
}

Task<> FolderGameService::Serve(Job job, std::function<void(ServiceStatus)> answer) {
    if (!signedIn) {
        // The refusal waits a frame, so a caller is not answered from within its own call.
        co_await NextFrame();
        co_return answer(ServiceStatus::NotSignedIn);
    }
    const Task<> work = worker.Run(std::bind_front(job, root / playerId));
    ServiceStatus status = ServiceStatus::Success;
    try {
        co_await work;
    } catch (const std::exception&) {
        // Whatever a job throws, from a refused name to a full disk, becomes this one status.
        status = ServiceStatus::StorageError;
    }
    answer(status);
}

// A folder has no cache, and the last commit is the one that stays: source and resolution hold by themselves.
void FolderGameService::OpenWithAutomaticConflictResolution(std::string name, DataSource, ConflictResolution,
                                                            OpenCallback callback) {
    const auto snapshot = std::make_shared<SnapshotMetadata>();
    snapshot->Name = std::move(name);
    const auto open = [snapshot](const fs::path& account) {
        const fs::path file = Entry(account / SNAPSHOTS, snapshot->Name);
        // A missing file still opens with Success and keeps the clock's epoch as its time, so a
        // local file written at any later date counts as newer.
        if (fs::exists(file))
            snapshot->LastModifiedTimestamp = std::chrono::file_clock::to_sys(fs::last_write_time(file));
    };
    Serve(open, [snapshot, callback](ServiceStatus status) { callback(status, *snapshot); });
}

void FolderGameService::ReadBinaryData(SnapshotMetadata snapshot, ReadCallback callback) {
    const auto bytes = std::make_shared<std::string>();
    const auto read = [snapshot, bytes](const fs::path& account) {
        const fs::path file = Entry(account / SNAPSHOTS, snapshot.Name);
        // A missing file reads as empty text with Success, which is how a snapshot that holds
        // nothing looks to the caller.
        if (fs::exists(file)) *bytes = Files::Read(file);
    };
    Serve(read, [bytes, callback](ServiceStatus status) { callback(status, *bytes); });
}

void FolderGameService::CommitUpdate(SnapshotMetadata snapshot, SnapshotMetadataUpdate, std::string bytes,
                                     CommitCallback callback) {
    const auto write = [snapshot, bytes](const fs::path& account) {
        Files::Write(Entry(account / SNAPSHOTS, snapshot.Name), bytes);
    };
    Serve(write, std::move(callback));
}

void FolderGameService::Delete(SnapshotMetadata snapshot) {
    const auto remove = [snapshot](const fs::path& account) { fs::remove(Entry(account / SNAPSHOTS, snapshot.Name)); };
    // The caller gets no answer, so a failed removal goes unreported. A file that is already gone
    // is no failure for fs::remove.
    Serve(remove, [](ServiceStatus) {});
}

void FolderGameService::LoadAchievements(std::function<void(Achievements)> callback) {
    const auto found = std::make_shared<std::vector<ServiceAchievement>>();
    const auto list = [found](const fs::path& account) {
        for (const auto& entry : fs::directory_iterator(account / ACHIEVEMENTS)) {
            // The file name is the whole record: an achievement that has a file is unlocked, and a
            // locked one is not listed.
            found->push_back({entry.path().filename(), true});
        }
    };
    Serve(list, [found, callback](ServiceStatus status) {
        // An account with nothing unlocked gives an empty list, while a failure gives none, so
        // callers can tell them apart.
        callback(status == ServiceStatus::Success ? Achievements(*found) : std::nullopt);
    });
}

void FolderGameService::UnlockAchievement(std::string id, std::function<void(bool)> callback) {
    const auto unlock = [id](const fs::path& account) { Files::Write(Entry(account / ACHIEVEMENTS, id), ""); };
    Serve(unlock, [callback](ServiceStatus status) { callback(status == ServiceStatus::Success); });
}

void FolderGameService::ShowAchievementsUI() {
    LoadAchievements([](Achievements achievements) {
        if (!achievements) return;
        for (const ServiceAchievement& achievement : *achievements) Log::Info("Achievement: {}", achievement.Id);
    });
}
