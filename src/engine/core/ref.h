#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

/// Base of everything that can be pointed at by a Ref, or own a subscription, a routine or a tween.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

protected:
    /// Empties every Ref to this object, for objects that end some time before their memory is freed.
    void Expire() { *alive = false; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

/// A pointer that reads as empty once its target is gone. Going through an empty one throws, which
/// ends the running hook, handler or routine with a logged error instead of a crash.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : target(target) {
        if (target) alive = static_cast<const Tracked*>(target)->alive;
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target(other.Get()), alive(other.alive) {}

    T* Get() const { return target && *alive ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* live = Get()) return *live;
        ThrowEmptyRef(typeid(T*));
    }

    /// True when it once had a target and that target is gone.
    bool IsExpired() const { return alive && !*alive; }

    /// The same target as a U; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    // A moved-from Ref would keep its target but lose its flag, so moving copies.
    Ref(const Ref&) = default;
    Ref& operator=(const Ref&) = default;

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};
