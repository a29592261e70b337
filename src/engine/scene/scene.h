#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

/// All scene objects, and the running of their components' hooks.
class Scene {
public:
    /// Replaces the scene with content/scenes/NAME.json as the next frame begins. If that file is
    /// bad, the error is logged and the present scene stays.
    static void Load(std::string name);
    /// Adds the objects of that scene to the present one, at once.
    static void Add(const std::string& name);
    static const std::string& Name();

    static Ref<SceneObject> Create(std::string name, SceneObject* parent = nullptr);

    static Ref<SceneObject> Find(std::string_view name);
    /// The first active object with that tag.
    static Ref<SceneObject> FindWithTag(std::string_view tag);

    /// The components that have had their Awake, in execution order.
    template <class T>
    static std::vector<Ref<T>> FindAll() {
        return {Matches<T>().begin(), Matches<T>().end()};
    }
    template <class T>
    static Ref<T> FindFirst() {
        return Matches<T>().empty() ? nullptr : Matches<T>().front();
    }

    /// The invisible object above all others.
    static SceneObject& Root();

    // The scene's steps of a frame, and the application's notifications: for the engine to call.
    static void LoadRequestedScene();
    static void RunStart();
    static void RunUpdate();
    static void RunLateUpdate();
    static void DestroyDoomed();
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();
    /// Destroys everything, the kept objects too.
    static void Reset();

private:
    friend class Component;

    /// Searched for again only when components have come or gone: some kinds are asked for in every frame.
    template <class T>
    static const std::vector<T*>& Matches() {
        static std::vector<T*> matches;
        static std::size_t searchedAt = 0;
        if (std::exchange(searchedAt, Revision()) == Revision()) return matches;
        matches.clear();
        for (Component* component : AwakeComponents()) {
            if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }

    static const std::vector<Component*>& AwakeComponents();
    /// Changes whenever they do.
    static std::size_t Revision();
    static void Enlist(Component& component);
    template <class Hook>
    static void ForEachLive(Hook hook);
};
