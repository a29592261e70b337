#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Playtest {

/// Why a script cannot go on. Whoever runs the line adds where.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Failure(fmt::vformat(format, fmt::make_format_args(args...)));
}

/// One command of a script, with its arguments.
struct Line {
    std::filesystem::path File;
    /// "menus.playtest:12", after the places of the lines that included it.
    std::string Place;
    std::vector<std::string> Words;
};

/// The file's commands, with those of the files it includes. Throws Failure.
std::vector<Line> ReadScript(const std::filesystem::path& file);

} // namespace Playtest
