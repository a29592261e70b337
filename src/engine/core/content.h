#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.h"

/// The authored files, named by their path below content/.
class Content {
public:
    static std::filesystem::path Root();
    /// For tests: files under `folder` are found before the shipped ones. An empty path ends that.
    static void SetOverlay(std::filesystem::path folder);

    static std::filesystem::path Path(std::string_view name);
    static bool Exists(std::string_view name);
    /// The names of the folder's own files with that extension (".json"), sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    /// Both throw DataError, and may be called from any thread.
    static std::string ReadText(std::string_view name);
    static Data ReadData(std::string_view name);
};
