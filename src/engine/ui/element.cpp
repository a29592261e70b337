/*
 * Keeps the element tree: ownership, order, search, geometry and interaction state. Each child is
 * held twice, in `owned` for its lifetime and in `children` for its order, so Add and Detach
 * change both, while a reorder under the same parent touches `children` alone. Remove parks an
 * element in `removed`, where it stays alive until DestroyRemoved runs. Changes that can affect
 * selectors go to StyleResolver, and changes to the tree or its order mark the layout dirty. The
 * geometry getters combine the box of the last layout with the style's transform.
 */
#include "engine/ui/element.h"

#include <algorithm>

#include "engine/ui/css_values.h"
#include "engine/ui/element_registry.h"
#include "engine/ui/flex_layout.h"
#include "engine/ui/style_resolver.h"
#include "engine/ui/ui_document.h"

// Runs during static initialisation. The registry's map is built on first use, so the order in
// which source files are initialised does not matter.
REGISTER_ELEMENT(Element);

namespace {
/// Elements that have left their trees, until the end of the frame.
std::vector<std::unique_ptr<Element>> removed;

// Takes an element's owner out of a list, or answers null when the list does not hold it.
std::unique_ptr<Element> Extract(std::vector<std::unique_ptr<Element>>& owners, const Element* element) {
    const auto owner = std::ranges::find(owners, element, &std::unique_ptr<Element>::get);
    if (owner == owners.end()) return nullptr;
    std::unique_ptr<Element> extracted = std::move(*owner);
    owners.erase(owner);
    return extracted;
}
} // namespace

Element::Element() : style(std::make_unique<ElementStyle>()), layout(std::make_unique<ElementLayout>()) {}

Element::~Element() {
    Expire(); // before the manipulators and children go, which may look for it
}

const std::string& Element::Name() const {
    return name;
}

void Element::SetName(std::string value) {
    name = std::move(value);
    StyleResolver::InvalidateRules(*this);
}

Ref<Element> Element::Parent() const {
    return parent;
}

Ref<Panel> Element::GetPanel() const {
    if (parent) return parent->GetPanel();
    // The topmost element decides: the cast gives null when it is not a Panel, so a detached
    // subtree has none.
    return dynamic_cast<Panel*>(const_cast<Element*>(this));
}

const std::vector<Element*>& Element::Children() const {
    return children;
}

// Climbs from `other` towards the root, so the cost is its depth. Null is never contained.
bool Element::Contains(const Element* other) const {
    while (other && other != this) other = other->parent;
    return other != nullptr;
}

Element& Element::Add(std::unique_ptr<Element> child) {
    // The child must not be null, as it is dereferenced here.
    Element& added = *owned.emplace_back(std::move(child));
    children.push_back(&added);
    added.parent = this;
    added.style->IsRemoved = false;
    StyleResolver::InvalidateRules(added);
    StyleResolver::InvalidateValues(added);
    MarkLayoutDirty();
    return added;
}

std::unique_ptr<Element> Element::Detach() {
    // A removed element has no parent but still waits in `removed`. Taking it from there lets
    // MoveTo put it back before the frame ends, and DestroyRemoved then leaves it alone.
    if (!parent) return Extract(removed, this);
    Element& former = *std::exchange(parent, nullptr);
    std::erase(former.children, this);
    former.MarkLayoutDirty();
    style->IsRemoved = true;
    return Extract(former.owned, this);
}

void Element::Remove() {
    // Without a parent there is nothing to leave, so a second Remove in the same frame does
    // nothing.
    if (parent) removed.push_back(Detach());
}

// Each Remove erases the last pointer in `children`, so the loop holds no iterator that could go
// stale.
void Element::Clear() {
    while (!children.empty()) children.back()->Remove();
}

// The list is swapped out before it is cleared, because destructors may remove further elements.
// Those land in the fresh list, and the loop runs again until nothing is added.
void Element::DestroyRemoved() {
    while (!removed.empty()) std::exchange(removed, {}).clear();
}

void Element::MoveTo(Element& newParent, int index) {
    // Contains is true for the element itself and for its descendants; either as the new parent
    // would close a cycle.
    if (Contains(&newParent)) throw std::logic_error("An element cannot be moved into itself");
    if (parent != &newParent) {
        std::unique_ptr<Element> self = Detach();
        // Null means neither a parent nor `removed` owns it, for example when a caller still holds
        // its unique_ptr.
        if (!self) throw std::logic_error("Only an element that has been added can be moved");
        newParent.Add(std::move(self));
    }
    std::vector<Element*>& siblings = newParent.children;
    // Erased first, so `index` counts among the other siblings: moving A to 1 in A B C gives B A
    // C. The clamp makes -1 the first place and a large index the last.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    newParent.MarkLayoutDirty();
}

void Element::BringToFront() {
    // The size is one too many once the element is erased, and the clamp brings it back to the
    // end. The last child is painted over the others.
    if (parent) MoveTo(*parent, static_cast<int>(parent->children.size()));
}

void Element::SendToBack() {
    if (parent) MoveTo(*parent, 0);
}

std::vector<Element*> Element::Query(std::string_view query) {
    std::vector<Element*> matches;
    for (std::vector<Element*> pending{this}; !pending.empty();) {
        Element* element = pending.back();
        pending.pop_back();
        if (query.empty() || (query[0] == '.' ? element->HasClass(query.substr(1)) : element->name == query)) {
            matches.push_back(element);
        }
        // Pushed in reverse, so the first child is popped next and matches come out in tree order,
        // parents before children.
        pending.insert(pending.end(), element->children.rbegin(), element->children.rend());
    }
    return matches;
}

bool Element::HasLayout() const {
    return layout->IsPlaced;
}

Rect Element::Layout() const {
    return layout->Box;
}

Rect Element::ContentRect() const {
    const Rect content = Rect{0, 0, layout->Box.Width, layout->Box.Height}.Shrunk(layout->Frame);
    return {content.X, content.Y, std::max(content.Width, 0.0f), std::max(content.Height, 0.0f)};
}

std::optional<Rect> Element::ClipRect() const {
    // Padding stays inside the clip, unlike in ContentRect; only the borders are cut off. This
    // reads the values as last resolved, without an update.
    if (style->Values.Is(Style::Overflow, Keyword::Visible)) return std::nullopt;
    return Rect{0, 0, layout->Box.Width, layout->Box.Height}.Shrunk(style->Values.Sides(Style::BorderLeftWidth, 0));
}

Affine Element::LocalToParent() const {
    // The style is a cache, and a transform that has just been set counts at once.
    const ComputedStyle& values = const_cast<Element*>(this)->ResolvedStyle();
    const Rect& box = layout->Box;
    // Percentages of translate count against the element's own box: 50% of a width of 200 moves it
    // by 100.
    const Vec2 position = box.Min() + values.Get<LengthPair>(Style::Translate).Of(box.Size());
    const float degrees = values.Get<float>(Style::Rotate);
    const Vec2 scale = values.Get<Vec2>(Style::Scale);
    // Without rotation and scale the two origin steps cancel out, so a plain translation is
    // enough.
    if (degrees == 0 && scale == Vec2(1, 1)) return Affine::Translation(position);

    const Vec2 origin = values.Get<LengthPair>(Style::TransformOrigin).Of(box.Size());
    // Applies from right to left. With a scale of 2 about (50, 50), the corner (0, 0) goes to
    // (-50, -50), then (-100, -100), and ends at (-50, -50) plus the position.
    return Affine::Translation(position + origin) * Affine::Rotation(degrees) * Affine::Scaling(scale) *
           Affine::Translation(-origin);
}

Affine Element::LocalToPanel() const {
    return parent ? parent->LocalToPanel() * LocalToParent() : LocalToParent();
}

Rect Element::WorldBound() const {
    return LocalToPanel().BoundsOf({0, 0, layout->Box.Width, layout->Box.Height});
}

Vec2 Element::WorldToLocal(Vec2 panelPoint) const {
    // A scale of 0 flattens the element and leaves no inverse; the answer is then (0, 0).
    const std::optional<Affine> inverse = LocalToPanel().Inverse();
    return inverse ? *inverse * panelPoint : Vec2(0, 0);
}

void Element::MarkLayoutDirty() {
    FlexLayout::Invalidate(*this);
}

bool Element::IsEnabled() const {
    return enabled;
}

bool Element::IsEnabledInHierarchy() const {
    return enabled && (!parent || parent->IsEnabledInHierarchy());
}

void Element::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value) StyleResolver::InvalidateRules(*this);
}

bool Element::IsPickable() {
    // An explicit SetPickable wins, but the style is resolved either way, since value_or evaluates
    // its argument first.
    return pickable.value_or(ResolvedStyle().Is(Style::PointerEvents, Keyword::Auto));
}

void Element::SetPickable(bool value) {
    pickable = value;
}

void Element::SetState(State state, bool on) {
    if (HasState(state) == on) return;
    // The check above guarantees that the bit differs, so flipping it sets it to `on`. With Hover
    // on, states is 1, and adding Focus makes it 5.
    states ^= 1u << static_cast<int>(state);
    StyleResolver::InvalidateRules(*this);
}

bool Element::HasState(State state) const {
    return states >> static_cast<int>(state) & 1;
}

// The value is tested in each condition, so a known name with a bad value, such as enabled="yes",
// also ends in the last branch and answers false.
bool Element::SetAttribute(std::string_view attribute, std::string_view value) {
    const bool isFlag = value == "true" || value == "false";
    if (attribute == "name") {
        SetName(std::string(value));
    } else if (attribute == "class") {
        // Adds to the classes already present rather than replacing them.
        for (const std::string_view className : Css::Split(value, " ")) AddClass(className);
    } else if (attribute == "tab-index" && Css::Quantity(value)) {
        TabIndex = static_cast<int>(*Css::Quantity(value));
    } else if (attribute == "enabled" && isFlag) {
        SetEnabled(value == "true");
    } else if (attribute == "focusable" && isFlag) {
        SetFocusable(value == "true");
    } else if (attribute == "pickable" && isFlag) {
        SetPickable(value == "true");
    } else {
        return false;
    }
    return true;
}
