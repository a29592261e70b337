/*
 * Watches for two shortcuts and for idleness, and loads a scene in answer to either. The shortcuts
 * are tested first and end the update, so they work whether or not the main menu is open.
 */
#include "game/devtools/festival_mode.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_template.h"
#include "game/saving/save_manager.h"
#include "game/views/base_view.h"

REGISTER_COMPONENT(FestivalMode);

namespace {

// Moving the pointer does not count, just a key or a pointer going down.
bool HasPlayerInteracted() {
    return Devices::WasAnyPressedThisFrame(DeviceKind::Keyboard) ||
           std::ranges::count(Devices::PointerSamples(), PointerSample::Kind::Down, &PointerSample::What) > 0;
}

void RestartFromFreshProgress() {
    SaveManager& saves = *SaveManager::Instance();
    // Progress is cleared before the reload, so that the scene starts without it.
    saves.ClearSaveState();
    saves.ClearUserState();
    saves.ClearFlagState();
    Scene::Load(Scene::Name());
}

} // namespace

void FestivalMode::Read(const Data& data) {
    data.Read("videoSceneName", videoSceneName);
    data.Read("idleTimeToShowTrailer", idleTimeToShowTrailer);
    data.Read("mainMenuView", mainMenuView);
    data.Read("restartShortcut", restartShortcut);
    data.Read("videoShortcut", videoShortcut);
}

void FestivalMode::Update() {
    if (restartShortcut.WasPressed()) return RestartFromFreshProgress();
    if (videoShortcut.WasPressed()) return Scene::Load(videoSceneName);

    // A closed menu holds the time at zero, so the wait starts in full when the menu opens again.
    if ((mainMenuView && !mainMenuView->IsOpen()) || HasPlayerInteracted()) {
        timeSinceLastInteraction = 0;
        return;
    }
    timeSinceLastInteraction += Time::Delta();
    if (timeSinceLastInteraction >= idleTimeToShowTrailer) Scene::Load(videoSceneName);
}
