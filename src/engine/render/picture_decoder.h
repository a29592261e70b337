#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/baked_picture.h"

/// Decodes baked pictures on threads of its own, several at a time.
class PictureDecoder {
public:
    using Decoding = std::future<BakedPicture::Level>;

    PictureDecoder();

    static std::filesystem::path BakedFile(const std::string& name);
    /// Has the system fetch the file from the disk, without waiting for it.
    static void ReadAhead(const std::string& name);

    /// A picture that can't be read is logged, and has no pixels.
    Decoding Decode(const std::string& name, int halvings);

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<std::packaged_task<BakedPicture::Level()>> jobs;
    std::vector<std::jthread> workers;
};
