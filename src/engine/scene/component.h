#pragma once

#include "engine/core/data.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"

/// One behaviour of a scene object. It owns the routines it starts and the subscriptions it makes:
/// they end when it is destroyed, with no code of its own.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *object; }

    /// Another component of the same object.
    template <class T>
    Ref<T> Get() const {
        return object->Get<T>();
    }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return live; }

    void StopAllRoutines();

    /// Takes the authored fields, before Awake. It runs once more for each template that overrides some
    /// of them, so it only reads. Every object and component that it can refer to already exists.
    virtual void Read(const Data&) {}

protected:
    /// Lower runs earlier, in Awake (among objects made together), Start, Update and LateUpdate.
    virtual int ExecutionOrder() const { return 0; }

    /// At creation, or when the object first becomes active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// On the component's first frame, before any Update of that frame.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that has had its Awake.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    /// The game waits for the tasks that are started here.
    virtual void OnApplicationQuit() {}

private:
    friend class Scene;
    friend class SceneObject;

    /// Runs the hooks that a change of `enabled` or of the object's activity calls for.
    void Refresh();

    SceneObject* object = nullptr;
    bool enabled = true;
    bool awake = false;
    bool live = false;
    bool started = false;
};

/// A component of which there is one at a time: `class GameManager : public Singleton<GameManager>`.
template <class T, class Base = Component>
class Singleton : public Base {
public:
    /// Empty before the first is created and after it is destroyed.
    static Ref<T> Instance() { return instance; }

protected:
    /// For the top of Awake. A second one has its object destroyed, gets no further hook and is told false.
    bool ClaimInstance() {
        if (!instance) instance = static_cast<T*>(this);
        if (instance == this) return true;
        this->Object().SetActive(false);
        this->Object().Destroy();
        return false;
    }

    void Awake() override {
        if (ClaimInstance()) Base::Awake();
    }

private:
    static inline Ref<T> instance;
};
