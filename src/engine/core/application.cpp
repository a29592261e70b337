#include "engine/core/application.h"

#include <algorithm>
#include <stdexcept>

namespace {
HostServices* attachedHost = nullptr;
std::vector<std::string> commandLine;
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

void Application::Attach(HostServices* host, std::vector<std::string> arguments) {
    attachedHost = host;
    commandLine = std::move(arguments);
}
