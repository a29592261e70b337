#include "packages/save/file_save_strategy.h"

#include <stdexcept>
#include <system_error>

#include "engine/core/application.h"
#include "engine/core/background.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace Brassweir::SaveSystem::Runtime::Strategies {

namespace {

/// Whether anything is there, also a link that leads nowhere.
bool IsThere(const std::filesystem::path& path) {
    return std::filesystem::exists(std::filesystem::symlink_status(path));
}

SavedText ReadIfPossible(const std::filesystem::path& file) {
    try {
        return Files::Read(file);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

bool IsRegularFile(const std::filesystem::path& path) {
    std::error_code unknown;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, unknown));
}

/// Whether `copy` keeps the text of `file` already: as a second name of the same file, or as a file of its own
/// with the same bytes. A symbolic link there may lead elsewhere tomorrow, and keeps nothing.
bool Keeps(const std::filesystem::path& copy, const std::filesystem::path& file, const std::string& bytes) {
    if (!IsRegularFile(copy)) return false;
    std::error_code unknown;
    if (IsRegularFile(file) && std::filesystem::equivalent(copy, file, unknown)) return true;
    return std::filesystem::file_size(copy, unknown) == bytes.size() && !unknown && ReadIfPossible(copy) == bytes;
}

/// Gives a regular file a second name, where the file system has such names.
bool AddName(const std::filesystem::path& file, const std::filesystem::path& name) {
    if (!IsRegularFile(file)) return false;
    std::error_code refused;
    std::filesystem::create_hard_link(file, name, refused);
    return !refused;
}

} // namespace

// The asynchronous operations queue on the file worker, each with its own copy of the strategy.
// The synchronous ones first let that queue run dry, so that nothing overtakes what was asked before it.

FileSaveStrategy::FileSaveStrategy(std::shared_ptr<const Serializer::ISaveSerializer> serializer,
                                   const std::string& basePath)
    : _basePath(Application::Host().PersistentDataPath() / basePath), _serializer(std::move(serializer)) {
    if (!_serializer) _serializer = std::make_shared<Serializer::RawSerializer>();
    // The game can still be played where it cannot save. Each write tries again. What writes that a kill cut off
    // left behind goes at the start.
    Guarded([this] {
        EnsureDirectoryExists();
        Files::RemoveLeftovers(_basePath);
    });
}

void FileSaveStrategy::Save(std::string fileName, std::string jsonData) {
    Background::Drain();
    Write(fileName, jsonData);
}

SavedText FileSaveStrategy::Load(std::string fileName) {
    Background::Drain();
    return Read(fileName);
}

Task<> FileSaveStrategy::SaveAsync(std::string fileName, std::string jsonData) {
    return Background::Run([self = *this, fileName, jsonData] { self.Write(fileName, jsonData); });
}

Task<SavedText> FileSaveStrategy::LoadAsync(std::string fileName) {
    return Background::Compute<SavedText>([self = *this, fileName] { return self.Read(fileName); });
}

bool FileSaveStrategy::Delete(std::string fileName) {
    Background::Drain();
    return std::filesystem::remove(PathOf(fileName));
}

void FileSaveStrategy::SetAside(std::string fileName) {
    Background::Drain();
    const std::filesystem::path file = PathOf(fileName);
    // The path itself, which may be a link that leads nowhere or round in a loop.
    if (!IsThere(file)) return;

    const std::filesystem::path target = AsideName(fileName);
    // The file stays until what replaces it has been written whole, so that a kill in between loses nothing.
    // What cannot be read, such as a folder, a pipe or a link to nothing, holds no record: it is moved.
    if (const SavedText bytes = ReadIfPossible(file)) {
        KeepAs(file, target, *bytes);
    } else {
        std::filesystem::rename(file, target);
    }
}

void FileSaveStrategy::KeepAside(const std::string& fileName, const std::string& text) {
    Background::Drain();
    const std::string bytes = _serializer->Serialize(text);
    // A start cut off after it kept the text has kept it already.
    if (!IsKeptAside(PathOf(fileName), bytes, false)) Files::Write(AsideName(fileName), bytes);
}

std::filesystem::path FileSaveStrategy::AsideName(const std::string& fileName) const {
    // An earlier casualty may hold more progress than this one: it stays.
    const std::string first = PathOf(fileName).string() + CORRUPT_SUFFIX;
    std::filesystem::path target = first;
    for (int number = 2; IsThere(target); ++number) target = first + "." + std::to_string(number);
    return target;
}

std::chrono::system_clock::time_point FileSaveStrategy::LastWriteTime(const std::string& fileName) const {
    Background::Drain();
    const std::filesystem::path file = PathOf(fileName);
    if (!std::filesystem::exists(file)) return std::chrono::system_clock::time_point::min();
    return std::chrono::file_clock::to_sys(std::filesystem::last_write_time(file));
}

Task<> FileSaveStrategy::SaveMarkedAsync(std::string fileName, std::string jsonData, std::string mark, Remark remark) {
    return Background::Run(
        [self = *this, fileName, jsonData, mark, remark] { self.Write(fileName, jsonData, mark, remark); });
}

void FileSaveStrategy::SaveMarked(std::string fileName, std::string jsonData, const std::string& mark,
                                  const Remark& remark) {
    Background::Drain();
    Write(fileName, jsonData, mark, remark);
}

std::optional<std::string> FileSaveStrategy::ReadMark(const std::string& fileName, const std::string& mark) const {
    Background::Drain();
    // Such as a folder or a loop of links in its place: no mark that can be read.
    return ReadIfPossible(MarkOf(fileName, mark));
}

Task<> FileSaveStrategy::Unmark(std::string fileName, std::string mark) {
    return Background::Run([markFile = MarkOf(fileName, mark)] {
        std::error_code ignored;
        std::filesystem::remove(markFile, ignored);
    });
}

std::filesystem::path FileSaveStrategy::PathOf(const std::string& fileName) const {
    if (!Files::IsPlainName(fileName)) {
        throw std::invalid_argument("\"" + fileName + "\" is not a plain file name.");
    }
    return _basePath / fileName;
}

std::filesystem::path FileSaveStrategy::MarkOf(const std::string& fileName, const std::string& mark) const {
    return PathOf(fileName + "." + mark);
}

void FileSaveStrategy::EnsureDirectoryExists() const {
    std::filesystem::create_directories(_basePath);
}

void FileSaveStrategy::Write(const std::string& fileName, const std::string& jsonData, const std::string& mark,
                             const Remark& remark) const {
    EnsureDirectoryExists();
    if (!mark.empty()) {
        const std::optional<std::string> marked = ReadIfPossible(MarkOf(fileName, mark));
        const SavedText bytes = marked ? std::nullopt : ReadIfPossible(PathOf(fileName));
        const SavedText before = bytes ? SavedText(_serializer->Deserialize(*bytes)) : std::nullopt;
        Files::Write(MarkOf(fileName, mark), remark ? remark(marked, before) : "");
    }
    Files::Write(PathOf(fileName), _serializer->Serialize(jsonData));
}

SavedText FileSaveStrategy::Read(const std::string& fileName) const {
    const std::filesystem::path file = PathOf(fileName);
    if (!std::filesystem::exists(file)) return std::nullopt;
    return _serializer->Deserialize(Files::Read(file));
}

void FileSaveStrategy::KeepAs(const std::filesystem::path& file, const std::filesystem::path& target,
                              const std::string& bytes) {
    if (!IsKeptAside(file, bytes, true) && !AddName(file, target)) Files::Write(target, bytes);
}

bool FileSaveStrategy::IsKeptAside(const std::filesystem::path& file, const std::string& bytes, bool asTheFile) {
    const std::string first = file.string() + CORRUPT_SUFFIX;
    std::filesystem::path copy = first;
    for (int number = 2; IsThere(copy); ++number) {
        if (Keeps(copy, asTheFile ? file : std::filesystem::path(), bytes)) return true;
        copy = first + "." + std::to_string(number);
    }
    return false;
}

} // namespace Brassweir::SaveSystem::Runtime::Strategies
