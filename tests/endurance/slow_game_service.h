#pragma once

#include <filesystem>

#include "game/platform/folder_game_service.h"

/// The folder service, which answers each saved-game call only after Delay seconds of the real clock.
class SlowGameService : public FolderGameService {
public:
    static inline float Delay = 0;
    /// Spends the Delay inside the service's work instead, as a service whose calls block does: every call
    /// holds up the thread that serves them.
    static inline bool Blocks = false;

    void OpenWithAutomaticConflictResolution(std::string name, DataSource source, ConflictResolution resolution,
                                             OpenCallback callback) override;
    void ReadBinaryData(SnapshotMetadata snapshot, ReadCallback callback) override;
    void CommitUpdate(SnapshotMetadata snapshot, SnapshotMetadataUpdate update, std::string bytes,
                      CommitCallback callback) override;

protected:
    Task<> Serve(Job job, std::function<void(ServiceStatus)> answer) override;

private:
    Task<> Later(std::function<void()> call);
};

/// While it lives, the game starts as on Android, signed in to a SlowGameService whose accounts lie in the folder
/// game_service of its data folder, and the service answers at once until told otherwise.
class OnSlowService {
public:
    /// `folder` holds the content that makes it so.
    explicit OnSlowService(const std::filesystem::path& folder);
    OnSlowService(const OnSlowService&) = delete;
    ~OnSlowService();
};
