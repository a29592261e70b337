#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <system_error>

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void Fail(const char* action, const std::filesystem::path& file, int error = errno) {
    throw std::system_error(error, std::generic_category(), std::string("Cannot ") + action + " " + file.string());
}

constexpr std::string_view TEMPORARY = ".tmp.";
constexpr std::string_view UNIQUE_LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t UNIQUE_LENGTH = 6;

/// Six letters that no other write is likely to draw: O_EXCL catches the rest.
std::string UniqueLetters() {
    std::array<unsigned char, UNIQUE_LENGTH> random{};
    if (getrandom(random.data(), random.size(), 0) != std::ssize(random)) {
        // Without the kernel's randomness, the clock and the process still tell writers apart.
        auto mixed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                     (static_cast<std::uint64_t>(getpid()) << 40);
        for (unsigned char& each : random) {
            each = static_cast<unsigned char>(mixed);
            mixed = mixed >> 8 | mixed << 56;
        }
    }
    std::string letters;
    for (const unsigned char each : random) letters += UNIQUE_LETTERS[each % UNIQUE_LETTERS.size()];
    return letters;
}

/// Whether `name` is that of a write's temporary file: of the file named `of`, or of any where `of` is empty.
bool IsTemporaryName(std::string_view name, std::string_view of) {
    if (name.size() <= TEMPORARY.size() + UNIQUE_LENGTH) return false;
    const std::string_view file = name.substr(0, name.size() - TEMPORARY.size() - UNIQUE_LENGTH);
    const std::string_view rest = name.substr(file.size());
    return (of.empty() || file == of) && rest.starts_with(TEMPORARY) &&
           rest.substr(TEMPORARY.size()).find_first_not_of(UNIQUE_LETTERS) == rest.npos;
}

/// Removes a temporary file whose writer is gone, as the lock that every writer holds on its own tells. What is
/// no regular file, such as a folder, a pipe or a link, was put there by someone else and stays.
void RemoveIfAbandoned(const std::filesystem::path& temporary) {
    const int descriptor = open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return;
    struct stat held {};
    struct stat named {};
    // The name must still be that of the file locked, so that nothing else at it is removed.
    if (fstat(descriptor, &held) == 0 && S_ISREG(held.st_mode) && flock(descriptor, LOCK_EX | LOCK_NB) == 0 &&
        lstat(temporary.c_str(), &named) == 0 && named.st_ino == held.st_ino && named.st_dev == held.st_dev) {
        unlink(temporary.c_str());
    }
    close(descriptor);
}

/// Removes what writes that were cut off left in `folder` at temporary names: of the file named `of`, or of any.
void RemoveAbandoned(const std::filesystem::path& folder, std::string_view of) {
    std::error_code unreadable; // a folder that cannot be listed holds nothing that can be removed
    for (std::filesystem::directory_iterator entry(folder, unreadable), end; !unreadable && entry != end;
         entry.increment(unreadable)) {
        const std::string name = entry->path().filename().string();
        if (IsTemporaryName(name, of) &&
            entry->symlink_status(unreadable).type() == std::filesystem::file_type::regular) {
            RemoveIfAbandoned(entry->path());
        }
    }
}

/// Makes this write's own temporary file beside `file`, under a name that no other has, and locks it for as long
/// as the write holds it, so that a clean-up elsewhere never takes it for a leftover. O_EXCL makes a new file or
/// fails: it never opens a pipe, which would hold the writer until someone reads, nor writes through a link.
/// Answers the descriptor, or -1 with errno set.
int CreateTemporary(const std::string& file, std::string& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = file + std::string(TEMPORARY) + UniqueLetters();
        const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno == EEXIST) continue;
        if (descriptor < 0) return -1;
        while (flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
        }
        // Between its making and its lock, a clean-up may have taken it for a leftover: then it has no name.
        struct stat status {};
        if (fstat(descriptor, &status) == 0 && status.st_nlink > 0) return descriptor;
        close(descriptor);
    }
    errno = EEXIST;
    return -1;
}

} // namespace

std::string Files::Read(const std::filesystem::path& file) {
    // Opened without waiting: a pipe in the file's place would otherwise hold the reader until someone writes.
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) Fail("read", file);
    const File stream(fdopen(descriptor, "rb"), std::fclose);
    if (!stream) {
        const int error = errno;
        close(descriptor);
        Fail("read", file, error);
    }
    // A pipe or a device may never end, and a folder holds no text.
    struct stat status {};
    if (fstat(descriptor, &status) != 0) Fail("read", file);
    if (!S_ISREG(status.st_mode)) {
        throw std::system_error(S_ISDIR(status.st_mode) ? EISDIR : EINVAL, std::generic_category(),
                                "Cannot read " + file.string() + ", which is not a regular file");
    }

    std::string bytes;
    char block[16384];
    while (const std::size_t count = std::fread(block, 1, sizeof block, stream.get())) bytes.append(block, count);
    if (std::ferror(stream.get())) Fail("read", file);
    return bytes;
}

void Files::Write(const std::filesystem::path& file, std::string_view bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // What a write cut off by a kill left goes: at NAME.tmp, the one temporary name that writes once had, unless a
    // folder is there, and at this file's own temporary names, unless their writer still runs.
    unlink((file.string() + ".tmp").c_str());
    RemoveAbandoned(file.has_parent_path() ? file.parent_path() : ".", file.filename().string());
    std::string temporary;
    const int descriptor = CreateTemporary(file.string(), temporary);
    if (descriptor < 0) Fail("write", file);
    const File stream(fdopen(descriptor, "wb"), std::fclose);
    if (!stream) {
        const int error = errno;
        std::remove(temporary.c_str());
        close(descriptor);
        Fail("write", file, error);
    }

    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1) &&
                         std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0 &&
                         std::rename(temporary.c_str(), file.c_str()) == 0;
    if (written) return;
    const int error = errno;
    std::remove(temporary.c_str());
    Fail("write", file, error);
}

void Files::RemoveLeftovers(const std::filesystem::path& folder) {
    RemoveAbandoned(folder, "");
}

bool Files::IsPlainName(std::string_view name) {
    constexpr std::string_view FORBIDDEN("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(FORBIDDEN) == name.npos;
}

std::filesystem::path Files::ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}
