/*
 * Finds the UI elements and scene objects that a selector names, and tells where they are on the
 * screen and whether they can be seen. The constructor parses the text into steps once; Elements
 * and Objects then walk the steps afresh on each call, narrowing a scope from one step to the
 * next. So an answer reflects the game as it is at that moment. A target made from a given element
 * or object has no steps and answers with that alone.
 */
#include "playtest/target.h"

#include <algorithm>
#include <regex>

#include "engine/core/application.h"
#include "engine/core/unicode.h"
#include "engine/render/rich_text.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_document.h"
#include "playtest/script.h"

namespace Playtest {
namespace {

constexpr float FAINTEST_VISIBLE = 0.05f;

template <class Node, class Test>
void CollectBelow(Node& parent, const Test& test, std::vector<Ref<Node>>& found) {
    for (Node* child : parent.Children()) {
        // Two parents in the scope may lie one inside the other and reach the same node twice. A
        // duplicate would shift the indices, which follow the order of this walk, parents before
        // their children.
        if (test(*child) && std::ranges::count(found, child, &Ref<Node>::Get) == 0) found.push_back(child);
        CollectBelow(*child, test, found);
    }
}

template <class Node>
void KeepOnly(std::vector<Ref<Node>>& nodes, std::optional<std::size_t> index) {
    // An index past the end leaves nothing; it is not an error here.
    if (index) nodes = *index < nodes.size() ? std::vector{nodes[*index]} : std::vector<Ref<Node>>();
}

void PreferVisible(std::vector<Ref<Element>>& elements) {
    // What is only scrolled out of sight keeps its place in a list, so that indices do not shift.
    const auto isAway = [](const Ref<Element>& each) {
        return !each->IsShown() || TotalOpacity(*each) < FAINTEST_VISIBLE;
    };
    // When all of them are away they stay, so the caller can still tell a hidden target from a
    // missing one.
    if (!std::ranges::all_of(elements, isAway)) std::erase_if(elements, isAway);
}

} // namespace

Target::Target(std::string selector) : name(std::move(selector)) {
    // The groups are name, classes, index and text. Levels/.level!locked[0] gives a step named
    // Levels, then one without a name that wants "level", refuses "locked" and has index 0. The
    // text runs to the end of the selector, slashes included, so no step can follow it.
    static const std::regex STEP(R"(([^.!\[=/]*)((?:[.!][\w-]+)*)(?:\[(\d{1,6})\])?(?:=(.*)$|/(?!$)|$))");
    static const std::regex CLASS(R"([.!][\w-]+)");

    std::smatch match;
    auto rest = name.cbegin();
    do {
        // The match has to begin exactly at `rest`, or stray characters would be skipped. The
        // pattern also matches nothing at all, so an empty selector is refused separately.
        if (!std::regex_search(rest, name.cend(), match, STEP, std::regex_constants::match_continuous) ||
            name.empty()) {
            Fail("\"{}\" is not a selector", name);
        }
        Step& step = steps.emplace_back(Step{match[1]});
        for (std::sregex_iterator each(match[2].first, match[2].second, CLASS), end; each != end; ++each) {
            (each->str()[0] == '.' ? step.Classes : step.AbsentClasses).push_back(each->str().substr(1));
        }
        if (match[3].matched) step.Index = std::stoul(match[3]);
        if (match[4].matched) step.Text = match[4];
        rest = match[0].second;
    } while (rest != name.cend());
}

Target::Target(Element& element) : name(Describe(&element)), fixedElement(&element) {}

Target::Target(SceneObject& object) : name(object.Name), fixedObject(&object) {}

bool Target::Step::Matches(Element& element) const {
    const auto has = [&element](const std::string& className) { return element.HasClass(className); };
    // An empty name fits any element. The text must equal a label's whole text: =Brandy does not
    // match "Brandy Sour".
    return (Name.empty() || element.Name() == Name) && std::ranges::all_of(Classes, has) &&
           std::ranges::none_of(AbsentClasses, has) && (!Text || std::ranges::count(TextsOf(element), *Text) > 0);
}

std::vector<Ref<Element>> Target::Elements() const {
    if (steps.empty()) return fixedElement ? std::vector{fixedElement} : std::vector<Ref<Element>>();

    std::vector<Ref<Element>> scope;
    std::vector<Ref<Element>> namedPanels;
    for (const auto& document : Scene::FindAll<UiDocument>()) {
        if (!document->IsActiveAndEnabled() || !document->GetPanel()) continue;
        scope.push_back(document->GetPanel());
        // Lets Options/BackBtn begin with the document's object, which is no element itself: its
        // panel stands in as a match of the first step. A selector of one step gets no such match,
        // as a panel is not what it asks for.
        if (steps.size() > 1 && document->Object().Name == steps[0].Name) namedPanels.push_back(document->GetPanel());
    }

    for (const Step& step : steps) {
        // Emptied by the exchange, so the panels count for the first step only.
        std::vector<Ref<Element>> found = std::exchange(namedPanels, {});
        for (const auto& parent : scope)
            CollectBelow(
                *parent, [&](Element& each) { return step.Matches(each); }, found);
        // Must come before the index is applied: of three matches with the first hidden, [1] is
        // the third. A middle step without an index keeps its hidden matches.
        if (step.Index || &step == &steps.back()) PreferVisible(found);
        KeepOnly(found, step.Index);
        scope = std::move(found);
    }
    return scope;
}

std::vector<Ref<SceneObject>> Target::Objects() const {
    if (steps.empty()) {
        return fixedObject && fixedObject->IsActiveInHierarchy() ? std::vector{fixedObject}
                                                                 : std::vector<Ref<SceneObject>>();
    }

    std::vector<Ref<SceneObject>> scope{&Scene::Root()};
    for (const Step& step : steps) {
        // These conditions apply to elements alone, so a selector that uses them names no scene
        // object.
        if (!step.Classes.empty() || !step.AbsentClasses.empty() || step.Text) return {};
        const auto matches = [&](SceneObject& each) { return each.Name == step.Name && each.IsActiveInHierarchy(); };
        std::vector<Ref<SceneObject>> found;
        for (const auto& parent : scope) CollectBelow(*parent, matches, found);
        KeepOnly(found, step.Index);
        scope = std::move(found);
    }
    return scope;
}

bool Target::IsVisible() const {
    // Scene objects are asked only when no element matches; a hidden element is not made visible
    // by an object of the same name.
    const auto elements = Elements();
    if (elements.empty()) {
        // A document's object is always active: that says nothing of what the player sees.
        return std::ranges::any_of(Objects(), [](const Ref<SceneObject>& each) { return !each->Get<UiDocument>(); });
    }
    return std::ranges::any_of(elements, [](const Ref<Element>& each) { return Playtest::IsVisible(*each); });
}

bool IsVisible(Element& element) {
    // The panel is tested first because ScreenBounds needs one.
    if (!element.GetPanel() || !element.IsShown() || !element.HasLayout()) return false;
    const Rect bounds = ScreenBounds(element);
    // Overlapping the screen in part is enough, but merely touching its edge is not.
    return TotalOpacity(element) >= FAINTEST_VISIBLE && bounds.XMax() > 0 && bounds.YMax() > 0 &&
           bounds.X < Screen::Size().x && bounds.Y < Screen::Size().y;
}

float TotalOpacity(Element& element) {
    // Opacities multiply up to the root: 0.5 inside a parent of 0.08 gives 0.04, which is below
    // the visible limit of 0.05.
    return element.Opacity() * (element.Parent() ? TotalOpacity(*element.Parent()) : 1);
}

Rect ScreenBounds(const Element& element) {
    const Rect bounds = element.WorldBound();
    const Ref<Panel> panel = element.GetPanel();
    // The y axes of panel and screen run opposite ways, so the panel's YMax gives the lower corner
    // on the screen.
    return Rect::FromCorners(panel->PanelToScreen({bounds.X, bounds.YMax()}),
                             panel->PanelToScreen({bounds.XMax(), bounds.Y}));
}

std::optional<Rect> ScreenBounds(const SceneObject& object) {
    const Ref<SpriteRenderer> picture = object.Get<SpriteRenderer>();
    // Without a sprite or a main camera there is no place on the screen to give.
    if (!picture || !Camera::Main()) return std::nullopt;
    const Rect world = object.LocalToWorld().BoundsOf(picture->LocalBounds());
    return Rect::FromCorners(Camera::Main()->WorldToScreen({world.Min(), 0}),
                             Camera::Main()->WorldToScreen({world.Max(), 0}));
}

std::vector<std::string> TextsOf(Element& element) {
    std::vector<std::string> texts;
    for (const auto& label : element.FindAll<Label>()) {
        // Only the parsed characters count, so a selector is written without the label's markup.
        if (label->IsShown()) texts.push_back(Unicode::Encode(RichText::Parse(label->Text()).Characters));
    }
    return texts;
}

std::string Describe(const Element* element) {
    if (!element) return "nothing";
    std::string path = element->Name().empty() ? fmt::format("<{}>", element->TypeName()) : element->Name();
    for (const Element* above = element->Parent(); above; above = above->Parent()) {
        // Unnamed ancestors are left out. The path still works as a selector when the element has
        // a name, since a step matches at any depth.
        if (!above->Name().empty()) path = above->Name() + "/" + path;
    }
    return path;
}

} // namespace Playtest
