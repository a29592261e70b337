/*
 * Takes scripts from the command line and plays them one after another, each on a temporary save
 * folder. A script is divided into stretches, and each runs in a forked child whose exit status is
 * its result. The parent only reads the script, waits and prints the verdict, so a crash of the
 * game ends one script and not the whole run.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "playtest/runner.h"

namespace {

using namespace Playtest;

constexpr std::string_view HELP = R"(Usage: playtest [--verbose] SCRIPT...

Plays the game from scripts, each on a fresh save folder. A script has one command a line; quotes keep words
together, # begins a comment, and "include FILE" inserts another script. Files are named from the script's folder.
The game starts with the first command that needs it. Commands wait, in game time, for what they need; a time-out
fails the script, and so does a warning or error in the game's log.

A TARGET is a selector: steps joined by /, each of which lies somewhere below the one before.
  Name            an element or scene object; as a first step, also the scene object of a document
  .open  !locked  has, or lacks, a style class
  [2]             the third of the matches that are shown
  ="Some text"    holds a label that reads so; only in the last step
For example: Options/BackBtn   Levels/.level!locked[0]   .dropdown-menu__item=Brandy

Commands:
)";

/// Each stretch has a process of its own, so that nothing but the save folder outlives a restart. The process
/// leaves by exit(), so that a leak checker still has its say.
bool PlayInOwnProcess(const Runner& runner, std::size_t stretch, const std::filesystem::path& saveFolder) {
    // A fork copies whatever the output buffers still hold, and the child would print it a second
    // time.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) std::exit(runner.Play(stretch, saveFolder) ? EXIT_SUCCESS : EXIT_FAILURE);

    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) Fail("cannot run a process: {}", std::strerror(errno));
    if (WIFSIGNALED(status)) fmt::print(stderr, "The game crashed: {}\n", strsignal(WTERMSIG(status)));
    // Zero means a normal exit with code 0; a failed stretch and a crash both give another value.
    return status == 0;
}

bool PlayScript(const std::filesystem::path& script, bool verbose) {
    try {
        const Runner runner(script, verbose);
        std::string saveFolder = std::filesystem::temp_directory_path() / "marlowind-playtest-XXXXXX";
        // Replaces the X's in place, so the string holds the real folder name afterwards.
        if (!mkdtemp(saveFolder.data())) Fail("cannot make {}: {}", saveFolder, std::strerror(errno));

        bool passed = true;
        // The stretches share the folder, so a later one finds what an earlier one saved. The
        // first failure ends the script.
        for (std::size_t i = 0; passed && i < runner.StretchCount(); ++i)
            passed = PlayInOwnProcess(runner, i, saveFolder);
        std::filesystem::remove_all(saveFolder);
        return passed;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> scripts(argv + 1, argv + argc);
    const bool verbose = std::erase(scripts, "--verbose") > 0;
    // Both cases print the help, but only asking for it counts as success.
    if (const bool asked = std::erase(scripts, "--help") > 0; asked || scripts.empty()) {
        fmt::print("{}{}", HELP, Commands::Help());
        return asked ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    bool allPassed = true;
    for (const std::string& script : scripts) {
        const bool passed = PlayScript(script, verbose);
        fmt::print("{} {}\n", passed ? "passed" : "FAILED", script);
        // A failed script does not keep the following ones from being played.
        allPassed &= passed;
    }
    return allPassed ? EXIT_SUCCESS : EXIT_FAILURE;
}
