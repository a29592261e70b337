#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/element.h"

namespace Playtest {

/// What a command acts on: elements or scene objects, looked up afresh whenever it is asked.
class Target {
public:
    /// A selector, as `playtest --help` describes them. Throws Failure.
    explicit Target(std::string selector);
    explicit Target(Element& element);
    explicit Target(SceneObject& object);

    const std::string& Name() const { return name; }
    /// The visible matches, or all of them when none is visible.
    std::vector<Ref<Element>> Elements() const;
    /// The active matches.
    std::vector<Ref<SceneObject>> Objects() const;
    bool IsVisible() const;

private:
    struct Step {
        std::string Name;
        std::vector<std::string> Classes;
        std::vector<std::string> AbsentClasses;
        std::optional<std::size_t> Index;
        std::optional<std::string> Text;

        bool Matches(Element& element) const;
    };

    std::string name;
    std::vector<Step> steps;
    Ref<Element> fixedElement;
    Ref<SceneObject> fixedObject;
};

/// Shown, not faded away, and at least partly on the screen. It may still be covered.
bool IsVisible(Element& element);
/// With that of its ancestors.
float TotalOpacity(Element& element);
/// In screen pixels.
Rect ScreenBounds(const Element& element);
/// Where its picture is seen, in screen pixels; none without a picture of its own or a camera.
std::optional<Rect> ScreenBounds(const SceneObject& object);
/// What the visible labels in it read, without markup.
std::vector<std::string> TextsOf(Element& element);
/// Its path of names, for messages.
std::string Describe(const Element* element);

} // namespace Playtest
