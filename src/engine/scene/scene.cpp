/*
 * Owns the scene objects and drives their components through loading, the frame hooks and
 * destruction. Awake components stand in one list sorted by execution order, which the Run and
 * Notify functions walk by way of ForEachLive. Load only notes a name, and Destroy-style requests
 * only mark objects as doomed; LoadRequestedScene and DestroyDoomed carry these out. Hooks may
 * therefore ask for either while a walk is under way.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/scene/scene_template.h"

namespace {

std::vector<std::unique_ptr<SceneObject>> objects;
// Not owning: the objects hold the components. Entries must leave before their object is freed.
std::vector<Component*> awakeComponents;
// Grows with each Enlist and each round of destruction, so an unchanged number means an unchanged
// list.
std::size_t revision = 0;
std::string sceneName;
std::optional<std::string> requestedScene;

Asset<SceneTemplate> TemplateOf(const std::string& scene) {
    return Assets::Load<SceneTemplate>("scenes/" + scene + ".json");
}

} // namespace

void Scene::Load(std::string name) {
    // A second request before the first is carried out replaces it.
    requestedScene = std::move(name);
}

void Scene::Add(const std::string& name) {
    if (const auto sceneTemplate = TemplateOf(name)) sceneTemplate->Instantiate();
}

const std::string& Scene::Name() {
    return sceneName;
}

Ref<SceneObject> Scene::Create(std::string name, SceneObject* parent) {
    SceneObject* object = objects.emplace_back(new SceneObject).get();
    object->Name = std::move(name);
    object->SetParent(parent);
    return object;
}

Ref<SceneObject> Scene::Find(std::string_view name) {
    return Root().Find(name);
}

Ref<SceneObject> Scene::FindWithTag(std::string_view tag) {
    const auto match = std::ranges::find_if(
        objects, [tag](const auto& object) { return object->Tag == tag && object->IsActiveInHierarchy(); });
    return match == objects.end() ? nullptr : match->get();
}

SceneObject& Scene::Root() {
    // Kept out of `objects`, so that neither the search by tag nor destruction comes upon it.
    static SceneObject root;
    return root;
}

void Scene::LoadRequestedScene() {
    if (!requestedScene) return;
    // Cleared before loading, so that a scene that fails is not tried again on the next call.
    const std::string name = *std::exchange(requestedScene, std::nullopt);

    // Built aside and asleep, so that a bad file costs nothing.
    const std::vector<SceneObject*> previous = Root().children;
    const auto sceneTemplate = TemplateOf(name);
    const Ref<SceneObject> scene = sceneTemplate ? sceneTemplate->InstantiateAsleep() : nullptr;
    if (!scene) return;

    for (SceneObject* object : previous) object->doomed |= !object->kept;
    // The old objects go before the new ones wake. Otherwise an old Singleton would still hold its
    // instance, and the new one would have itself destroyed.
    DestroyDoomed();
    sceneName = name;
    scene->SetActive(true);
}

template <class Hook>
void Scene::ForEachLive(Hook hook) {
    // A copy, since hooks add components. None is freed before the end of the frame.
    for (Component* component : std::vector(awakeComponents)) {
        // Asked at the moment of the call, so a component that an earlier hook switched off is
        // skipped.
        if (component->live) Guarded([&] { hook(*component); });
    }
}

void Scene::RunStart() {
    const auto isDue = [](const Component* component) { return component->live && !component->started; };
    // A Start may bring further components to life; they get theirs in another pass, before this
    // returns.
    while (std::ranges::any_of(awakeComponents, isDue)) {
        ForEachLive([](Component& component) {
            // Marked before the call, so that a Start that brings about another pass is not run
            // twice.
            if (!std::exchange(component.started, true)) component.Start();
        });
    }
}

void Scene::RunUpdate() {
    ForEachLive([](Component& component) {
        // A component enabled during this walk waits until RunStart has given it its Start.
        if (component.started) component.Update();
    });
}

void Scene::RunLateUpdate() {
    ForEachLive([](Component& component) {
        if (component.started) component.LateUpdate();
    });
}

void Scene::DestroyDoomed() {
    // In rounds, because the last hooks may destroy further objects.
    while (std::ranges::any_of(objects, &SceneObject::doomed)) {
        std::vector<SceneObject*> dying;
        for (const auto& object : objects) {
            const SceneObject* cause = object.get();
            while (cause && !cause->doomed) cause = cause->parent;
            if (cause) dying.push_back(object.get());
        }

        std::vector<Component*> dyingComponents;
        for (SceneObject* object : dying) {
            // Switching off comes first for the whole group, so OnDisable runs ahead of OnDestroy,
            // while the components are still in memory.
            object->SetActive(false);
            for (const auto& component : object->components) dyingComponents.push_back(component.get());
        }
        for (Component* component : dyingComponents) {
            if (component->awake) Guarded([component] { component->OnDestroy(); });
        }

        for (Component* component : dyingComponents) {
            // Only after the last OnDestroy, so that those hooks can still reach one another. The
            // flag also marks the entries to erase below.
            component->awake = false;
            component->Expire();
        }
        std::erase_if(awakeComponents, [](const Component* component) { return !component->awake; });
        ++revision;
        Scheduler::Sweep(); // while the owners of the routines that end here are still in memory

        for (SceneObject* object : dying) {
            object->Expire();
            if (object->parent) std::erase(object->parent->children, object);
            // Children still attached, such as those a last hook added, are cut loose and doomed.
            // The next round takes them, and they keep no pointer to a freed parent.
            for (SceneObject* child : std::exchange(object->children, {})) {
                child->parent = nullptr;
                child->doomed = true;
            }
        }
        // A Ref to an expired object is empty, which singles out this round's dead. Freeing them
        // frees their components as well.
        std::erase_if(objects, [](const auto& object) { return !Ref<SceneObject>(object.get()); });
    }
}

void Scene::NotifyPause(bool paused) {
    ForEachLive([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::NotifyFocus(bool focused) {
    ForEachLive([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Scene::NotifyQuit() {
    ForEachLive([](Component& component) { component.OnApplicationQuit(); });
}

void Scene::Reset() {
    // Spares no kept object, and goes on while last hooks create new ones.
    while (!objects.empty()) {
        for (const auto& object : objects) object->doomed = true;
        DestroyDoomed();
    }
    sceneName.clear();
    // Cleared at the end, because a last hook may have asked for a scene.
    requestedScene.reset();
}

const std::vector<Component*>& Scene::AwakeComponents() {
    return awakeComponents;
}

std::size_t Scene::Revision() {
    return revision;
}

void Scene::Enlist(Component& component) {
    ++revision;
    const auto order = [](const Component* other) { return other->ExecutionOrder(); };
    // Goes in after its equals: a new 0 among -10, 0, 0, 5 lands just before the 5. Components of
    // equal order thus run in the order they woke.
    awakeComponents.insert(std::ranges::upper_bound(awakeComponents, order(&component), {}, order), &component);
}
