#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "playtest/command.h"

namespace Playtest {

/// Plays a script in stretches: from the start of the game to a restart, or to the script's end.
class Runner {
public:
    /// Reads the script and checks its commands. Throws Failure.
    Runner(const std::filesystem::path& script, bool verbose);

    std::size_t StretchCount() const { return stretchStarts.size(); }
    /// Answers false, having said why, when the stretch fails.
    bool Play(std::size_t stretch, const std::filesystem::path& saveFolder) const;

private:
    struct Entry {
        Line Source;
        Commands::Call Call;
    };

    void Run(Driver& driver, const Entry& entry) const;
    void Report(Driver& driver, const Line& line, std::string_view reason) const;

    std::string name;
    bool verbose;
    std::vector<Entry> entries;
    std::vector<std::size_t> stretchStarts{0};
};

} // namespace Playtest
