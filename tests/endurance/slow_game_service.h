#pragma once

#include "game/platform/folder_game_service.h"

/// The folder service, which answers each saved-game call only after Delay seconds of the real clock.
class SlowGameService : public FolderGameService {
public:
    static inline float Delay = 0;

    void OpenWithAutomaticConflictResolution(std::string name, DataSource source, ConflictResolution resolution,
                                             OpenCallback callback) override;
    void ReadBinaryData(SnapshotMetadata snapshot, ReadCallback callback) override;
    void CommitUpdate(SnapshotMetadata snapshot, SnapshotMetadataUpdate update, std::string bytes,
                      CommitCallback callback) override;

private:
    Task<> Later(std::function<void()> call);
};
