#pragma once

#include "engine/input/devices.h"
#include "engine/ui/ui_document.h"
#include "engine/ui/ui_input.h"
#include "support/engine_test.h"

/// Empty when nothing has the focus.
std::string FocusedName();

/// An engine with documents on its screen, and a player's hands. Each gesture takes the frames that it needs.
class InterfaceTest : public EngineTest {
protected:
    /// Arrows and Tab navigate, Enter submits and Escape cancels.
    InterfaceTest();

    /// Shows a document with these elements and style rules, beside any other `components`, and answers its root.
    Ref<Element> Show(std::string_view elements, std::string_view rules = {}, std::string_view components = {});

    /// The first element of that name or ".class" in the documents shown, popups included.
    template <class T = Element>
    Ref<T> Find(std::string_view query) {
        for (const Ref<UiDocument>& document : Scene::FindAll<UiDocument>()) {
            if (const Ref<T> found = document->GetPanel()->Find<T>(query)) return found;
        }
        return nullptr;
    }
    Vec2 CenterOf(std::string_view query) { return Find(query)->WorldBound().Center(); }

    /// Points are pixels from the top left: panel units, on the usual screen.
    void Point(PointerSample::Kind what, Vec2 point, int pointerId = PointerSample::MOUSE_ID);
    void Click(Vec2 point, int pointerId = PointerSample::MOUSE_ID);
    void Click(std::string_view query) { Click(CenterOf(query)); }
    void Scroll(Vec2 point, float notches);
    void PressKey(const std::string& key);

private:
    InputActionSet actions;
    int documentCount = 0;
};
