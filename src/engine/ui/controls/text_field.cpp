/*
 * Edits one line of text by keys, clipboard, pointer and on-screen keyboard. Edits reach Store
 * through ReplaceSelection or SetValue; it replaces the value and the label's text, moves the
 * caret and then sends the change. MoveCaret clamps the caret and restarts its blinking, and
 * PlaceCaret turns positions into translations. `caret` and `anchor` count decoded characters, not
 * bytes, so the value is decoded before it is cut.
 */
#include "engine/ui/controls/text_field.h"

#include <algorithm>

#include "engine/core/parse_number.h"
#include "engine/core/unicode.h"
#include "engine/ui/element_registry.h"

REGISTER_ELEMENT(TextField);

namespace {
constexpr float BLINK_SECONDS = 0.53f;

int LengthOf(std::string_view text) {
    return static_cast<int>(Unicode::Length(text));
}

/// Typeable, and no longer than `limit`.
std::u32string Printable(std::string_view text, int limit) {
    // A negative limit gives nothing. Cutting after decoding can't split an encoded character.
    return Unicode::Decode(Unicode::Typeable(text)).substr(0, static_cast<std::size_t>(std::max(0, limit)));
}
} // namespace

TextField::TextField()
    : viewport(Add("text-field__viewport")),
      line(viewport->Add("text-field__line")),
      selectionMark(line->Add("text-field__selection")),
      label(line->Add<Label>("text-field__text")),
      caretMark(line->Add("text-field__caret")) {
    SetFocusable(true);
    label->SetRichText(false);
    caretMark->SetVisible(false);

    On<KeyEvent>().Add(this, &TextField::OnKey);
    On<PointerDownEvent>().Add(this, &TextField::OnPointerDown);
    On<PointerMoveEvent>().Add(this, [this](PointerMoveEvent& event) {
        if (HasPointerCapture(event.PointerId)) MoveCaret(CharacterUnder(event), true);
    });
    On<NavigationMoveEvent>().Add(this, [](NavigationMoveEvent& event) {
        // The keys that navigate elsewhere type letters and move the caret here.
        const auto edits = [](const KeySample& key) {
            return key.Key.size() == 1 || !key.Text.empty() || key.Key == "leftArrow" || key.Key == "rightArrow";
        };
        if (std::ranges::any_of(Devices::KeySamples(), edits)) event.PreventDefault();
    });
    // Moving the caret to where it is drops the selection and lets MoveCaret start or stop the
    // blinking by the current focus.
    On<FocusEvent>().Add(this, [this] { MoveCaret(caret, false); });
    On<BlurEvent>().Add(this, [this] { MoveCaret(caret, false); });
    label->On<GeometryChangedEvent>().Add(this, &TextField::PlaceCaret);
    viewport->On<GeometryChangedEvent>().Add(this, &TextField::PlaceCaret);
}

void TextField::SetValue(std::string_view newValue) {
    const std::u32string characters = Printable(newValue, maxLength);
    // The cut text is compared, so a value that differs only beyond the maximum length changes
    // nothing, the caret included.
    if (std::string text = Unicode::Encode(characters); text != value) {
        Store(std::move(text), static_cast<int>(characters.size()));
    }
}

void TextField::DropKeyboard() {
    following.Stop();
}

bool TextField::SetAttribute(std::string_view name, std::string_view text) {
    if (name == "max-length") return ParseNumber(text, maxLength) && maxLength > 0;
    if (name != "value") return Element::SetAttribute(name, text);
    // The cut uses the maximum length known now, so a `max-length` has to be set before the value
    // it should limit.
    SetValue(text);
    return true;
}

void TextField::OnKey(KeyEvent& event) {
    const KeySample& sample = event.Key;
    const std::string& key = sample.Key;
    // Without Shift, an arrow key leaves a selection at its edge instead of stepping: with 2 to 5
    // selected, left goes to 2 and right to 5.
    const bool collapses = caret != anchor && !sample.Shift;

    if (key.empty()) {
        ReplaceSelection(sample.Text);
    } else if (key == "leftArrow") {
        MoveCaret(collapses ? std::min(caret, anchor) : caret - 1, sample.Shift);
    } else if (key == "rightArrow") {
        MoveCaret(collapses ? std::max(caret, anchor) : caret + 1, sample.Shift);
    } else if (key == "home" || key == "end") {
        MoveCaret(key == "home" ? 0 : LengthOf(value), sample.Shift);
    } else if (key == "backspace" || key == "delete") {
        // With nothing selected, the neighbour is selected first and then removed: in "abc" with
        // the caret at 2, backspace selects 1 to 2 and leaves "ac". At either end of the text the
        // clamp in MoveCaret keeps the selection empty, so the value stays.
        if (caret == anchor) MoveCaret(key == "delete" ? caret + 1 : caret - 1, true);
        ReplaceSelection("");
    } else if (sample.Control) {
        OnShortcut(key);
    }
}

void TextField::OnShortcut(std::string_view key) {
    if (key == "a") {
        anchor = 0;
        MoveCaret(LengthOf(value), true);
    } else if (key == "v") {
        const std::string pasted = Application::Host().Clipboard();
        ReplaceSelection(pasteFilter ? pasteFilter(pasted) : pasted);
    } else if ((key == "c" || key == "x") && caret != anchor) {
        const auto [start, end] = std::minmax(caret, anchor);
        Application::Host().SetClipboard(Unicode::Encode(Unicode::Decode(value).substr(start, end - start)));
        if (key == "x") ReplaceSelection("");
    }
}

void TextField::OnPointerDown(PointerDownEvent& event) {
    if (event.Button != 0) return;
    CapturePointer(event.PointerId);
    MoveCaret(CharacterUnder(event), false);

    // One keyboard is followed at a time; a further press just moves the caret.
    if (following.IsRunning()) return;
    if (auto keyboard = Application::Host().OpenOnScreenKeyboard(value)) following = FollowKeyboard(keyboard);
}

int TextField::CharacterUnder(const PointerEvent& event) {
    return label->ShapedText().CharacterAt(label->WorldToLocal(event.Position) - label->TextOrigin());
}

void TextField::MoveCaret(int position, bool extendSelection) {
    caret = std::clamp(position, 0, LengthOf(value));
    if (!extendSelection) anchor = caret;
    PlaceCaret();

    // Blinking starts over with each move, so the caret shows at once at its new place. Without
    // focus it stays hidden.
    blinking.Stop();
    caretMark->SetVisible(false);
    if (HasFocus()) blinking = Blink();
}

void TextField::ReplaceSelection(std::string_view text) {
    const auto [start, end] = std::minmax({caret, anchor});
    // Selected characters make room for new ones: in a full field of 10 with 3 selected, up to 3
    // go in.
    const std::u32string inserted = Printable(text, maxLength - LengthOf(value) + (end - start));
    Store(Unicode::Encode(Unicode::Decode(value).replace(start, end - start, inserted)),
          start + static_cast<int>(inserted.size()));
}

void TextField::Store(std::string newValue, int newCaret) {
    ChangeEvent<std::string> change;
    change.PreviousValue = std::exchange(value, newValue);
    change.NewValue = std::move(newValue);
    label->SetText(value);
    // The caret is clamped against the new value, so this follows the exchange. The event goes
    // last, so that its handlers find value, text and caret up to date.
    MoveCaret(newCaret, false);
    if (change.NewValue != change.PreviousValue) Send(change);
}

void TextField::PlaceCaret() {
    // Without a layout there is nothing to measure by; the geometry events call this again.
    if (!label->HasLayout()) return;
    const auto placeOf = [this](int character) { return label->ShapedText().CaretAt(character).X; };
    const float origin = label->Layout().X + label->TextOrigin().x;
    const float x = origin + placeOf(caret);
    caretMark->SetTranslate({x, 0});
    selectionMark->SetTranslate({origin + placeOf(std::min(caret, anchor)), 0});
    selectionMark->SetStyle(Style::Width, Px(std::abs(placeOf(caret) - placeOf(anchor))));

    // A text longer than the field slides along, to keep the caret in sight.
    const float room = std::max(0.0f, viewport->Layout().Width - caretMark->Layout().Width);
    // With a room of 100, a label 300 wide and the caret at 250, a scroll of 0 becomes 150. The
    // label's end caps it at 200, so that no gap opens behind a text that got shorter.
    scroll = std::min(std::clamp(scroll, x - room, x), label->Layout().Width - room);
    // A text narrower than the room makes that cap negative.
    scroll = std::max(0.0f, scroll);
    line->SetTranslate({-scroll, 0});
}

Task<> TextField::Blink() {
    for (bool visible = true;; visible = !visible) {
        caretMark->SetVisible(visible);
        co_await RealSeconds(BLINK_SECONDS);
    }
}

Task<> TextField::FollowKeyboard(std::shared_ptr<OnScreenKeyboard> keyboard) {
    do {
        co_await NextFrame();
        if (!IsShown() || keyboard->State == OnScreenKeyboard::Status::Canceled) co_return;
        // Runs each frame, but SetValue sends an event just for a changed text. The loop tests the
        // state afterwards, so the final text is taken before OnKeyboardDone. Hiding the field or
        // cancelling ends the task without that event.
        SetValue(keyboard->Text);
    } while (keyboard->State == OnScreenKeyboard::Status::Visible);
    OnKeyboardDone();
}
