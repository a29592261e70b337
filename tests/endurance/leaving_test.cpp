#include "endurance/sitting.h"
#include "support/engine_test.h"

namespace {

// No script is quick enough: the level waits a single frame for its save.
TEST(Leaving, LosingTheFocusOnTheWayOutStillLeadsToTheCases) {
    const TemporaryFolder folder;
    Sitting game(folder.Path());
    game.Do(R"(save save/Standalone/settings.json {"CutscenesEnabled":false}; enter 1 1)");
    game.Do("click PauseButton; click PauseView/LevelSelectButton");

    const Playtest::Aim confirm = game.Hands->Reach(Playtest::Target("ConfirmExitView/ConfirmBtn"));
    confirm.Subject->Send<ClickEvent>();
    game.Do("window blur; window focus; expect clickable CaseSelectView/ConfirmBtn");
    game.Quit();
}

} // namespace
