/*
 * Takes a script from the menus through a level to the stage-complete screen, with whichever
 * device is in use. Enter selects the case and level, confirms and then arrives; Solve opens the
 * table and fills it cell by cell through Choose; Confirm and Continue finish the level. Pointer
 * players click elements, while a gamepad presses buttons and first waits until the matching input
 * map is enabled. PressOnUntil carries both arriving and confirming through comics and
 * conversations.
 */
#include <algorithm>

#include "engine/core/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/dropdown_field.h"
#include "game/controls/input_manager.h"
#include "game/dialogue/conversation_view.h"
#include "game/hud/gameplay_view.h"
#include "game/hud/level_complete_view.h"
#include "game/level/case_system.h"
#include "packages/comic/comic_cutscene_director.h"
#include "playtest/command.h"
#include "playtest/driver.h"

namespace Playtest {
namespace {

/// The case select screen ignores a gamepad for this long after it opens.
constexpr double OPENING_SECONDS = 1.2;
// Time between two taps, so that the game can act on one before the scene is looked at again.
constexpr double TAP_SECONDS = 0.25;

void WaitForMap(Driver& driver, CurrentActionMap map) {
    const auto isHeard = [map] {
        const Ref<InputManager> input = InputManager::Instance();
        // Only UI is told apart; any other map is taken as Gameplay.
        return map == CurrentActionMap::UI ? input->UI().IsEnabled() : input->Gameplay().IsEnabled();
    };
    driver.WaitUntil(isHeard, "the game does not listen to the player");
}

/// Does what the player's device has for it: a button of the gamepad, or else one on the screen.
void Activate(Driver& driver, const std::string& element, const std::string& gamepadButton, CurrentActionMap map) {
    // A click has no use for the input map, so only the gamepad waits for it.
    if (!driver.Hands->IsGamepad()) return driver.Hands->Click(Target(element));
    WaitForMap(driver, map);
    driver.Hands->PressButton(gamepadButton);
}

/// Presses on through comics and conversations until `isDone`. Each press may take as long as any wait.
void PressOnUntil(Driver& driver, const std::function<bool()>& isDone, std::string_view otherwise) {
    const auto isTelling = [] {
        return Scene::FindFirst<ComicCutsceneDirector>() || Scene::FindFirst<ConversationView>()->IsOpen();
    };
    constexpr int MOST_PRESSES = 1000;
    for (int presses = 0; presses < MOST_PRESSES; ++presses) {
        // The wait ends when there is something to press through or the goal is reached. A comic
        // or conversation takes precedence: even if isDone already holds, the presses go on until
        // nothing is telling.
        driver.WaitUntil([&] { return isTelling() || isDone(); }, otherwise);
        if (!isTelling()) return;
        driver.Hands->Tap(Screen::Size() / 2.0f);
        driver.StepSeconds(TAP_SECONDS);
    }
    Fail("a comic or conversation does not end");
}

void Arrive(Driver& driver, const Arguments& = {}) {
    const auto isExploring = [] {
        // A level that is loaded but already completed does not count, so a finished one is not
        // mistaken for the next.
        return CaseSystem::Instance()->LevelLoaded() && !CaseSystem::Instance()->IsLevelCompleted() &&
               InputManager::Instance()->Gameplay().IsEnabled();
    };
    PressOnUntil(driver, isExploring, "the level does not start");
}

void SelectWithGamepad(Driver& driver, const std::string& prefix, int index, const char* back, const char* on) {
    const auto isSelected = [&](int i) { return Target(fmt::format("{}{}.selected", prefix, i)).IsVisible(); };
    for (int presses = 0; !isSelected(index); ++presses) {
        if (presses == 10) Fail("{}{} cannot be selected", prefix, index);
        // If an entry with a lower index is selected, the selection must go on, otherwise back.
        // For index 2 with entry 0 selected, it presses on twice, by way of 1. The tenth press is
        // the last: if the entry is still not selected after it, the command fails.
        bool isBefore = false;
        for (int i = 0; i < index; ++i) isBefore |= isSelected(i);
        driver.Hands->PressButton(isBefore ? on : back);
        driver.StepSeconds(0.5);
    }
}

void SelectWithPointer(Driver& driver, int caseIndex, int levelIndex) {
    const std::string tab = fmt::format("CaseTitle_{}", caseIndex);
    if (!Target(tab + ".selected").IsVisible()) driver.Hands->Click(Target(tab));
    driver.StepSeconds(0.5);
    // Asks whether the marked element exists, not whether it is visible, unlike the test for the
    // tab above.
    const auto isSelected = [](int i) { return !Target(fmt::format("Level_{}.selected", i)).Elements().empty(); };
    while (!isSelected(levelIndex)) {
        bool isBefore = false;
        for (int i = 0; i < levelIndex; ++i) isBefore |= isSelected(i);
        driver.Hands->Click(Target(isBefore ? "LevelSelectNext" : "LevelSelectPrevious"));
    }
}

void Enter(Driver& driver, const Arguments& arguments) {
    // The script counts from 1 and the element names from 0, so "enter 1 3" looks for CaseTitle_0
    // and Level_2.
    const int caseIndex = arguments.Integer(0) - 1;
    const int levelIndex = arguments.Integer(1) - 1;
    const Target play("SelectPuzzleBtn/BtnMenu");
    const Target start("CaseSelectView/ConfirmBtn");
    // Either menu will do, so the command also works when the case select screen is already open;
    // play is clicked only if it is not.
    driver.WaitUntil([&] { return play.IsVisible() || start.IsVisible(); }, "no menu is shown");
    if (!start.IsVisible()) driver.Hands->Click(play);
    driver.Hands->Reach(start);
    driver.StepSeconds(OPENING_SECONDS);

    if (driver.Hands->IsGamepad()) {
        SelectWithGamepad(driver, "CaseTitle_", caseIndex, "leftShoulder", "rightShoulder");
        SelectWithGamepad(driver, "Level_", levelIndex, "dpad/left", "dpad/right");
    } else {
        SelectWithPointer(driver, caseIndex, levelIndex);
    }
    // Read before the start is confirmed, while the select screen still shows it. A completed
    // level brings up one more dialog, which needs its own confirmation.
    const bool isReplay = Target(fmt::format("Level_{}.complete", levelIndex)).IsVisible();
    Activate(driver, start.Name(), "buttonSouth", CurrentActionMap::UI);
    if (isReplay) Activate(driver, "RepeatCaseConfirmation/OkBtn", "buttonSouth", CurrentActionMap::UI);
    Arrive(driver);
}

void OpenTable(Driver& driver, const Arguments& = {}) {
    const Ref<GameplayView> view = Scene::FindFirst<GameplayView>();
    // Pressed only while the table is closed, so this can be called whether or not it is open.
    if (!view->IsTableOpen()) Activate(driver, "SolutionTableBtn", "buttonNorth", CurrentActionMap::Gameplay);
    driver.WaitUntil([&] { return view->IsTableOpen(); }, "the table does not open");
    // An open table is not enough for a gamepad: the next press counts only once the UI map is
    // enabled.
    WaitForMap(driver, CurrentActionMap::UI);
}

void Choose(Driver& driver, const std::string& column, const std::string& row, const std::string& text) {
    const Target target(fmt::format("cell_{}_{}", column, row));
    if (target.Elements().empty()) Fail("the table has no open cell {}, {}", column, row);
    const Ref<DropdownField> cell = target.Elements().front().As<DropdownField>();
    // A cell that already has the value is left alone, so filling a table again opens no menus.
    if (cell->Value() == text) return;
    const auto choice = std::ranges::find(cell->Choices(), text);
    if (choice == cell->Choices().end()) Fail("{} does not offer \"{}\"", target.Name(), text);

    driver.Hands->Click(target);
    // The items are looked up in the menu, which is null until the cell has opened.
    driver.WaitUntil([&] { return cell->Menu() != nullptr; }, target.Name() + " does not open");
    const auto items = cell->Menu()->FindAll(fmt::format(".{}", DropdownField::ITEM_CLASS));
    // Items are matched to choices by position, so both must have the same order. With the choices
    // A, B, C and the text C, the distance is 2 and items.at(2) is clicked.
    driver.Hands->Click(Target(*items.at(choice - cell->Choices().begin())));
    // Waits for the menu to go before the caller turns to the next cell.
    driver.WaitUntil([&] { return !cell->Menu(); }, target.Name() + " does not close");
}

// Gives a reference to the model that the case system holds, so it must not be kept beyond the
// level.
const LevelModel& CurrentLevel() {
    const Ref<CaseSystem> caseSystem = CaseSystem::Instance();
    if (!caseSystem || !caseSystem->LevelLoaded()) Fail("no level is being played");
    return *caseSystem->Level();
}

void ChooseByKey(Driver& driver, const Arguments& arguments) {
    // The script names an option by its key, but the dropdown is searched by text, so the key is
    // translated first.
    Choose(driver, arguments[0], arguments[1], CurrentLevel().GetOption(arguments[2]));
}

void Solve(Driver& driver, const Arguments&) {
    const LevelModel& level = CurrentLevel();
    OpenTable(driver);
    for (const auto& [column, row, option] : level.SolutionTable()) {
        // The lock is asked for at each cell, not once at the start, so a row that becomes locked
        // while the table is being filled is skipped from then on.
        if (!level.IsPrefilled(column, row) && !CaseSystem::Instance()->IsRowLocked(row))
            Choose(driver, column, row, level.GetOption(option));
    }
}

void Confirm(Driver& driver, const Arguments&) {
    Activate(driver, "GameplayView/ConfirmButton", "buttonWest", CurrentActionMap::UI);
    // A table that does not complete the level ends the command here without failing, so a script
    // can go on to check the game's answer.
    if (!CaseSystem::Instance()->IsLevelCompleted()) return;
    const Target next("LevelCompleteView/ContinueButton");
    PressOnUntil(
        driver, [&] { return next.IsVisible(); }, "the stage-complete screen does not open");
}

void Continue(Driver& driver, const Arguments&) {
    if (driver.Hands->IsGamepad()) {
        const Ref<Element> screen = Scene::FindFirst<LevelCompleteView>()->Root();
        // The button would be pressed too early without this: the gamepad must wait for the class,
        // while a pointer goes straight to the click.
        driver.WaitUntil([&] { return screen->HasClass("armed"); }, "the stage-complete screen takes no press");
    }
    Activate(driver, "LevelCompleteView/ContinueButton", "buttonSouth", CurrentActionMap::UI);
}

const Commands COMMANDS{
    {"enter CASE LEVEL", "from the menus, starts that level (both count from 1) and arrives in it", Enter},
    {"arrive", "presses on through comic and conversation until the level can be explored", Arrive},
    {"table", "opens the table, unless it is open", OpenTable},
    {"choose COLUMN ROW OPTION", "picks an option in a cell of the open table, all three by their keys", ChooseByKey},
    {"solve", "opens the table and fills its open cells rightly, through their dropdowns", Solve},
    {"confirm", "confirms the table; if that ends the level, presses on to the stage-complete screen", Confirm},
    {"continue", "chooses Continue on the stage-complete screen", Continue},
};

} // namespace
} // namespace Playtest
