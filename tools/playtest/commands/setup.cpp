/*
 * Prepares the machine, the save folder and the driver that the game runs with. Most commands
 * write a value into the driver or its machine, where it stays for what follows. Those wrapped in
 * BeforeStart fail while the game is running, so a script gives them first or after a restart,
 * which stops the game. Save files and the clipboard can be changed at any time, and each command
 * in the table may carry a kind, Setting or Preparation.
 */
#include <array>

#include "engine/core/content.h"
#include "engine/core/files.h"
#include "playtest/command.h"
#include "playtest/driver.h"

namespace Playtest {
namespace {

using enum Command::Kind;

/// For what the game reads only as it starts.
Driver& BeforeStart(Driver& driver) {
    // Returns the driver, so that a command can test and assign in one expression. Nothing is
    // assigned if the test fails.
    if (driver.IsRunning()) Fail("this must come before the game starts, or right after a restart");
    return driver;
}

void SetScreen(Driver& driver, const Arguments& size) {
    driver.Machine.Size = {size.Integer(0), size.Integer(1)};
    // While the game runs, only the window changes and the display keeps its size, as when a
    // player resizes a window.
    if (!driver.IsRunning()) driver.Machine.Display = {size.Integer(0), size.Integer(1), 60};
}

void SetNotch(Driver& driver, const Arguments& sides) {
    // The order is left, top, right, bottom, as in the command's usage.
    driver.Machine.Notch = {sides.Number(0), sides.Number(1), sides.Number(2), sides.Number(3)};
}

void SetDevice(Driver& driver, const Arguments& arguments) {
    // Indexed by the position of the chosen word, so the makers and the words below must stay in
    // the same order: "touch" is 1 and gives MakeTouchPlayer.
    constexpr std::array MAKERS{MakeMousePlayer, MakeTouchPlayer, MakeGamepadPlayer};
    driver.Hands = MAKERS[arguments.Choice(0, {"mouse", "touch", "gamepad"})](driver);
    // A running game gets one frame with the new player before the next command. Before the start
    // there is no frame to step.
    if (driver.IsRunning()) driver.Step();
}

void WriteSave(Driver& driver, const Arguments& arguments) {
    Files::Write(driver.Machine.DataFolder / arguments[0], arguments[1]);
}

void CopySave(Driver& driver, const Arguments& arguments) {
    // The two paths have different bases: the target lies in the save folder, while the source
    // goes through the arguments' own path lookup.
    Files::Write(driver.Machine.DataFolder / arguments[0], Files::Read(arguments.Path(1)));
}

// The usage text also sets the positions: the first word after the command's name is argument 0. A
// new command whose value the game reads only at its start should go through BeforeStart, as
// language and seed do; timeout and allow do not, so a script can change them midway.
const Commands COMMANDS{
    {"screen WIDTH HEIGHT", "sets the window's size; before the start, the display's too", SetScreen, Setting},
    {"notch LEFT TOP RIGHT BOTTOM", "takes that many pixels from the safe area", SetNotch, Setting},
    {"device KIND", "plays on with mouse, touch or gamepad", SetDevice, Setting},
    {"handheld", "makes the machine a phone or tablet, with an on-screen keyboard",
     [](Driver& driver, const Arguments&) { BeforeStart(driver).Machine.Handheld = true; }, Setting},
    {"no-browser", "makes the machine one without a browser, on which no page opens",
     [](Driver& driver, const Arguments&) { driver.Machine.CanOpenUrls = false; }, Setting},
    {"language CODE", "sets the machine's language",
     [](Driver& driver, const Arguments& code) { BeforeStart(driver).Machine.Language = code[0]; }, Setting},
    {"seed NUMBER", "seeds the game's chance",
     [](Driver& driver, const Arguments& seed) { BeforeStart(driver).Machine.Seed = seed.Integer(0); }, Setting},
    {"arguments [WORD...]", "sets the game's command line, such as --cheats",
     [](Driver& driver, const Arguments& words) { BeforeStart(driver).GameArguments = words.Words; }, Setting},
    {"first-scene NAME", "starts the game with another scene, such as startup_android",
     [](Driver& driver, const Arguments& name) { BeforeStart(driver).FirstScene = name[0]; }, Setting},
    {"overlay FOLDER", "finds content in that folder before the shipped content",
     [](Driver&, const Arguments& folder) { Content::SetOverlay(folder.Path(0)); }, Setting},
    {"timeout SECONDS", "sets how long a command may wait (20 at first)",
     [](Driver& driver, const Arguments& seconds) { driver.Timeout = seconds.Number(0); }, Setting},
    {"allow TEXT", "tolerates, from here on, the warnings and errors that contain the text",
     [](Driver& driver, const Arguments& text) { driver.GameLog.Allow(text[0]); }, Setting},
    {"save FILE TEXT", "writes a file into the save folder", WriteSave, Preparation},
    {"copy-save FILE SOURCE", "copies a file into the save folder", CopySave, Preparation},
    {"clipboard TEXT", "puts the text on the clipboard",
     [](Driver& driver, const Arguments& text) { driver.Machine.ClipboardText = text[0]; }, Preparation},
    {"restart", "quits, and starts afresh with the same save folder and settings",
     [](Driver& driver, const Arguments&) { driver.Stop(); }},
};

} // namespace
} // namespace Playtest
