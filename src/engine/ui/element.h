#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/style_value.h"
#include "engine/ui/ui_events.h"

class DrawList;
class Element;
class Panel;
class StyleDeclaration;
class StyleSheet;
struct ElementLayout;
struct ElementStyle;

/// A reusable behaviour of an element. It subscribes as itself, so its handlers go when it does.
class Manipulator : public Tracked {
protected:
    friend class Element;
    virtual void Attach(Element& target) = 0;
    virtual void Detach(Element& /*target*/) {}
};

/// A box in a document's tree. Its parent owns it; everyone else holds a Ref.
class Element : public Tracked {
public:
    Element();
    ~Element() override;

    /// The XML tag, and what a type selector matches.
    virtual std::string_view TypeName() const { return "Element"; }
    const std::string& Name() const;
    void SetName(std::string name);
    std::any UserData;

    // The tree

    Ref<Element> Parent() const;
    /// None until it is part of a document.
    Ref<Panel> GetPanel() const;
    const std::vector<Element*>& Children() const;
    /// True for this element too.
    bool Contains(const Element* other) const;

    Element& Add(std::unique_ptr<Element> child);
    /// Makes a last child: `row->Add<Label>("cell-label")`.
    template <class T = Element>
    Ref<T> Add(std::string_view className = {}) {
        Element& child = Add(std::make_unique<T>());
        if (!className.empty()) child.AddClass(className);
        return static_cast<T*>(&child);
    }
    /// Leaves the tree at once, and is destroyed at the end of the frame.
    void Remove();
    /// Removes all children.
    void Clear();
    /// The destruction step of a frame.
    static void DestroyRemoved();
    void MoveTo(Element& newParent, int index);
    void BringToFront();
    void SendToBack();

    /// The first T in tree order, this element included, that matches "Name", ".class" or "" (any).
    template <class T = Element>
    Ref<T> Find(std::string_view query = {}) {
        const auto matches = FindAll<T>(query);
        return matches.empty() ? nullptr : matches.front();
    }
    template <class T = Element>
    std::vector<Ref<T>> FindAll(std::string_view query = {}) {
        std::vector<Ref<T>> matches;
        for (Element* element : Query(query)) {
            if (T* match = dynamic_cast<T*>(element)) matches.push_back(match);
        }
        return matches;
    }

    // Style

    bool HasClass(std::string_view name) const;
    void AddClass(std::string_view name);
    void RemoveClass(std::string_view name);
    void SetClass(std::string_view name, bool present);
    const std::vector<std::string>& Classes() const { return classes; }
    /// The sheet and its imports apply to this element and all below it.
    void AddStyleSheet(std::shared_ptr<const StyleSheet> sheet);

    /// Inline styles, which win over every style sheet.
    void SetStyle(Style property, Length value);
    void SetStyle(Style property, Color value);
    /// CSS declarations: "border: 2px solid #0ff; position: absolute".
    void SetStyle(std::string_view declarations);
    void SetStyle(const std::vector<StyleDeclaration>& declarations);
    void ClearStyle(Style property);
    void SetDisplayed(bool displayed);
    /// Unlike SetDisplayed, this keeps its place in the layout.
    void SetVisible(bool visible);
    void SetBackgroundImage(const Sprite& sprite);
    void SetOpacity(float opacity);
    void SetTranslate(Vec2 offset);
    /// Clockwise degrees.
    void SetRotation(float degrees);
    void SetScale(Vec2 scale);

    /// Resolved values, in panel units. Asking brings the style (not the layout) up to date.
    const ComputedStyle& ResolvedStyle();
    float ResolvedLength(Style property);
    Color ResolvedColor(Style property);
    /// Its own display, whatever its ancestors'.
    bool IsDisplayed();
    /// Displayed and visible, and so are its ancestors.
    bool IsShown();
    Sprite BackgroundImage();
    float Opacity();
    Vec2 Translate();
    float Rotation();
    Vec2 Scale();

    // Geometry, as of the last layout

    bool HasLayout() const;
    /// The border box within the parent's, before translate, rotate and scale.
    Rect Layout() const;
    /// Inside border and padding, from the element's own top left.
    Rect ContentRect() const;
    /// What its children are clipped to, from its own top left; none unless it hides its overflow.
    std::optional<Rect> ClipRect() const;
    Affine LocalToParent() const;
    Affine LocalToPanel() const;
    /// In panel units, transforms included.
    Rect WorldBound() const;
    Vec2 WorldToLocal(Vec2 panelPoint) const;

    // Interaction

    bool IsEnabled() const;
    bool IsEnabledInHierarchy() const;
    /// A disabled element and all below it match :disabled, and get no clicks, presses or focus.
    void SetEnabled(bool enabled);
    /// Whether the pointer can hit this element itself (its children decide for themselves).
    bool IsPickable();
    /// Overrides pointer-events, for this element alone.
    void SetPickable(bool pickable);
    bool IsFocusable() const;
    void SetFocusable(bool focusable);
    /// Orders Next and Previous navigation; below 0 keeps all navigation away.
    int TabIndex = 0;
    /// Does nothing unless it is focusable, enabled and shown.
    void Focus();
    void Blur();
    bool HasFocus() const;
    void CapturePointer(int pointerId);
    void ReleasePointer(int pointerId);
    bool HasPointerCapture(int pointerId) const;

    /// `button->On<ClickEvent>().Add(this, &View::OnClick)`
    template <class E>
    Event<E&>& On(Phase phase = Phase::Bubble) {
        std::shared_ptr<EventBase>& slot = handlers[{typeid(E), phase}];
        if (!slot) slot = std::make_shared<Event<E&>>();
        return static_cast<Event<E&>&>(*slot);
    }
    /// Dispatches an event with this element as its target, at once. Answers it as the handlers left it.
    template <class E>
    E Send(E event = {}) {
        Dispatch(event, typeid(E), E::BUBBLES, [&event](EventBase& slot) { static_cast<Event<E&>&>(slot)(event); });
        return event;
    }

    /// The element owns it.
    template <class T, class... Args>
    Ref<T> AddManipulator(Args&&... args) {
        return static_cast<T*>(&AddManipulator(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Manipulator& AddManipulator(std::unique_ptr<Manipulator> manipulator);
    void RemoveManipulator(Manipulator* manipulator);

    // For kinds of element

    /// Takes an XML attribute; false when it is unknown or its value is bad.
    virtual bool SetAttribute(std::string_view name, std::string_view value);
    /// Where the children written in a document go.
    virtual Element& ContentContainer() { return *this; }
    /// The size of a leaf's own content, given the width it may take (which may be infinite).
    virtual std::optional<Vec2> MeasureContent(float /*availableWidth*/) { return std::nullopt; }
    /// Draws over the background and under the children, from the element's own top left.
    virtual void DrawContent(DrawList& /*list*/) {}
    void MarkLayoutDirty();

    enum class State { Hover, Active, Focus };
    /// What :hover, :active and :focus match. Set by the event system.
    void SetState(State state, bool on);
    bool HasState(State state) const;

private:
    friend class FlexLayout;
    friend class StyleResolver;
    friend class StyleSelector;

    std::unique_ptr<Element> Detach();
    void SetInline(Style property, StyleValue value);
    std::vector<Element*> Query(std::string_view query);
    void Dispatch(UiEvent& event, std::type_index type, bool bubbles, const std::function<void(EventBase&)>& raise);

    std::map<std::pair<std::type_index, Phase>, std::shared_ptr<EventBase>> handlers;
    std::vector<std::unique_ptr<Manipulator>> manipulators;
    bool focusable = false;

    std::string name;
    std::vector<std::string> classes;
    bool enabled = true;
    std::optional<bool> pickable;
    unsigned states = 0;
    std::unique_ptr<ElementStyle> style;
    std::unique_ptr<ElementLayout> layout;

    Element* parent = nullptr;
    std::vector<Element*> children;
    /// The same elements as `children`, in no order.
    std::vector<std::unique_ptr<Element>> owned;
};
