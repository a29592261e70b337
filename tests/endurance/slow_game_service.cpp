/*
 * Delays the folder service in one of two places, so that a call is never delayed twice. Without
 * Blocks, Later waits as a coroutine before it makes the base call, and the calling thread stays
 * free. With Blocks, Later goes straight on, and Serve puts the sleep inside the job. Delay and
 * Blocks are static and shared by all instances, so OnSlowService resets them when it ends.
 */
#include "endurance/slow_game_service.h"

#include <thread>

#include "engine/core/content.h"
#include "engine/core/files.h"
#include "engine/scene/component_registry.h"

REGISTER_COMPONENT(SlowGameService);

void SlowGameService::OpenWithAutomaticConflictResolution(std::string name, DataSource source,
                                                          ConflictResolution resolution, OpenCallback callback) {
    // The arguments are captured by copy, because the base call may run long after this method has
    // returned.
    Later([=, this] { FolderGameService::OpenWithAutomaticConflictResolution(name, source, resolution, callback); });
}

void SlowGameService::ReadBinaryData(SnapshotMetadata snapshot, ReadCallback callback) {
    Later([=, this] { FolderGameService::ReadBinaryData(snapshot, callback); });
}

void SlowGameService::CommitUpdate(SnapshotMetadata snapshot, SnapshotMetadataUpdate update, std::string bytes,
                                   CommitCallback callback) {
    Later([=, this] { FolderGameService::CommitUpdate(snapshot, update, bytes, callback); });
}

Task<> SlowGameService::Serve(Job job, std::function<void(ServiceStatus)> answer) {
    if (Blocks && Delay > 0) {
        // The wrapper holds the old job by copy, so it does not call itself, and it holds the
        // delay as it was now, so a later change of the static does not reach a job already
        // queued.
        job = [job, delay = std::chrono::duration<float>(Delay)](const std::filesystem::path& account) {
            std::this_thread::sleep_for(delay);
            job(account);
        };
    }
    return FolderGameService::Serve(std::move(job), std::move(answer));
}

Task<> SlowGameService::Later(std::function<void()> call) {
    if (Delay > 0 && !Blocks) co_await RealSeconds(Delay);
    call();
}

OnSlowService::OnSlowService(const std::filesystem::path& folder) {
    Files::Write(folder / "content/scenes/startup/android.json", R"({"name": "Platform", "components": {
        "SlowGameService": {"folder": "game_service", "playerId": "local_player"},
        "AndroidPlatformManager": {"achievementsTable": "achievements.json"}}})");
    Content::SetOverlay(folder / "content");
}

OnSlowService::~OnSlowService() {
    Content::SetOverlay({});
    SlowGameService::Delay = 0;
    SlowGameService::Blocks = false;
}
