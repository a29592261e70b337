/*
 * Keeps the flags twice: a list, which is what gets saved, and a map for lookup. Build makes the
 * map anew from the list, and SetFlag writes to both so that they agree. Code that changes the
 * list directly must call Build before the next lookup. FlagSystem passes its calls on to one
 * shared model.
 */
#include "game/puzzle/flag_system.h"

#include <nlohmann/json.hpp>

void FlagStateModel::Build() {
    flagsDictionary.clear();
    for (const FlagKey& flag : flags) flagsDictionary[flag.Key] = flag.Value;
}

void FlagStateModel::SetFlag(std::string_view flag, bool value) {
    // The second member is true only if the key was inserted, so a known flag gets no further list
    // entry.
    const bool isNew = flagsDictionary.insert_or_assign(std::string(flag), value).second;
    if (isNew) flags.push_back({std::string(flag), value});
    // Runs through the whole list, since a loaded one may hold a key twice. If only the first
    // entry changed, the last would bring its old value back at the next Build.
    for (FlagKey& saved : flags) {
        if (saved.Key == flag) saved.Value = value;
    }
}

bool FlagStateModel::GetFlag(std::string_view flag) const {
    const auto found = flagsDictionary.find(flag);
    // A flag that was never set reads the same as one set to false.
    return found != flagsDictionary.end() && found->second;
}

void FlagStateModel::FlagKey::Read(const Data& data) {
    data.Read("Key", Key);
    data.Read("Value", Value);
}

void FlagStateModel::Read(const Data& data) {
    flags.clear();
    data.Read("flags", flags);
    Build();
}

nlohmann::ordered_json FlagStateModel::ToJson() const {
    auto saved = nlohmann::ordered_json::array();
    for (const FlagKey& flag : flags) saved.push_back({{"Key", flag.Key}, {"Value", flag.Value}});
    return {{"flags", saved}};
}

void FlagSystem::Initialize() {
    Load({});
}

void FlagSystem::Load(FlagStateModel state) {
    flagState = std::move(state);
    flagState.Build();
}

bool FlagSystem::HasFlag(std::string_view flag) {
    return flagState.GetFlag(flag);
}

void FlagSystem::SetFlag(std::string_view flag, bool value) {
    flagState.SetFlag(flag, value);
}
