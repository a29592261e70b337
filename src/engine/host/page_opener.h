#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"

/// Hands each address to a program that opens it, such as xdg-open, and learns from how that program ends whether
/// the page opened. The address is the program's one argument, with no shell between.
class PageOpener {
public:
    using Clock = std::chrono::steady_clock;

    /// A program still running after `patience` has opened its page: it may be waiting for the browser to close.
    explicit PageOpener(std::string program, Clock::duration patience = std::chrono::seconds(5));

    std::shared_ptr<const PageOpening> Open(const std::string& url);
    /// Brings the openings up to date, and lays the programs that have ended to rest. Once a frame.
    void Watch(Clock::time_point now = Clock::now());

private:
    struct Child {
        pid_t Id;
        std::string Url;
        std::shared_ptr<PageOpening> Opening;
        Clock::time_point Started;
    };

    std::string program;
    Clock::duration patience;
    std::vector<Child> children;
};
