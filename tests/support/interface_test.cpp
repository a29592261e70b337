/*
 * Puts small documents on the screen and plays the gestures of a player on them. Show writes a
 * document's files into the content overlay and instantiates it, and the gestures report to
 * Devices and then step the engine, so that a test can look at the outcome straight after the
 * call.
 */
#include "support/interface_test.h"

namespace {
constexpr std::string_view ACTIONS = R"({"version": 1, "name": "Test", "maps": [{"name": "UI",
    "actions": [{"name": "Navigate", "type": "PassThrough"}, {"name": "Submit", "type": "Button"},
                {"name": "Cancel", "type": "Button"}],
    "bindings": [{"action": "Submit", "path": "<Keyboard>/enter"}, {"action": "Cancel", "path": "<Keyboard>/escape"}]
}]})";
} // namespace

InterfaceTest::InterfaceTest() : actions(Data::Parse(ACTIONS, "actions.json")) {
    actions.Enable();
    InterfaceInput::SetActions(&actions);
}

Ref<Element> InterfaceTest::Show(std::string_view elements, std::string_view rules, std::string_view components) {
    // The counter keeps the files of several documents apart and also serves as sorting order,
    // which puts a later document above an earlier one.
    const std::string name = fmt::format("Document{}", ++documentCount);
    WriteContent(name + ".css", rules);
    WriteContent(name + ".xml", fmt::format(R"(<Document><Style src="{}.css"/>{}</Document>)", name, elements));
    // Doubled braces are literal ones to fmt. The comma is added only when there are further
    // components, as the JSON would be invalid otherwise.
    const Ref<SceneObject> object = Instantiate(fmt::format(
        R"({{"name": "{0}", "components": {{"UiDocument": {{"source": "{0}.xml", "sortingOrder": {1},
             "panelSettings": "ui/panels.json#default"}}{2}{3}}}}})",
        name, documentCount, components.empty() ? "" : ",", components));
    Step();
    return object->Get<UiDocument>()->Root();
}

std::string FocusedName() {
    const Ref<Element> focused = UiInput::FocusedElement();
    return focused ? focused->Name() : "";
}

void InterfaceTest::Point(PointerSample::Kind what, Vec2 point, int pointerId) {
    // Devices count y from the bottom and tests from the top: on a screen 1080 high, 100 is
    // reported as 980.
    Devices::ReportPointer({.What = what, .PointerId = pointerId, .Position = {point.x, host.Size.y - point.y}});
    Step();
}

void InterfaceTest::Click(Vec2 point, int pointerId) {
    // Point steps a frame itself, so press and release are seen in separate frames.
    Point(PointerSample::Kind::Down, point, pointerId);
    Point(PointerSample::Kind::Up, point, pointerId);
}

void InterfaceTest::Scroll(Vec2 point, float notches) {
    Devices::ReportPointer(
        {.What = PointerSample::Kind::Wheel, .Position = {point.x, host.Size.y - point.y}, .Wheel = {0, notches}});
    Step();
}

void InterfaceTest::PressKey(const std::string& key) {
    Devices::ReportKey(key, true);
    // Without this frame, the key would be down and up again before the engine had looked at it.
    Step();
    Devices::ReportKey(key, false);
    Step();
}
