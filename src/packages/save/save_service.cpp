#include "packages/save/save_service.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Brassweir::SaveSystem::Runtime {

std::string SaveService::ToText(const nlohmann::ordered_json& json) {
    // One ill-formed character must not cost the whole save.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string SaveService::Listed(const std::vector<std::string>& parts) {
    return fmt::format("{}", fmt::join(parts, "; "));
}

Task<> SaveService::SaveTextAsync(std::string fileName, std::string text) {
    const Task<> save = _saveStrategy->SaveAsync(std::move(fileName), std::move(text));
    co_await save;
    OnSave(*this);
}

} // namespace Brassweir::SaveSystem::Runtime
