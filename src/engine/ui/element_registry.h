#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/element.h"

/// Makes elements by the tags that documents use.
class ElementRegistry {
public:
    static bool Has(std::string_view tag) { return Factories().contains(tag); }
    /// None for an unknown tag.
    static std::unique_ptr<Element> Create(std::string_view tag) {
        const auto found = Factories().find(tag);
        return found == Factories().end() ? nullptr : found->second();
    }

    template <class T>
    static bool Register(std::string tag) {
        const Factory factory = []() -> std::unique_ptr<Element> { return std::make_unique<T>(); };
        return Factories().emplace(std::move(tag), factory).second;
    }

private:
    using Factory = std::unique_ptr<Element> (*)();

    static std::map<std::string, Factory, std::less<>>& Factories() {
        static std::map<std::string, Factory, std::less<>> factories;
        return factories;
    }
};

/// In an element's source file: lets documents use the type as a tag.
#define REGISTER_ELEMENT(Type) \
    [[maybe_unused]] static const bool Type##Registered = ElementRegistry::Register<Type>(#Type)
