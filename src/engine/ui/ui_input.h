#pragma once

#include "engine/ui/element.h"

/// Turns device reports into element events. There is one focus among all documents.
class UiInput {
public:
    static Ref<Element> FocusedElement();
    /// What a press at this screen position would hit, in the topmost overlay that takes it.
    static Ref<Element> ElementAt(Vec2 screenPosition);

    /// For an input action that has had a press: the interface does not take it as well. The pointer still moves
    /// over what lies beneath, but presses nothing there, so that its release clicks nothing either.
    static void TakePress();

    // The reports of a frame reach the interface one by one, each right after the actions have heard of it and
    // with what the reports before it have left: the focus, open dialogs, what was pressed. So each press acts
    // as if it had come in a frame of its own.

    static void BeginReport();
    /// A key or typed text: the focused element has it before the actions hear of the report, so that Enter after
    /// the last letters of a code finds them typed.
    static void TakeKey(const KeySample& key);
    /// The report's pointer, navigation, submit and cancel.
    static void EndReport();
    /// The interface-event step of a frame: what no report brought, such as a held stick's repeat, and hovering.
    static void Update();
    static void Reset();
};
