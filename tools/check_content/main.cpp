/*
 * Runs the registered content checks, or examines the level files given as arguments, and turns
 * the outcome into the exit status. Problems arrive here as log messages: ReportProblem counts
 * them, and both the line printed for each check and the final result draw on that count.
 */
#include <atomic>
#include <iostream>

#include "check_content/content_check.h"
#include "check_content/solver/level_solver.h"
#include "engine/host/engine.h"
#include "engine/host/stepped_host.h"

namespace {

constexpr const char* USAGE = R"(usage: check_content [LEVEL.json...]
Without arguments, checks all of the shipped content. With level files, tells how many solutions
each has, and succeeds only if each passes the checks of a shipped puzzle: its clues and solution
fit its grid, the solution ticks every clue, and it is the one solution. A level may be named by its
puzzle.json or by the level.json beside it, which may add to the clue logic.
)";

std::atomic<int> problems = 0;

void ReportProblem(LogLevel level, std::string_view message) {
    if (level == LogLevel::Info) return;
    ++problems;
    std::cerr << message << '\n';
}

bool CheckShippedContent() {
    for (const ContentCheck& check : ContentCheck::All()) {
        // Taken before the engine is created, so a warning or error logged while it starts also
        // fails the check.
        const int before = problems;
        SteppedHost host;
        // Declared after the host, so it is destroyed first.
        const Engine engine(host);
        Guarded(check.Run);
        std::cout << (problems == before ? "ok      " : "FAILED  ") << check.Name << std::endl;
    }
    return problems == 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> files(argv + 1, argv + argc);
    if (!files.empty() && files.front() == "--help") {
        std::cout << USAGE;
        return EXIT_SUCCESS;
    }
    Log::Redirect(ReportProblem);
    const bool isGood = files.empty() ? CheckShippedContent() : CheckLevelFiles(files, std::cout);
    return isGood && problems == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
