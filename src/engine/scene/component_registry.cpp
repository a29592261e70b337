/*
 * Looks up component factories and event methods by name, giving null for an unknown one.
 */
#include "engine/scene/component_registry.h"

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view type) {
    const auto factory = Factories().find(type);
    return factory == Factories().end() ? nullptr : factory->second();
}

const ComponentRegistry::Method* ComponentRegistry::FindMethod(std::string_view name) {
    const auto method = Methods().find(name);
    return method == Methods().end() ? nullptr : &method->second;
}

// Registration runs while statics are initialised, in no fixed order between source files. A map
// made on first use is there for whichever comes first.
std::map<std::string, std::function<std::unique_ptr<Component>()>, std::less<>>& ComponentRegistry::Factories() {
    static std::map<std::string, std::function<std::unique_ptr<Component>()>, std::less<>> factories;
    return factories;
}

std::map<std::string, ComponentRegistry::Method, std::less<>>& ComponentRegistry::Methods() {
    static std::map<std::string, Method, std::less<>> methods;
    return methods;
}
