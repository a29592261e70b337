#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

/// The game's log. It may be written from any thread.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static void Write(LogLevel level, std::string_view message);

    /// Sends the lines to `sink` instead of the terminal (an empty one restores it). Answers the sink before.
    static Sink Redirect(Sink sink);
};

/// Runs game code on the engine's behalf: a failure is logged, and the frame goes on.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}
