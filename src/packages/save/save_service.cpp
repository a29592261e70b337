#include "packages/save/save_service.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace Brassweir::SaveSystem::Runtime {

std::string SaveService::ToText(const nlohmann::ordered_json& json) {
    // One ill-formed character must not cost the whole save.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string SaveService::Listed(const std::vector<std::string>& parts) {
    return fmt::format("{}", fmt::join(parts, "; "));
}

namespace {

/// The place of a part that a salvaging load left out, from its note: "at /MaxCase: expected a whole number".
std::optional<std::string> PlaceOf(std::string_view note) {
    if (!note.starts_with("at /")) return std::nullopt;
    note.remove_prefix(3);
    const std::size_t end = note.find(": ");
    if (end == note.npos) return std::nullopt;
    return std::string(note.substr(0, end));
}

/// The member at `place` ("/SecretFilesProgress/UnlockedKeys") of objects within objects; none where a step of
/// the way is no object's member, such as an entry of a list.
nlohmann::ordered_json* MemberAt(nlohmann::ordered_json& json, const std::string& place) {
    nlohmann::ordered_json* node = &json;
    for (std::size_t start = 1; start <= place.size();) {
        const std::size_t end = std::min(place.find('/', start), place.size());
        if (!node->is_object()) return nullptr;
        const auto member = node->find(place.substr(start, end - start));
        if (member == node->end()) return nullptr;
        node = &*member;
        start = end + 1;
    }
    return node;
}

} // namespace

std::string SaveService::TakeMembers(const std::string& fileName, const std::string& preferred,
                                     const std::vector<std::string>& dropped, const std::string& other,
                                     const std::vector<std::string>& otherDropped, std::vector<std::string>* taken) {
    nlohmann::ordered_json record = Data::ParseSalvaging(preferred, fileName).Json();
    nlohmann::ordered_json otherRecord = Data::ParseSalvaging(other, fileName).Json();
    const auto otherGives = [&](const std::string& place) {
        return std::ranges::none_of(otherDropped, [&](const std::string& note) {
            const std::optional<std::string> left = PlaceOf(note);
            return left && (place == *left || place.starts_with(*left + "/"));
        });
    };
    for (const std::string& note : dropped) {
        const std::optional<std::string> place = PlaceOf(note);
        if (!place || !otherGives(*place)) continue;
        nlohmann::ordered_json* member = MemberAt(record, *place);
        const nlohmann::ordered_json* given = MemberAt(otherRecord, *place);
        if (!member || !given) continue;
        *member = *given;
        taken->push_back(*place);
    }
    return ToText(record);
}

Task<> SaveService::SaveTextAsync(std::string fileName, std::string text) {
    const Task<> save = _saveStrategy->SaveAsync(std::move(fileName), std::move(text));
    co_await save;
    OnSave(*this);
}

} // namespace Brassweir::SaveSystem::Runtime
