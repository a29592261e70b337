/*
 * Checks what the game shows, saves, logs and does, and waits for it to come true instead of
 * looking once. The checks hand the driver a condition that it polls: WaitUntil takes a test and a
 * fixed message, while WaitWhile takes a function that returns the current obstacle, or nothing
 * when the expectation holds. Checks on an element's state go through ExpectOfAny, which is
 * content with one matching element. Most checks only read, but a met address expectation also
 * removes the addresses it matched.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_input.h"
#include "playtest/command.h"
#include "playtest/driver.h"

namespace Playtest {
namespace {

/// Waits until one of the target's elements has no obstacle.
void ExpectOfAny(Driver& driver, const std::string& selector, const std::function<Obstacle(Element&)>& check) {
    const Target target(selector);
    // Elements are looked up anew in each poll, so one that appears during the wait is found. If
    // none passes, the message tells of the first obstacle: for two matches that are both disabled
    // it reads "SELECTOR is disabled", and for no match "SELECTOR does not exist".
    driver.WaitWhile([&]() -> Obstacle {
        Obstacle first;
        for (const auto& element : target.Elements()) {
            const Obstacle obstacle = check(*element);
            if (!obstacle) return std::nullopt;
            if (!first) first = obstacle;
        }
        return selector + " " + first.value_or("does not exist");
    });
}

// The message is built by the caller even when the condition holds, so the expression passed for
// it must be valid in both cases.
Obstacle Unless(bool holds, std::string otherwise) {
    return holds ? Obstacle() : std::move(otherwise);
}

template <bool VISIBLE>
void ExpectVisible(Driver& driver, const Arguments& arguments) {
    const Target target(arguments[0]);
    // The hidden form passes in the first poll if the target has not appeared yet, so it does not
    // prove that something was shown and then went away.
    driver.WaitUntil([&] { return target.IsVisible() == VISIBLE; },
                     target.Name() + (VISIBLE ? " is not visible" : " is still visible"));
}

template <bool PRESENT>
void ExpectClass(Driver& driver, const Arguments& arguments) {
    // Both forms need an existing element, and one is enough. If two match and only one has the
    // class, "class" and "no-class" both pass, so a selector should name a single element where
    // that matters.
    ExpectOfAny(driver, arguments[0], [&](Element& element) {
        return Unless(element.HasClass(arguments[1]) == PRESENT,
                      (PRESENT ? "lacks class " : "has class ") + arguments[1]);
    });
}

template <bool ENABLED>
void ExpectEnabled(Driver& driver, const Arguments& arguments) {
    // This asks for the state in the hierarchy, so an element counts as disabled through an
    // ancestor too. As with classes, a target that does not exist fails both forms.
    ExpectOfAny(driver, arguments[0], [](Element& element) {
        return Unless(element.IsEnabledInHierarchy() == ENABLED, ENABLED ? "is disabled" : "is enabled");
    });
}

template <bool WHOLE>
void ExpectText(Driver& driver, const Arguments& arguments) {
    const auto fits = [&](const std::string& text) {
        // An empty TEXT is found at position 0 of whatever text there is, so the contains form
        // then asks only for a visible element that has a text.
        return WHOLE ? text == arguments[1] : text.find(arguments[1]) != text.npos;
    };
    ExpectOfAny(driver, arguments[0], [&](Element& element) -> Obstacle {
        if (!IsVisible(element)) return "is not visible";
        const auto texts = TextsOf(element);
        // The join puts quotes between the texts, so an element with the labels Play and Quit is
        // reported as reads "Play", "Quit".
        return Unless(std::ranges::any_of(texts, fits), fmt::format("reads \"{}\"", fmt::join(texts, "\", \"")));
    });
}

void ExpectFocus(Driver& driver, const Arguments& arguments) {
    ExpectOfAny(driver, arguments[0], [](Element& element) {
        const Ref<Element> focused = UiInput::FocusedElement();
        // Focus on a descendant counts, so the target may be a whole panel. The null test comes
        // before Contains, which then gets only an existing element.
        return Unless(focused && element.Contains(focused), "has no focus; it is on " + Describe(focused));
    });
}

void ExpectCount(Driver& driver, const Arguments& arguments) {
    const Target target(arguments[0]);
    driver.WaitWhile([&] {
        // Only elements are counted, not scene objects, and hidden ones are left out. A NUMBER of
        // 0 therefore passes when nothing matches as well as when all matches are hidden.
        const auto count = std::ranges::count_if(target.Elements(), [](const auto& each) { return IsVisible(*each); });
        return Unless(count == arguments.Integer(1), fmt::format("{} of {} are visible", count, target.Name()));
    });
}

/// The rectangles of both, once neither has moved for a few frames, so that a button that is still growing in
/// does not pass for a small one. A scene object is seen by its picture, and the whole of that must be on the screen.
void ExpectApart(Driver& driver, const Arguments& arguments) {
    constexpr int RESTING_FRAMES = 3;
    const Target one(arguments[0]);
    const Target other(arguments[1]);
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
    const auto boundsOf = [&screen](const Target& target) -> std::optional<Rect> {
        // The first visible element decides. Scene objects are tried only if there is none, and
        // one that sticks out is passed over: its intersection with the screen is then smaller
        // than its bounds.
        for (const auto& element : target.Elements()) {
            if (IsVisible(*element)) return ScreenBounds(*element);
        }
        for (const auto& object : target.Objects()) {
            const auto bounds = ScreenBounds(*object);
            if (bounds && screen.Intersection(*bounds) == *bounds) return bounds;
        }
        return std::nullopt;
    };
    // Kept outside the polled function because the rectangles are compared from poll to poll, and
    // the last ones are used after the wait.
    std::pair<Rect, Rect> last;
    int restingFrames = 0;
    driver.WaitWhile([&]() -> Obstacle {
        const auto a = boundsOf(one);
        const auto b = boundsOf(other);
        if (!a || !b) return (a ? other : one).Name() + " is not in sight";
        const std::pair now{*a, *b};
        // The first sight of a new position sets the count to 0 and each equal one after it adds
        // 1, so a pair at rest passes in the fourth poll that sees it there. Any movement starts
        // the count again.
        restingFrames = now == last ? restingFrames + 1 : 0;
        last = now;
        return Unless(restingFrames >= RESTING_FRAMES, "they keep moving");
    });
    // The overlap is judged once, after both have come to rest, and fails at once: waiting longer
    // would not part them.
    if (!last.first.Intersection(last.second).IsEmpty()) Fail("{} lies on {}", one.Name(), other.Name());
}

void ExpectSave(Driver& driver, const Arguments& arguments) {
    using Json = nlohmann::json;
    // The words are FILE, POINTER and JSON, so exactly two means a pointer without a value to
    // compare. One word asks only that the file exists.
    if (arguments.Words.size() == 2) Fail("POINTER needs its JSON");
    const std::filesystem::path file = driver.Machine.DataFolder / arguments[0];
    driver.WaitWhile([&]() -> Obstacle {
        if (!exists(file)) return "there is no save file " + arguments[0];
        if (!arguments.Has(1)) return std::nullopt;

        // With exceptions turned off, text that cannot be parsed gives a discarded value. A file
        // caught while half written is then an obstacle for this poll and may pass in a later one.
        const Json saved = Json::parse(Files::Read(file), nullptr, false);
        const Json::json_pointer pointer(arguments[1]);
        if (saved.is_discarded()) return arguments[0] + " is not JSON";
        if (!saved.contains(pointer)) return fmt::format("there is no {} in {}", arguments[1], saved.dump());
        // The lookup comes after the contains test because a const document cannot add a missing
        // entry. The expected value is parsed as JSON too, so a string needs its quotes, and
        // values are compared, not their spelling: 1 equals 1.0.
        return Unless(saved[pointer] == Json::parse(arguments[2]), arguments[1] + " is " + saved[pointer].dump());
    });
}

void ExpectNoSave(Driver& driver, const Arguments& arguments) {
    // The path is tested in each poll, so a file that the game is about to delete may still be
    // there at first.
    driver.WaitUntil([&] { return !exists(driver.Machine.DataFolder / arguments[0]); }, arguments[0] + " exists");
}

void ExpectLog(Driver& driver, const Arguments& arguments) {
    driver.WaitUntil([&] { return driver.GameLog.Take(arguments[0]); }, "that was not logged");
}

void ExpectUrl(Driver& driver, const Arguments& arguments) {
    // A reference, so that erasing below changes the machine's own list.
    std::vector<std::string>& opened = driver.Machine.OpenedUrls;
    const auto fits = [&](const std::string& url) { return url.find(arguments[0]) != url.npos; };
    driver.WaitWhile([&] {
        // What matches is used up, so one opening cannot satisfy two expectations in a row, but a
        // single expectation also takes several matches at once. The message is right whichever
        // argument is evaluated first, since it is needed only when nothing was erased.
        return Unless(std::erase_if(opened, fits) > 0,
                      fmt::format("the opened addresses are [{}]", fmt::join(opened, ", ")));
    });
}

void ExpectScene(Driver& driver, const Arguments& arguments) {
    driver.WaitWhile([&] { return Unless(Scene::Name() == arguments[0], "the scene is " + Scene::Name()); });
}

void ExpectWindow(Driver& driver, const Arguments& arguments) {
    const glm::ivec2 size{arguments.Integer(0), arguments.Integer(1)};
    // Choice answers with the position in the list, so the order here matters: windowed is 0 and
    // fullscreen 1.
    const bool fullscreen = arguments.Choice(2, {"windowed", "fullscreen"}) == 1;
    // Held by reference, so that each poll sees the present size and mode.
    const auto& machine = driver.Machine;
    driver.WaitWhile([&] {
        return Unless(machine.Size == size && machine.Fullscreen == fullscreen,
                      fmt::format("the window is {} {} {}", machine.Size.x, machine.Size.y,
                                  machine.Fullscreen ? "fullscreen" : "windowed"));
    });
}

void ExpectQuit(Driver& driver, const Arguments&) {
    driver.WaitUntil([&] { return driver.Machine.IsQuitRequested(); }, "the game has not quit");
}

const Commands COMMANDS{
    {"expect visible TARGET", "it is shown and on the screen; a scene object is active", ExpectVisible<true>},
    {"expect hidden TARGET", "it is not visible, or does not exist", ExpectVisible<false>},
    {"expect clickable TARGET", "a press would reach it",
     [](Driver& driver, const Arguments& target) { driver.Hands->Reach(Target(target[0])); }},
    {"expect enabled TARGET", "it is enabled, and so are its ancestors", ExpectEnabled<true>},
    {"expect disabled TARGET", "it or an ancestor is disabled", ExpectEnabled<false>},
    {"expect class TARGET CLASS", "it has the style class", ExpectClass<true>},
    {"expect no-class TARGET CLASS", "it lacks the style class", ExpectClass<false>},
    {"expect text TARGET TEXT", "a label in it reads exactly that, markup aside", ExpectText<true>},
    {"expect contains TARGET TEXT", "a label in it contains that", ExpectText<false>},
    {"expect focus TARGET", "it, or something in it, has the focus", ExpectFocus},
    {"expect count TARGET NUMBER", "that many matches are visible", ExpectCount},
    {"expect apart TARGET TARGET", "both are in sight, and no part of one lies on the other", ExpectApart},
    {"expect save FILE [POINTER JSON]", "the save file exists, and holds that value at /a/JSON/pointer", ExpectSave},
    {"expect no-save FILE", "there is no such save file", ExpectNoSave},
    {"expect log TEXT", "it was logged; this excuses a warning or error of the command before", ExpectLog},
    {"expect url TEXT", "an address that contains the text was opened", ExpectUrl},
    {"expect scene NAME", "that scene is loaded", ExpectScene},
    {"expect window WIDTH HEIGHT MODE", "the window has that size, and is windowed or fullscreen", ExpectWindow},
    {"expect quit", "the game has ended itself", ExpectQuit},
};

} // namespace
} // namespace Playtest
