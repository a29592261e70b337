#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

/// Makes components, and finds their methods, by the names that scene templates use.
class ComponentRegistry {
public:
    /// A method that templates can wire to an event.
    struct Method {
        std::function<bool(const Component&)> IsOf;
        /// A std::function<void(Component&, Args...)>.
        std::any Call;
    };

    /// None for an unknown type.
    static std::unique_ptr<Component> Create(std::string_view type);
    /// By "Type.Method"; none when unknown.
    static const Method* FindMethod(std::string_view name);

    template <class T>
    static bool Register(std::string type) {
        return Factories().emplace(std::move(type), [] { return std::make_unique<T>(); }).second;
    }

    template <class T, class Result, class Class, class... Args>
    static bool RegisterMethod(std::string name, Result (Class::*method)(Args...)) {
        Method entry;
        entry.IsOf = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
        entry.Call = std::function<void(Component&, std::decay_t<Args>...)>(
            [method](Component& component, std::decay_t<Args>... args) {
                (static_cast<T&>(component).*method)(args...);
            });
        return Methods().emplace(std::move(name), std::move(entry)).second;
    }

private:
    static std::map<std::string, std::function<std::unique_ptr<Component>()>, std::less<>>& Factories();
    static std::map<std::string, Method, std::less<>>& Methods();
};

/// In a component's source file: lets templates use the type.
#define REGISTER_COMPONENT(Type) \
    [[maybe_unused]] static const bool Type##Registered = ComponentRegistry::Register<Type>(#Type)

/// Lets templates wire an event to a public method, as "Type.Name".
#define REGISTER_METHOD(Type, Name)                             \
    [[maybe_unused]] static const bool Type##Name##Registered = \
        ComponentRegistry::RegisterMethod<Type>(#Type "." #Name, &Type::Name)
