#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/input/devices.h"
#include "engine/input/interface_input.h"

class Element;

/// An event first trickles down from the top of the panel to its target, then bubbles up again.
enum class Phase { Bubble, TrickleDown };

struct UiEvent {
    /// False in an event that is only for its target (after trickling down to it).
    static constexpr bool BUBBLES = true;

    Ref<Element> Target;
    /// The element whose handler is running.
    Ref<Element> CurrentTarget;

    /// The other handlers of the present element still run.
    void StopPropagation() { Stopped = true; }
    /// Keeps the framework from doing what it would do next, such as moving the focus.
    void PreventDefault() { DefaultPrevented = true; }

    bool Stopped = false;
    bool DefaultPrevented = false;
};

struct PointerEvent : UiEvent {
    /// In panel units from the top left.
    Vec2 Position{0, 0};
    int PointerId = 0;
    int Button = 0;
};
struct PointerDownEvent : PointerEvent {};
struct PointerMoveEvent : PointerEvent {};
struct PointerUpEvent : PointerEvent {};
struct PointerCancelEvent : PointerEvent {};
/// A press and release of the primary button on the same element.
struct ClickEvent : PointerEvent {};
struct PointerEnterEvent : PointerEvent {
    static constexpr bool BUBBLES = false;
};
struct PointerLeaveEvent : PointerEvent {
    static constexpr bool BUBBLES = false;
};
struct WheelEvent : PointerEvent {
    Vec2 Delta{0, 0};
};

struct FocusChangeEvent : UiEvent {
    /// The element that loses or gains the focus in return.
    Ref<Element> RelatedTarget;
};
struct FocusInEvent : FocusChangeEvent {};
struct FocusOutEvent : FocusChangeEvent {};
struct FocusEvent : FocusChangeEvent {
    static constexpr bool BUBBLES = false;
};
struct BlurEvent : FocusChangeEvent {
    static constexpr bool BUBBLES = false;
};

/// These four go to the focused element.
struct NavigationMoveEvent : UiEvent {
    NavigationDirection Direction = NavigationDirection::Next;
};
struct NavigationSubmitEvent : UiEvent {};
struct NavigationCancelEvent : UiEvent {};
struct KeyEvent : UiEvent {
    KeySample Key;
};

/// After layout, when the element's rectangle has changed.
struct GeometryChangedEvent : UiEvent {
    static constexpr bool BUBBLES = false;
    Rect OldRect;
    Rect NewRect;
};

/// Once for each property whose transition ends. Screens wait for it, so it also comes when the
/// transition is reversed (at the end of the way back) or its element stops being displayed.
struct TransitionEndEvent : UiEvent {
    std::string Property;
};

/// A control's value has changed.
template <class T>
struct ChangeEvent : UiEvent {
    T PreviousValue{};
    T NewValue{};
};
