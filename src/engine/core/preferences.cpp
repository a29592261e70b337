/*
 * Keeps no copy in memory: each call reads the whole JSON file into a map, and a change writes the
 * whole map back. Two programs changing preferences at once can therefore lose one of the changes,
 * though Files::Write keeps the file whole.
 */
#include "engine/core/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/data.h"
#include "engine/core/files.h"

namespace {

using Entries = std::map<std::string, std::string>;

std::filesystem::path File() {
    return Application::Host().PersistentDataPath() / "preferences.json";
}

Entries ReadEntries() {
    // Before the first Set there is no file, which counts as no entries rather than a failure.
    return std::filesystem::exists(File()) ? Data::Parse(Files::Read(File()), File()).As<Entries>() : Entries();
}

void WriteEntries(const Entries& entries) {
    Files::Write(File(), nlohmann::ordered_json(entries).dump());
}

} // namespace

std::optional<std::string> Preferences::Get(const std::string& key) {
    const Entries entries = ReadEntries();
    const auto entry = entries.find(key);
    return entry == entries.end() ? std::nullopt : std::optional(entry->second);
}

void Preferences::Set(const std::string& key, const std::string& value) {
    Entries entries = ReadEntries();
    entries[key] = value;
    WriteEntries(entries);
}

void Preferences::Remove(const std::string& key) {
    Entries entries = ReadEntries();
    // Removing an unknown key leaves the file untouched.
    if (entries.erase(key) > 0) WriteEntries(entries);
}
