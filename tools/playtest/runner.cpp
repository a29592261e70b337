/*
 * Reads a whole script and resolves its commands up front, then plays one stretch of it with a new
 * Driver. Exceptions thrown by commands end in Play, which reports the line at fault and answers
 * false.
 */
#include "playtest/runner.h"

#include <fmt/format.h>

#include "playtest/driver.h"

namespace Playtest {

Runner::Runner(const std::filesystem::path& script, bool verbose) : name(script.stem()), verbose(verbose) {
    for (const Line& line : ReadScript(script)) {
        entries.push_back({line, Commands::Resolve(line)});
        // The next stretch begins after the restart: for three commands with a restart second, the
        // starts are 0 and 2.
        if (entries.back().Call.Name == "restart") stretchStarts.push_back(entries.size());
    }
    if (entries.empty()) Fail("{}: the script has no commands", script.string());
}

bool Runner::Play(std::size_t stretch, const std::filesystem::path& saveFolder) const {
    const std::size_t begin = stretchStarts[stretch];
    const std::size_t end = stretch + 1 < StretchCount() ? stretchStarts[stretch + 1] : entries.size();

    Driver driver(saveFolder, verbose);
    driver.Machine.FramesPerDrawing = 10;
    const Entry* current = &entries.front();
    const auto checkLog = [&driver] {
        if (!driver.GameLog.Unexpected().empty()) Fail("the game complained");
    };
    try {
        for (std::size_t i = 0; i < end; ++i) {
            // The driver is new, so settings made in earlier stretches are applied again; other
            // earlier commands are skipped.
            if (i < begin && entries[i].Call.What->What != Command::Kind::Setting) continue;
            // The check comes before `current` moves on, so a complaint is blamed on the command
            // that caused it. "expect log" goes unchecked, so that it runs while the line is still
            // there.
            if (entries[i].Call.Name != "expect log") checkLog();
            current = &entries[i];
            Run(driver, *current);
        }
        checkLog();
        driver.Stop();
        // Shutting down can write to the log too.
        checkLog();
        return true;
    } catch (const std::exception& failure) {
        Report(driver, current->Source, failure.what());
        return false;
    }
}

void Runner::Run(Driver& driver, const Entry& entry) const {
    if (verbose) fmt::print("{}: {}\n", entry.Source.Place, fmt::join(entry.Source.Words, " "));
    if (entry.Call.What->What == Command::Kind::Play) driver.Start();
    entry.Call.What->Run(driver, entry.Call.With);
}

void Runner::Report(Driver& driver, const Line& line, std::string_view reason) const {
    std::fflush(stdout);
    fmt::print(stderr, "{}: {}: {}{}\n", line.Place, fmt::join(line.Words, " "), reason, driver.GameLog.Unexpected());
    if (!driver.IsRunning() || driver.Machine.IsQuitRequested()) return;

    const std::filesystem::path picture = std::filesystem::absolute(name + ".failure.png");
    driver.Shot(picture);
    fmt::print(stderr, "  the screen: {}\n", picture.string());
}

} // namespace Playtest
