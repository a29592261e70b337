#include "engine/render/picture_decoder.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/content.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace {

constexpr unsigned MOST_WORKERS = 4;
constexpr int LARGE_BLOCK_BYTES = 1 << 20;

BakedPicture::Level ReadOrLog(const std::filesystem::path& file, int halvings) {
    BakedPicture::Level level;
    Guarded([&] { level = BakedPicture::Read(file, halvings); });
    return level;
}

} // namespace

PictureDecoder::PictureDecoder() {
    // Else the allocator learns to keep blocks as large as decoded pictures, and each decoding thread hoards its own.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    // That also fixes how much spare memory it keeps, at so little that busy frames would keep fetching it anew.
    mallopt(M_TRIM_THRESHOLD, LARGE_BLOCK_BYTES);
}

std::filesystem::path PictureDecoder::BakedFile(const std::string& name) {
    // Once installed it lies beside its source; until then, in the build folder.
    const std::string file = fmt::format("art/{}.picture", name);
    return Content::Exists(file) ? Content::Path(file) : Files::ProgramFolder() / file;
}

void PictureDecoder::ReadAhead(const std::string& name) {
    const int file = open(BakedFile(name).c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return; // Decode will say so
    posix_fadvise(file, 0, 0, POSIX_FADV_WILLNEED);
    close(file);
}

PictureDecoder::Decoding PictureDecoder::Decode(const std::string& name, int halvings) {
    if (workers.size() < std::clamp(std::thread::hardware_concurrency(), 1u, MOST_WORKERS)) {
        workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
    const std::scoped_lock lock(mutex);
    changed.notify_one();
    return jobs.emplace_back([file = BakedFile(name), halvings] { return ReadOrLog(file, halvings); }).get_future();
}

void PictureDecoder::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
        auto job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        job();
        job = {};
        lock.lock();
    }
}
