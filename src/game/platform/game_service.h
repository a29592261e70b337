#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the game asks of a platform's game service. Answers come later, on the main thread, or never.

enum class ServiceStatus { Success, NotSignedIn, StorageError };

constexpr const char* NameOf(ServiceStatus status) {
    constexpr const char* NAMES[] = {"Success", "NotSignedIn", "StorageError"};
    return NAMES[static_cast<int>(status)];
}

enum class DataSource { ReadCacheOrNetwork };
enum class ConflictResolution { UseMostRecentlySaved };

/// An open snapshot: one saved file on the player's account.
struct SnapshotMetadata {
    std::string Name;
    std::chrono::system_clock::time_point LastModifiedTimestamp;
};

/// What a commit changes besides the bytes. The game changes nothing.
struct SnapshotMetadataUpdate {};

class ISavedGameClient {
public:
    using OpenCallback = std::function<void(ServiceStatus, SnapshotMetadata)>;
    using ReadCallback = std::function<void(ServiceStatus, std::string bytes)>;
    using CommitCallback = std::function<void(ServiceStatus)>;

    virtual ~ISavedGameClient() = default;

    /// A snapshot that does not exist yet opens as an empty one.
    virtual void OpenWithAutomaticConflictResolution(std::string name, DataSource source, ConflictResolution resolution,
                                                     OpenCallback callback) = 0;
    virtual void ReadBinaryData(SnapshotMetadata snapshot, ReadCallback callback) = 0;
    virtual void CommitUpdate(SnapshotMetadata snapshot, SnapshotMetadataUpdate update, std::string bytes,
                              CommitCallback callback) = 0;
    virtual void Delete(SnapshotMetadata snapshot) = 0;
};

struct ServiceAchievement {
    std::string Id;
    bool Completed = false;
};

class IGameService {
public:
    /// None when they could not be fetched.
    using Achievements = std::optional<std::vector<ServiceAchievement>>;

    virtual ~IGameService() = default;

    /// Comes before every other call.
    virtual void Activate() = 0;
    virtual void Authenticate(std::function<void(ServiceStatus)> callback) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual std::string UserId() const = 0;

    virtual ISavedGameClient& SavedGames() = 0;

    virtual void LoadAchievements(std::function<void(Achievements)> callback) = 0;
    virtual void UnlockAchievement(std::string id, std::function<void(bool success)> callback) = 0;
    virtual void ShowAchievementsUI() = 0;
};
