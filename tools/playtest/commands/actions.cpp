/*
 * Defines the commands that act as a player would: clicks, keys, sticks, typing and changes of the
 * window, along with a few that wait or show the screen. Each handler reads its words, then either
 * hands the work to the driver or reports raw input to the devices and steps the game so that it
 * can react. The table at the end registers them all under their usage texts.
 */
#include <algorithm>
#include <array>

#include "engine/core/unicode.h"
#include "engine/input/devices.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_document.h"
#include "playtest/command.h"
#include "playtest/driver.h"

namespace Playtest {
namespace {

// Without the optional word the duration is 0.
float Duration(const Arguments& arguments, std::size_t index) {
    return arguments.Has(index) ? arguments.Number(index) : 0;
}

/// The screen position at two fractions of an area's size, from its top left.
Vec2 PointIn(const Rect& area, const Arguments& arguments, std::size_t first) {
    // Scripts measure Y downwards while screen positions grow upwards, hence the 1 minus. In an
    // 800 by 600 area at the origin, 0.25 0.1 gives (200, 540). Fractions outside 0 to 1 are not
    // clamped and lead outside the area.
    return area.Min() + area.Size() * Vec2(arguments.Number(first), 1 - arguments.Number(first + 1));
}

/// Where a target is seen: an element's rectangle, or the picture of a scene object.
Rect ScreenArea(const Target& target) {
    // The first visible element wins; scene objects are asked only when there is none.
    for (const auto& element : target.Elements()) {
        if (IsVisible(*element)) return ScreenBounds(*element);
    }
    for (const auto& object : target.Objects()) {
        if (const auto bounds = ScreenBounds(*object)) return *bounds;
    }
    Fail("{} is not to be seen", target.Name());
}

void Tap(Driver& driver, const Arguments& arguments) {
    // The number of words tells the forms apart: one or three begin with a target, while none or
    // two refer to the whole screen. Without fractions the middle of the area is pressed.
    const bool isOnTarget = arguments.Words.size() % 2 == 1;
    if (arguments.Words.size() == (isOnTarget ? 2 : 1)) Fail("X needs its Y");
    const Rect area = isOnTarget ? ScreenArea(Target(arguments[0])) : Rect::FromCorners({0, 0}, Screen::Size());
    const std::size_t first = isOnTarget ? 1 : 0;
    driver.Hands->Tap(arguments.Has(first) ? PointIn(area, arguments, first) : area.Center());
}

// Starts at the point where the element can be reached, but measures the end from its whole
// rectangle, so 1.5 0.5 ends half a width to the right of it.
void Drag(Driver& driver, const Arguments& arguments) {
    const Aim aim = driver.Hands->Reach(Target(arguments[0]));
    if (!aim.Subject || !aim.Point) Fail("only an element can be dragged, and only by a pointer");
    driver.Hands->Drag(*aim.Point, PointIn(ScreenBounds(*aim.Subject), arguments, 1));
}

// The wheel turns wherever the pointer already is, so a script has to move it over the right place
// beforehand.
void Wheel(Driver& driver, const Arguments& arguments) {
    Devices::ReportPointer({.What = PointerSample::Kind::Wheel,
                            .Position = Devices::PointerPosition(),
                            .Wheel = {0, arguments.Number(0)}});
    driver.Step();
}

// Everything before the last plus is held down around the press: "leftCtrl+v" holds leftCtrl,
// presses v and then lets leftCtrl go.
void PressKeys(Driver& driver, const Arguments& arguments) {
    std::vector<std::string> held;
    std::string key = arguments[0];
    for (std::size_t plus; (plus = key.find('+')) != key.npos; key.erase(0, plus + 1))
        held.push_back(key.substr(0, plus));

    for (const std::string& each : held) Devices::ReportKey(each, true);
    driver.Hands->PressKey(key, Duration(arguments, 1));
    for (const std::string& each : held) Devices::ReportKey(each, false);
}

// The two lists run in parallel and are matched by position: "lb" is number 6 in the one and leads
// to "leftShoulder", number 6 in the other. A change to one needs the same change in the other.
void PressButton(Driver& driver, const Arguments& arguments) {
    constexpr std::array CONTROLS{"buttonSouth", "buttonEast",   "buttonWest",    "buttonNorth", "start",
                                  "select",      "leftShoulder", "rightShoulder", "leftTrigger", "rightTrigger",
                                  "dpad/up",     "dpad/down",    "dpad/left",     "dpad/right"};
    const std::size_t button = arguments.Choice(0, {"south", "east", "west", "north", "start", "select", "lb", "rb",
                                                    "lt", "rt", "up", "down", "left", "right"});
    driver.Hands->PressButton(CONTROLS[button], Duration(arguments, 1));
}

void PushStick(Driver& driver, const Arguments& arguments) {
    // In the order of the words below: up, down, left, right.
    const std::array<Vec2, 4> directions{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
    driver.Hands->PushStick(directions[arguments.Choice(0, {"up", "down", "left", "right"})], Duration(arguments, 1));
}

// Null both when there is no keyboard and when there is one that is not visible, so callers need
// only one check.
OnScreenKeyboard* ShownKeyboard(Driver& driver) {
    OnScreenKeyboard* keyboard = driver.Machine.Keyboard.get();
    return keyboard && keyboard->State == OnScreenKeyboard::Status::Visible ? keyboard : nullptr;
}

void Type(Driver& driver, const Arguments& arguments) {
    for (const char32_t character : Unicode::Decode(arguments[0])) {
        const std::string text = Unicode::Encode({&character, 1});
        // Asked anew for each character, since the steps in between let the game open or close the
        // keyboard halfway through the text.
        if (OnScreenKeyboard* keyboard = ShownKeyboard(driver)) {
            keyboard->Text += text;
        } else {
            // The key goes down too, so that a shortcut which fires while the player types is found out.
            const std::string key = text == " " ? "space" : Unicode::ToLower(text);
            // The key is named in lower case while the text keeps its case: "A" reports the key
            // "a" and the text "A".
            Devices::ReportKey(key, true);
            Devices::ReportText(text);
            Devices::ReportKey(key, false);
        }
        driver.Step(2);
    }
}

// As a typing tool or a loaded machine gives them: all in one frame.
void TypeAtOnce(Driver& driver, const Arguments& arguments) {
    // The text is reported before the key, and no step comes between them, so both wait for the
    // same frame.
    Devices::ReportText(arguments[0]);
    if (arguments.Has(1)) {
        Devices::ReportKey(arguments[1], true);
        Devices::ReportKey(arguments[1], false);
    }
    driver.Step(2);
}

void CloseKeyboard(Driver& driver, const Arguments& arguments) {
    using enum OnScreenKeyboard::Status;
    // The game may need some frames to open the keyboard, so this waits for it before setting the
    // state that closes it.
    driver.WaitUntil([&] { return ShownKeyboard(driver) != nullptr; }, "the on-screen keyboard is not shown");
    ShownKeyboard(driver)->State = arguments.Choice(0, {"done", "cancel"}) == 0 ? Done : Canceled;
    driver.Step(2);
}

void ChangeWindow(Driver& driver, const Arguments& arguments) {
    const std::size_t change = arguments.Choice(0, {"blur", "focus", "background", "foreground"});
    // The first two words are about focus and the last two about pausing: "focus" and "background"
    // pass true, "blur" and "foreground" false.
    change < 2 ? Scene::NotifyFocus(change == 1) : Scene::NotifyPause(change == 2);
    driver.Step();
}

/// The words between semicolons, each a command of its own.
void Together(Driver& driver, const Arguments& arguments) {
    // Resolves every command before running any, so a mistake in the last one is found before the
    // first has acted.
    std::vector<Commands::Call> calls;
    // The file name is only there for its folder: Resolve takes the parent path, which gives the
    // script's folder back for relative paths.
    Line line{arguments.ScriptFolder / "together", "together", {}};
    const auto flush = [&] {
        if (line.Words.empty()) Fail("a command is missing between the semicolons");
        calls.push_back(Commands::Resolve(line));
        line.Words.clear();
    };
    for (const std::string& word : arguments.Words) {
        std::size_t from = 0;
        // A semicolon may stand at the end of a word, inside it or alone: "key a;key b" arrives as
        // "key", "a;key" and "b", and becomes "key a" and "key b".
        for (std::size_t semicolon; (semicolon = word.find(';', from)) != word.npos; from = semicolon + 1) {
            if (semicolon > from) line.Words.push_back(word.substr(from, semicolon - from));
            flush();
        }
        if (from < word.size()) line.Words.push_back(word.substr(from));
    }
    // The last command has no semicolon after it. If the words end with one, nothing is left over
    // and this fails.
    flush();
    for (const Commands::Call& call : calls) {
        // Commands that only prepare or set something are refused before any of the others runs.
        if (call.What->What != Command::Kind::Play) Fail("\"{}\" is not something a player does", call.Name);
    }
    driver.InOneFrame([&] {
        for (const Commands::Call& call : calls) call.What->Run(driver, call.With);
    });
}

void PrintTree(Element& element, int depth) {
    // An element that is not visible ends the branch, so its children are not printed either.
    if (!IsVisible(element)) return;
    auto* label = dynamic_cast<Label*>(&element);
    const Rect bounds = element.WorldBound();
    // The empty string is padded to twice the depth, which indents each level by two spaces. The
    // numbers are x, y, width and height in the panel's world coordinates.
    fmt::print("{:{}}{} {} [{:.0f} {:.0f} {:.0f} {:.0f}]{} {}\n", "", 2 * depth, element.TypeName(), element.Name(),
               bounds.X, bounds.Y, bounds.Width, bounds.Height, element.HasFocus() ? " focused" : "",
               label ? label->Text() : "");
    for (Element* child : element.Children()) PrintTree(*child, depth + 1);
}

// With a target, each matching element is the root of its own tree; without one, each active
// document's panel is.
void PrintTrees(Driver&, const Arguments& arguments) {
    if (arguments.Has(0)) {
        for (const auto& element : Target(arguments[0]).Elements()) PrintTree(*element, 0);
        return;
    }
    for (const auto& document : Scene::FindAll<UiDocument>()) {
        if (document->IsActiveAndEnabled()) PrintTree(*document->GetPanel(), 0);
    }
}

// Constructing this object registers the commands. Capitals, brackets and dots in a usage decide
// how many words are accepted, so rewording one can change what scripts may write. No entry names
// a kind, so all of them keep the default, Play, and may be used inside `together`.
const Commands COMMANDS{
    {"click TARGET", "waits until it can be reached, and clicks, taps or submits it",
     [](Driver& driver, const Arguments& target) { driver.Hands->Click(Target(target[0])); }},
    {"hover TARGET", "moves the mouse, the focus or the cursor there",
     [](Driver& driver, const Arguments& target) { driver.Hands->Hover(Target(target[0])); }},
    {"tap [TARGET] [X Y]",
     "presses at fractions of the screen, or of what is seen of the target, from the top left; or in the middle", Tap},
    {"drag TARGET X Y", "drags from its middle to fractions of its size", Drag},
    {"wheel NOTCHES", "turns the mouse wheel; positive scrolls down", Wheel},
    {"key KEY [SECONDS]", "presses a key: escape, enter, f5, downArrow, leftCtrl+v", PressKeys},
    {"press BUTTON [SECONDS]", "south east west north start select lb rb lt rt up down left right", PressButton},
    {"stick DIRECTION [SECONDS]", "pushes the left stick up, down, left or right", PushStick},
    {"type TEXT", "types on the keyboard, or on the on-screen one if that is shown", Type},
    {"burst TEXT [KEY]", "types the whole text and then presses the key, such as enter, within one frame", TypeAtOnce},
    {"together COMMAND; COMMAND...",
     "runs what a player does, such as key, press, stick, click or type, with no frame between: all in one frame",
     Together},
    {"keyboard BUTTON", "closes the on-screen keyboard with done or cancel", CloseKeyboard},
    {"window CHANGE", "blur, focus, background or foreground", ChangeWindow},
    {"wait SECONDS", "lets the game run",
     [](Driver& driver, const Arguments& seconds) { driver.StepSeconds(seconds.Number(0)); }},
    {"frames COUNT", "runs that many frames",
     [](Driver& driver, const Arguments& count) { driver.Step(count.Integer(0)); }},
    {"shot FILE", "writes the screen as a PNG, into the working directory",
     [](Driver& driver, const Arguments& file) { driver.Shot(file[0]); }},
    {"tree [TARGET]", "prints the visible elements with their rectangles", PrintTrees},
};

} // namespace
} // namespace Playtest
