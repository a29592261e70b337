/*
 * Starts one program for each address and follows it without blocking. Open records the child, and
 * Watch later turns its exit, or its long life, into a status that the caller reads through the
 * shared PageOpening.
 */
#include "engine/host/page_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

extern char** environ;

PageOpener::PageOpener(std::string program, Clock::duration patience)
    : program(std::move(program)), patience(patience) {}

std::shared_ptr<const PageOpening> PageOpener::Open(const std::string& url) {
    auto opening = std::make_shared<PageOpening>();
    // The argument array wants writable characters, hence the copies.
    std::string name = program;
    std::string address = url;
    char* arguments[] = {name.data(), address.data(), nullptr};
    pid_t id = 0;
    if (const int error = posix_spawnp(&id, program.c_str(), nullptr, nullptr, arguments, environ); error != 0) {
        Log::Warning("Cannot open {}: {} cannot be started: {}", url, program, std::strerror(error));
        opening->State = PageOpening::Status::Failed;
    } else {
        children.push_back({id, url, opening, Clock::now()});
    }
    return opening;
}

void PageOpener::Watch(Clock::time_point now) {
    std::erase_if(children, [&](Child& child) {
        int status = 0;
        const pid_t ended = waitpid(child.Id, &status, WNOHANG);
        if (ended == 0) {
            // The child stays in the list after this, so that it is still collected when it ends.
            if (now - child.Started >= patience) child.Opening->State = PageOpening::Status::Opened;
            return false;
        }
        // A failed waitpid answers -1; that counts as not opened, and the child is dropped.
        const bool opened = ended == child.Id && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // A page that already counts as opened stays so, whatever the exit code says later.
        if (child.Opening->State == PageOpening::Status::Opening) {
            child.Opening->State = opened ? PageOpening::Status::Opened : PageOpening::Status::Failed;
            if (!opened) Log::Warning("Cannot open {}: {} did not open it", child.Url, program);
        }
        return true;
    });
}
