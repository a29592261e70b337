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

    /// A key or typed text, as the devices' reports are applied: the focused element has it before an action
    /// hears of a later report of the same frame, so that Enter after the last letters of a code finds them typed.
    /// One that follows a pointer's press of the frame waits for the press, in the interface-event step.
    static void TakeKey(const KeySample& key);
    /// The interface-event step of a frame.
    static void Update();
    static void Reset();
};
