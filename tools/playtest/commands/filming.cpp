/*
 * Installs a hook that takes numbered screenshots while later commands run.
 */
#include "playtest/command.h"
#include "playtest/driver.h"

namespace Playtest {
namespace {

void Film(Driver& driver, const Arguments& arguments) {
    const auto folder = std::filesystem::absolute(arguments[0]);
    const int count = arguments.Integer(1);
    const int step = arguments.Integer(2);
    if (step < 1) Fail("the step must be at least 1");
    // The hook outlives this call, so it holds its values as copies and counts frames itself.
    // COUNT 3 and STEP 10 capture frames 0, 10 and 20 as 0000 to 0002; at frame 30, 30 / 10 is no
    // longer below 3.
    driver.BeforeFrame = [&driver, folder, count, step, frame = 0]() mutable {
        if (frame % step == 0 && frame / step < count) {
            driver.Machine.CaptureScreenshot(folder / fmt::format("{:04}.png", frame / step));
        }
        ++frame;
    };
}

const Commands COMMANDS{
    {"film FOLDER COUNT STEP", "while the script goes on, writes that many pictures from 0000.png, STEP frames apart",
     Film},
};

} // namespace
} // namespace Playtest
