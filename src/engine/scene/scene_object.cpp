/*
 * Keeps the tree of objects and works out where each one stands and whether it is active. World
 * values aren't stored: Position, LocalToWorld and IsActiveInHierarchy climb the parents on each
 * call, so a change to a parent counts at once for all below it. SetActive and SetParent can
 * switch a whole subtree on or off, so they end by refreshing its components.
 */
#include "engine/scene/scene_object.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

Vec3 SceneObject::Position() const {
    if (!parent) return LocalPosition;
    return {parent->LocalToWorld() * Vec2(LocalPosition), parent->Position().z + LocalPosition.z};
}

void SceneObject::SetPosition(Vec3 position) {
    // A parent squashed flat, say by a scale of 0, has no inverse, and then the object stays where
    // it is.
    if (const auto toLocal = parent->LocalToWorld().Inverse()) {
        LocalPosition = {*toLocal * Vec2(position), position.z - parent->Position().z};
    }
}

Affine SceneObject::LocalToParent() const {
    Affine local = Affine::Scaling(LocalScale);
    if (LocalRotation.z != 0) local = Affine::Rotation(LocalRotation.z) * local;
    if (LocalRotation.x != 0 || LocalRotation.y != 0) {
        // A turn about y shrinks x by its cosine: 60 degrees halve the width, 180 give -1 and
        // mirror it.
        local = Affine::Scaling(glm::cos(glm::radians(Vec2(LocalRotation.y, LocalRotation.x)))) * local;
    }
    local.Origin = LocalPosition;
    return local;
}

Affine SceneObject::LocalToWorld() const {
    return parent ? parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

bool SceneObject::IsActiveInHierarchy() const {
    return active && (!parent || parent->IsActiveInHierarchy());
}

void SceneObject::SetActive(bool value) {
    if (active == value) return;
    active = value;
    RefreshComponents();
}

Ref<SceneObject> SceneObject::Parent() const {
    return parent == &Scene::Root() ? nullptr : parent;
}

void SceneObject::SetParent(SceneObject* newParent) {
    if (parent) std::erase(parent->children, this);
    parent = newParent ? newParent : &Scene::Root();
    parent->children.push_back(this);
    RefreshComponents();
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The index counts places once this object is out: in A, B, C, moving A to 1 gives B, A, C.
    // The clamp turns SetAsLastSibling's index, now one too large, into the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(parent->children.size()));
}

Ref<SceneObject> SceneObject::Find(std::string_view name) const {
    std::vector<SceneObject*> queue = children;
    // The queue grows while it is walked, so it goes by index: an iterator might not survive the
    // insert.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const SceneObject& candidate = *queue[i];
        if (candidate.Name == name) return queue[i];
        queue.insert(queue.end(), candidate.children.begin(), candidate.children.end());
    }
    return nullptr;
}

Component& SceneObject::Add(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // The owner must be set first, as Refresh may run the component's Awake.
    added.object = this;
    added.Refresh();
    return added;
}

void SceneObject::Destroy() {
    doomed = true;
}

void SceneObject::KeepAcrossScenes() {
    kept = true;
    if (Parent()) SetParent(nullptr);
}

std::vector<Component*> SceneObject::ComponentsInChildren() const {
    std::vector<Component*> found;
    CollectComponents(found);
    return found;
}

void SceneObject::CollectComponents(std::vector<Component*>& found) const {
    for (const auto& component : components) found.push_back(component.get());
    for (const SceneObject* child : children) child->CollectComponents(found);
}

void SceneObject::RefreshComponents() const {
    std::vector<Component*> affected = ComponentsInChildren();
    // Stable, so components of equal execution order keep their order in the tree.
    std::ranges::stable_sort(affected, {}, [](const Component* component) { return component->ExecutionOrder(); });
    for (Component* component : affected) component->Refresh();
}
