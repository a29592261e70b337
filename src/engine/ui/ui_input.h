#pragma once

#include "engine/ui/element.h"

/// Turns device reports into element events. There is one focus among all documents.
class UiInput {
public:
    static Ref<Element> FocusedElement();
    /// What a press at this screen position would hit, in the topmost overlay that takes it.
    static Ref<Element> ElementAt(Vec2 screenPosition);

    /// For an input action that has had this frame's press: the interface does not take it as well. The pointer
    /// still moves over what lies beneath, but presses nothing there, so that its release clicks nothing either.
    static void TakePress();

    /// The interface-event step of a frame.
    static void Update();
    static void Reset();
};
