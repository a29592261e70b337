/*
 * Diverts the log into a list while a LogWatch lives, and reports the warnings and errors that
 * nobody expected. A line is judged at the moment it is logged, so Allow has to come before the
 * line it excuses, while Take removes lines already collected. One mutex guards both lists.
 */
#include "playtest/log_watch.h"

#include <algorithm>

namespace Playtest {

LogWatch::LogWatch(bool echo) : echo(echo) {
    previous = Log::Redirect([this](LogLevel level, std::string_view text) { Record(level, text); });
}

LogWatch::~LogWatch() {
    Log::Redirect(previous);
}

void LogWatch::Allow(std::string text) {
    const std::scoped_lock lock(mutex);
    allowed.push_back(std::move(text));
}

bool LogWatch::Take(std::string_view text) {
    const std::scoped_lock lock(mutex);
    return std::erase_if(entries, [text](const Entry& entry) { return entry.Text.find(text) != text.npos; }) > 0;
}

std::string LogWatch::Unexpected() {
    const std::scoped_lock lock(mutex);
    std::string report;
    for (const Entry& entry : entries) {
        const std::string line = "\n  unexpected in the log: " + entry.Text;
        // A line that the log repeats is reported once.
        if (entry.IsUnexpected && report.find(line) == line.npos) report += line;
    }
    return report;
}

void LogWatch::Record(LogLevel level, std::string_view text) {
    const std::scoped_lock lock(mutex);
    if (echo) fmt::print("    log: {}\n", text);
    // Part of the line is enough: allowing "texture" excuses each later line that contains it.
    const bool isAllowed =
        std::ranges::any_of(allowed, [text](const auto& part) { return text.find(part) != text.npos; });
    entries.push_back({std::string(text), level != LogLevel::Info && !isAllowed});
}

} // namespace Playtest
