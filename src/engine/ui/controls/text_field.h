#pragma once

#include <functional>

#include "engine/core/application.h"
#include "engine/core/task.h"
#include "engine/ui/label.h"

/// One line of editable text; it sends ChangeEvent<std::string>. In a document: max-length="16" value="".
/// A press opens the device's on-screen keyboard, if it has one, whose text the field then follows.
class TextField : public Element {
public:
    TextField();
    std::string_view TypeName() const override { return "TextField"; }

    const std::string& Value() const { return value; }
    /// Cut to the maximum length, with the caret at its end. Notifies only of a real change.
    void SetValue(std::string_view newValue);
    /// In characters.
    int MaxLength() const { return maxLength; }

    /// What Ctrl+V makes of the clipboard's text before it goes in. Without one the text goes in as it is.
    void SetPasteFilter(std::function<std::string(std::string_view)> filter) { pasteFilter = std::move(filter); }

    /// The on-screen keyboard was closed with its Done key.
    Event<> OnKeyboardDone;
    /// Stops following the on-screen keyboard. A field that is hidden does so by itself.
    void DropKeyboard();

    bool SetAttribute(std::string_view name, std::string_view text) override;

private:
    void OnKey(KeyEvent& event);
    void OnShortcut(std::string_view key);
    void OnPointerDown(PointerDownEvent& event);
    int CharacterUnder(const PointerEvent& event);
    void MoveCaret(int position, bool extendSelection);
    void ReplaceSelection(std::string_view text);
    void Store(std::string newValue, int newCaret);
    void PlaceCaret();
    Task<> Blink();
    Task<> FollowKeyboard(std::shared_ptr<OnScreenKeyboard> keyboard);

    Ref<Element> viewport;
    Ref<Element> line;
    Ref<Element> selectionMark;
    Ref<Label> label;
    Ref<Element> caretMark;
    std::string value;
    int maxLength = 256;
    std::function<std::string(std::string_view)> pasteFilter;
    /// The selection lies between these two.
    int caret = 0;
    int anchor = 0;
    float scroll = 0;
    Task<> blinking;
    Task<> following;
};
