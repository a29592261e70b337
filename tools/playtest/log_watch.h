#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace Playtest {

/// Collects the game's log for as long as it exists.
class LogWatch {
public:
    explicit LogWatch(bool echo);
    ~LogWatch();

    void Allow(std::string text);
    /// Takes the lines of any level that contain `text`, and answers whether there were any.
    bool Take(std::string_view text);
    /// The warnings and errors that were neither allowed nor taken, one a line; empty when all is well.
    std::string Unexpected();

private:
    struct Entry {
        std::string Text;
        bool IsUnexpected = false;
    };

    void Record(LogLevel level, std::string_view text);

    bool echo;
    Log::Sink previous;
    std::mutex mutex;
    std::vector<std::string> allowed;
    std::vector<Entry> entries;
};

} // namespace Playtest
