#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/bitmap.h"

/// Decodes baked pictures on threads of its own, several at a time.
class PictureDecoder {
public:
    /// A picture at its baked size, then halved again and again (rounding up) down to one pixel.
    using Levels = std::vector<Bitmap>;

    static std::filesystem::path BakedFile(const std::string& name);

    /// A picture that can't be read is logged, and has no levels.
    std::future<Levels> Decode(const std::string& name);

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<std::packaged_task<Levels()>> jobs;
    std::vector<std::jthread> workers;
};
