/*
 * Loads a configured scene on request. Load is registered by name as well, so that an event in
 * scene data can call it.
 */
#include "game/devtools/load_scene.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"

REGISTER_COMPONENT(LoadScene);
REGISTER_METHOD(LoadScene, Load);

void LoadScene::Read(const Data& data) {
    data.Read("sceneName", sceneName);
    data.Read("loadSceneMode", loadSceneMode);
}

void LoadScene::Load() {
    loadSceneMode == LoadSceneMode::Single ? Scene::Load(sceneName) : Scene::Add(sceneName);
}
