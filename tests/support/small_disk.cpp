/*
 * Mounts a small tmpfs over a folder, uses it up on request and detaches it at the end. A failed
 * mount leaves its reason in the refusal text, which is also what tells the destructor that there
 * is nothing to unmount.
 */
#include "support/small_disk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

std::filesystem::path Filler(const std::filesystem::path& folder, int number) {
    return folder / (".filler." + std::to_string(number));
}

} // namespace

SmallDisk::SmallDisk(std::filesystem::path folder, std::size_t bytes, int entries) : folder(std::move(folder)) {
    std::filesystem::create_directories(this->folder);
    const std::string options = "size=" + std::to_string(bytes) + ",nr_inodes=" + std::to_string(entries);
    if (mount("tmpfs", this->folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        refusal = "A small disk cannot be mounted here (" + std::string(std::strerror(errno)) +
                  "): it takes root, or CAP_SYS_ADMIN.";
    }
}

SmallDisk::~SmallDisk() {
    // Detached, so that nothing that is still open in it keeps it.
    if (Mounted()) umount2(folder.c_str(), MNT_DETACH);
}

void SmallDisk::Fill() {
    const std::vector<char> block(4096, '.');
    // The counter moves on only after a file was made, so it ends as the number of files to
    // remove. Only a refused open ends the loop, so this is for a mounted disk.
    for (;; ++fillers) {
        const int file = open(Filler(folder, fillers).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (file < 0) break;
        // The first takes the room, the others the names.
        while (fillers == 0 && write(file, block.data(), block.size()) > 0) {
        }
        close(file);
    }
}

void SmallDisk::Free() {
    // Counts down to 0, so Fill can start again from the first name.
    for (; fillers > 0; --fillers) unlink(Filler(folder, fillers - 1).c_str());
}
