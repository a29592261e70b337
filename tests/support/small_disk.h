#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

/// A real disk of its own under a folder: a tmpfs of `bytes`, with room for at most `entries` names, mounted on the
/// folder for the object's life. Where mounting is refused, as it is to a user who is not root, nothing is mounted
/// and Refusal() says why: a test then skips, with GTEST_SKIP() << disk.Refusal().
class SmallDisk {
public:
    SmallDisk(std::filesystem::path folder, std::size_t bytes, int entries);
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk();

    bool Mounted() const { return refusal.empty(); }
    const std::string& Refusal() const { return refusal; }

    /// Takes all the room that is left, and every name, with files of its own in the folder: then neither a file
    /// nor a second name for one can be made.
    void Fill();
    /// Removes what Fill wrote.
    void Free();

private:
    std::filesystem::path folder;
    std::string refusal;
    int fillers = 0;
};
