/*
 * Keeps the state behind Application's static methods: the host, the command line and the limit on
 * the wait at quitting. Attach replaces all three at once, and Host throws while no host is
 * attached.
 */
#include "engine/core/application.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {
HostServices* attachedHost = nullptr;
std::vector<std::string> commandLine;
double quitWaitLimit = std::numeric_limits<double>::infinity();
} // namespace

HostServices& Application::Host() {
    if (!attachedHost) throw std::logic_error("No engine is running.");
    return *attachedHost;
}

std::string_view Application::Version() {
    return MARLOWIND_VERSION;
}

bool Application::IsDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

bool Application::HasArgument(std::string_view argument) {
    return std::ranges::find(commandLine, argument) != commandLine.end();
}

void Application::LimitQuitWait(double realTime) {
    // A limit can only be brought forward: after 30, a call with 50 leaves 30.
    quitWaitLimit = std::min(quitWaitLimit, realTime);
}

double Application::QuitWaitLimit() {
    return quitWaitLimit;
}

void Application::Attach(HostServices* host, std::vector<std::string> arguments) {
    attachedHost = host;
    commandLine = std::move(arguments);
    // Without this, a limit from an earlier run would still hold in the next.
    quitWaitLimit = std::numeric_limits<double>::infinity();
}
