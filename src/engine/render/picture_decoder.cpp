#include "engine/render/picture_decoder.h"

#include <SDL_thread.h>

#include <algorithm>

#include "engine/core/content.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/render/png.h"

namespace {

constexpr unsigned MOST_WORKERS = 6;

Bitmap Halved(const Bitmap& source) {
    constexpr std::ptrdiff_t CHANNELS = Bitmap::CHANNELS;
    Bitmap half{(source.Size + 1) / 2};
    half.Pixels.resize(CHANNELS * half.Size.x * half.Size.y);
    std::uint8_t* out = half.Pixels.data();
    const std::ptrdiff_t pitch = CHANNELS * source.Size.x;
    for (int y = 0; y < source.Size.y; y += 2) {
        const std::uint8_t* upper = source.Pixels.data() + y * pitch;
        const std::uint8_t* lower = y + 1 < source.Size.y ? upper + pitch : upper;
        for (std::ptrdiff_t left = 0; left < pitch; left += 2 * CHANNELS) {
            const std::ptrdiff_t right = std::min(left + CHANNELS, pitch - CHANNELS);
            for (int c = 0; c < CHANNELS; ++c) {
                *out++ =
                    std::uint8_t((upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c] + 2) / 4);
            }
        }
    }
    return half;
}

PictureDecoder::Levels ReadLevels(const std::filesystem::path& file) {
    PictureDecoder::Levels levels;
    Guarded([&] {
        levels.push_back(Png::Read(file));
        while (levels.back().Size != glm::ivec2(1, 1)) levels.push_back(Halved(levels.back()));
    });
    return levels;
}

} // namespace

std::filesystem::path PictureDecoder::BakedFile(const std::string& name) {
    // Once installed it lies beside its source; until then, in the build folder.
    const std::string file = fmt::format("art/{}.png", name);
    return Content::Exists(file) ? Content::Path(file) : Files::ProgramFolder() / file;
}

std::future<PictureDecoder::Levels> PictureDecoder::Decode(const std::string& name) {
    if (workers.size() < std::clamp(std::thread::hardware_concurrency(), 1u, MOST_WORKERS)) {
        workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
    const std::scoped_lock lock(mutex);
    changed.notify_one();
    return jobs.emplace_back([file = BakedFile(name)] { return ReadLevels(file); }).get_future();
}

void PictureDecoder::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
        std::packaged_task<Levels()> job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        job();
        job = {};
        lock.lock();
    }
    SDL_TLSCleanup(); // SDL keeps a thread's last error, and frees it only for threads of its own
}
