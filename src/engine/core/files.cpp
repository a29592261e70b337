#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void Fail(const char* action, const std::filesystem::path& file, int error = errno) {
    throw std::system_error(error, std::generic_category(), std::string("Cannot ") + action + " " + file.string());
}

// O_EXCL makes a new file or fails: it never opens a pipe, which would hold the writer until someone reads, nor
// writes through a link.
int CreateNew(const std::string& path) {
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

/// Makes the temporary file for a write, `temporary` being its usual name. What lies there already, left by a
/// kill or put there by someone else, is removed, unless it is a folder: then the name becomes another one beside
/// it. Answers the descriptor, or -1 with errno set.
int CreateTemporary(std::string& temporary) {
    const int descriptor = CreateNew(temporary);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
    if (unlink(temporary.c_str()) == 0) return CreateNew(temporary);
    if (errno != EISDIR && errno != EPERM) return -1;
    temporary += ".XXXXXX";
    return mkostemp(temporary.data(), O_CLOEXEC);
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
    std::string temporary = file.string() + ".tmp";
    const int descriptor = CreateTemporary(temporary);
    if (descriptor < 0) Fail("write", file);
    const File stream(fdopen(descriptor, "wb"), std::fclose);
    if (!stream) {
        const int error = errno;
        close(descriptor);
        std::remove(temporary.c_str());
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

bool Files::IsPlainName(std::string_view name) {
    constexpr std::string_view FORBIDDEN("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(FORBIDDEN) == name.npos;
}

std::filesystem::path Files::ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}
