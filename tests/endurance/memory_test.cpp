/*
 * Compares the heap in use after 20 visits to a level with that after 80 more, and fails if it
 * grew by 32 KiB or more, about 410 bytes a visit. The first visits are left out of the sum, so
 * that what is allocated once and kept does not count as growth.
 */
#include <malloc.h>

#include "endurance/sitting.h"
#include "support/engine_test.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

std::int64_t AllocatedBytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    // Memory that malloc maps separately for large blocks is missing from uordblks, so hblkhd is
    // added.
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

// The leak checker does not see what is still reachable, such as a list of handlers that gains one with each visit.
TEST(Memory, DoesNotGrowOverAHundredVisitsToALevel) {
    const TemporaryFolder folder;
    Sitting game(folder.Path());
    game.Machine.FrameSeconds = 0.1;
    game.Do(R"(save save/Standalone/settings.json {"CutscenesEnabled":false}; enter 1 1; explore 3)");

    const auto visit = [&game](int times) {
        for (int i = 0; i < times; ++i) {
            game.Do("table; click SolutionTableBtn; click PauseButton");
            // Takes turns between the two ways out, so both are covered.
            game.Do(i % 2 ? "click PauseView/LevelSelectButton" : "click PauseView/MainMenuButton");
            game.Do("click ConfirmExitView/ConfirmBtn; enter 1 1");
            game.CheckLog();
            game.GameLog.Take("");
        }
        return AllocatedBytes();
    };
    const std::int64_t warmedUp = visit(20);
    const std::int64_t grown = visit(80) - warmedUp;
    fmt::print("{} bytes after 20 visits, {:+} after 100\n", warmedUp, grown);
    EXPECT_LT(grown, 32 * 1024);
}

} // namespace
