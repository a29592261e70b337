#pragma once

#include <any>
#include <functional>
#include <type_traits>

#include "engine/core/assets.h"
#include "engine/core/event.h"
#include "engine/scene/component_registry.h"

/// An authored tree of objects and components:
///
///     {"name": "Drummer", "template": "templates/character.json", "position": [2, -1],
///      "components": {"Character": {"characterData": "characters.json#drummer"}},
///      "children": [{"name": "Indicator", "position": [0, 2.4]}]}
///
/// An object may also have "rotation", "scale", "active", "tag" and "layer"; a component "enabled". With
/// "template" the object starts as that template, and its components, and children of the same name,
/// override field by field. Several components of one type are told apart as "Type:Label".
///
/// A template may declare "parameters" with their defaults, and write "$name" for any value. Whoever uses it
/// gives them in "with": {"template": "templates/prop.json", "with": {"sprite": "props/piano"}}.
class SceneTemplate {
public:
    void Read(const Data& data) { source = data; }
    const Data& Source() const { return source; }

    /// Every component has had its Awake when this returns. Bad data is logged and yields none.
    Ref<SceneObject> Instantiate(SceneObject* parent = nullptr) const;
    /// The same, but inactive: nothing awakes until SetActive(true).
    Ref<SceneObject> InstantiateAsleep(SceneObject* parent = nullptr) const;

private:
    Data source;
};

/// Resolves the references in the fields of the component that is being read.
class SceneReferences {
public:
    using Filter = std::function<bool(const Component&)>;

    /// "." is the component's own object. "Name" is the nearest object of that name: the own object or
    /// one below it, else below its parent, and so on outwards. "Name/Child" goes on down from there.
    static Ref<SceneObject> FindObject(const Data& field);
    /// The same, for the object's first component that fits, or the one with the label in "Name:Label".
    static Component& FindComponent(const Data& field, const Filter& fits);

    struct Listener {
        Component& Target;
        const std::any& Call;
    };
    /// "Type.Method" on the nearest such component, or "Type.Method@Name" on that object's.
    static Listener FindListener(const Data& field);
};

template <class T>
void FromData(const Data& data, Ref<T>& reference) {
    if (!data.Exists()) {
        reference = nullptr;
    } else if constexpr (std::is_same_v<T, SceneObject>) {
        reference = SceneReferences::FindObject(data);
    } else {
        const auto fits = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
        reference = dynamic_cast<T*>(&SceneReferences::FindComponent(data, fits));
    }
}

/// An event's authored listeners: ["Detective.OnPathStarted", "LoadScene.Load@Loader"].
template <class... Args>
void FromData(const Data& data, Event<Args...>& event) {
    event.Clear();
    for (const Data& item : data.Items()) {
        const SceneReferences::Listener listener = SceneReferences::FindListener(item);
        Component* target = &listener.Target;
        if (auto* call = std::any_cast<std::function<void(Component&, std::decay_t<Args>...)>>(&listener.Call)) {
            event.Add(target, [target, call](Args... args) { (*call)(*target, args...); });
        } else if (auto* plain = std::any_cast<std::function<void(Component&)>>(&listener.Call)) {
            event.Add(target, [target, plain] { (*plain)(*target); });
        } else {
            item.Fail("the method does not take this event's arguments");
        }
    }
}
