/*
 * Finds and reads the game's content files by name. Path picks the overlay's file if there is one,
 * else the one under Root, and the checks, listings and reads go through it. A file that cannot be
 * read becomes a DataError that gives its content name.
 */
#include "engine/core/content.h"

#include <fmt/core.h>

#include <set>

#include "engine/core/files.h"

namespace fs = std::filesystem;

namespace {

fs::path overlay;

fs::path FindRoot() {
    const fs::path beside = Files::ProgramFolder() / "content";
    // A program in /usr/bin falls back to /usr/share/marlowind/content.
    return fs::exists(beside) ? beside : Files::ProgramFolder().parent_path() / "share/marlowind/content";
}

} // namespace

fs::path Content::Root() {
    static const fs::path root = FindRoot();
    return root;
}

void Content::SetOverlay(fs::path folder) {
    overlay = std::move(folder);
}

fs::path Content::Path(std::string_view name) {
    // With no overlay set, overlay / name would be looked up in the working directory, hence the
    // check for empty.
    return !overlay.empty() && fs::exists(overlay / name) ? overlay / name : Root() / name;
}

bool Content::Exists(std::string_view name) {
    std::error_code ignored;
    return fs::exists(Path(name), ignored);
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) {
    // The set sorts the names, as a folder is listed in no fixed order.
    std::set<std::string> names;
    std::error_code missingFolderIsEmpty;
    for (const auto& entry : fs::directory_iterator(Path(folder), missingFolderIsEmpty)) {
        if (entry.path().extension() == extension) names.insert(fs::path(folder) / entry.path().filename());
    }
    return {names.begin(), names.end()};
}

std::string Content::ReadText(std::string_view name) {
    try {
        return Files::Read(Path(name));
    } catch (const std::system_error& failure) {
        throw DataError(fmt::format("{}: {}", name, failure.code().message()));
    }
}

Data Content::ReadData(std::string_view name) {
    return Data::Parse(ReadText(name), std::string(name));
}
