#pragma once

#include <optional>
#include <string>

/// Texts stored by key, in preferences.json in the persistent data folder. Every change is written at once;
/// a failure throws.
class Preferences {
public:
    static std::optional<std::string> Get(const std::string& key);
    static void Set(const std::string& key, const std::string& value);
    static void Remove(const std::string& key);
};
