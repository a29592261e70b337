/*
 * Runs the tests while every redirected log line goes into one list, guarded by a mutex. Tests
 * take the lines they expect out of it, and a listener turns what is left above Info into failures
 * of the test that just ended.
 */
#include <gmock/gmock.h>

#include <mutex>

#include "engine/core/log.h"
#include "support/test_log.h"

namespace {

struct Line {
    LogLevel level;
    std::string text;
};

std::mutex mutex;
std::vector<Line> lines;

class UnexpectedLogListener : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        const std::scoped_lock lock(mutex);
        // The exchange empties the list, Info lines included, so nothing reaches the next test.
        for (const Line& line : std::exchange(lines, {})) {
            if (line.level != LogLevel::Info) ADD_FAILURE() << "Unexpected in the log: " << line.text;
        }
    }
};

} // namespace

int TestLog::Take(std::string_view text) {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(
        std::erase_if(lines, [text](const Line& line) { return line.text.find(text) != std::string::npos; }));
}

std::vector<std::string> TestLog::Lines() {
    const std::scoped_lock lock(mutex);
    std::vector<std::string> texts;
    for (const Line& line : lines) texts.push_back(line.text);
    return texts;
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // GoogleTest owns the listener from here, and calls appended listeners first when a test ends.
    testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedLogListener);
    Log::Redirect([](LogLevel level, std::string_view text) {
        const std::scoped_lock lock(mutex);
        lines.push_back({level, std::string(text)});
    });
    return RUN_ALL_TESTS();
}
