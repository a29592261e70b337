/*
 * Sends each line either to the redirected sink or to a coloured logger on stderr, built at the
 * first line that needs it. One mutex covers both the choice and the writing.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <utility>

namespace {

std::mutex mutex;
Log::Sink redirection;

spdlog::logger MakeTerminalLogger() {
    spdlog::logger logger("marlowind", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    logger.set_pattern("%T.%e %^%l%$: %v");
    return logger;
}

} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    const std::scoped_lock lock(mutex);
    // The sink runs with the mutex held, so it must neither log nor call Redirect itself.
    if (redirection) return redirection(level, message);

    static spdlog::logger terminal = MakeTerminalLogger();
    // In the order of LogLevel, whose value is the index.
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    terminal.log(LEVELS[static_cast<int>(level)], message);
}

Log::Sink Log::Redirect(Sink sink) {
    const std::scoped_lock lock(mutex);
    return std::exchange(redirection, std::move(sink));
}
