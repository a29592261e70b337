#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"

class Component;

/// A named place in the scene's tree, with a transform and components. The world's y axis points up.
class SceneObject final : public Tracked {
public:
    ~SceneObject() override;

    std::string Name;
    std::string Tag;
    std::string Layer;

    Vec3 LocalPosition{0, 0, 0};
    /// Degrees about each axis. A turn about y narrows the picture and, past 90, mirrors it.
    Vec3 LocalRotation{0, 0, 0};
    Vec3 LocalScale{1, 1, 1};

    /// In the world.
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Affine LocalToParent() const;
    Affine LocalToWorld() const;

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool value);

    /// None for an object at the top of the scene.
    Ref<SceneObject> Parent() const;
    /// Keeps the local transform.
    void SetParent(SceneObject* newParent);
    const std::vector<SceneObject*>& Children() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// The first object of that name below this one, nearest first.
    Ref<SceneObject> Find(std::string_view name) const;

    /// T may be a base class or an interface.
    template <class T>
    T* FindComponent() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> Get() const {
        return FindComponent<T>();
    }
    /// On this object and below it, inactive ones included, in tree order.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> matches;
        for (Component* component : ComponentsInChildren()) {
            if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }
    template <class T>
    Ref<T> GetInChildren() const {
        const auto matches = GetAllInChildren<T>();
        return matches.empty() ? nullptr : matches.front();
    }
    /// On this object or the nearest one above it.
    template <class T>
    Ref<T> GetInParent() const {
        const Ref<T> match = Get<T>();
        return match || !parent ? match : parent->GetInParent<T>();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// On an active object the component has its Awake before this returns.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        return static_cast<T*>(&Add(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Add(std::unique_ptr<Component> component);

    /// At the end of the frame, with all below it.
    void Destroy();
    /// Moves it to the top of the scene, where loading another scene leaves it alone.
    void KeepAcrossScenes();

private:
    friend class Scene;
    SceneObject();

    std::vector<Component*> ComponentsInChildren() const;
    void CollectComponents(std::vector<Component*>& found) const;
    void RefreshComponents() const;

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    bool doomed = false;
    bool kept = false;
};
