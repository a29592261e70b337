#pragma once

#include <filesystem>

#include "engine/core/background.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "game/platform/game_service.h"

/// A game service whose accounts lie in a folder: FOLDER/PLAYER/snapshots/NAME and FOLDER/PLAYER/achievements/ID.
/// Copies of the game that name the same folder and player share one account.
class FolderGameService : public Component, public IGameService, public ISavedGameClient {
public:
    /// Absolute, or below the persistent data folder.
    std::string folder;
    /// Without one, signing in fails.
    std::string playerId;

    void Read(const Data& data) override;

    void Activate() override;
    void Authenticate(std::function<void(ServiceStatus)> callback) override;
    bool IsAuthenticated() const override { return signedIn; }
    std::string UserId() const override { return playerId; }
    ISavedGameClient& SavedGames() override { return *this; }

    void OpenWithAutomaticConflictResolution(std::string name, DataSource source, ConflictResolution resolution,
                                             OpenCallback callback) override;
    void ReadBinaryData(SnapshotMetadata snapshot, ReadCallback callback) override;
    void CommitUpdate(SnapshotMetadata snapshot, SnapshotMetadataUpdate update, std::string bytes,
                      CommitCallback callback) override;
    void Delete(SnapshotMetadata snapshot) override;

    void LoadAchievements(std::function<void(Achievements)> callback) override;
    void UnlockAchievement(std::string id, std::function<void(bool)> callback) override;
    /// A folder has no screen of its own: this lists the unlocked achievements in the log.
    void ShowAchievementsUI() override;

protected:
    using Job = std::function<void(const std::filesystem::path& account)>;

    /// Runs `job` in the background, then tells `answer` how that went.
    virtual Task<> Serve(Job job, std::function<void(ServiceStatus)> answer);

private:
    Task<> SignIn(std::function<void(ServiceStatus)> answer);

    std::filesystem::path root;
    bool signedIn = false;
    // Not the file worker: however long the service takes, the game's own files are written at once.
    Worker worker{Worker::AtEnd::Drop};
};
