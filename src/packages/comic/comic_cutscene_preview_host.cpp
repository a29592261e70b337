/*
 * Runs one delayed action at a time as a coroutine on a scene object that is created on demand and
 * kept across scenes. Scheduling stops the earlier routines first, so a replaced action does not
 * run later.
 */
#include "packages/comic/comic_cutscene_preview_host.h"

#include "engine/scene/scene.h"

Ref<ComicCutscenePreviewHost> ComicCutscenePreviewHost::Ensure() {
    if (Instance()) return Instance();
    const Ref<SceneObject> object = Scene::Create("ComicCutscenePreviewHost");
    object->KeepAcrossScenes();
    return object->Add<ComicCutscenePreviewHost>();
}

void ComicCutscenePreviewHost::DestroyHost() {
    if (Instance()) Instance()->Object().Destroy();
}

void ComicCutscenePreviewHost::ScheduleDelay(float seconds, std::function<void()> action) {
    CancelScheduled();
    Delay(seconds, std::move(action));
}

void ComicCutscenePreviewHost::CancelPending() {
    if (Instance()) Instance()->CancelScheduled();
}

Task<> ComicCutscenePreviewHost::Delay(float seconds, std::function<void()> action) {
    // Zero or less skips the wait altogether.
    if (seconds > 0) co_await RealSeconds(seconds);
    if (action) action();
}
