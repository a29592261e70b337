/*
 * Shows a text in the content box of an element. SetText and Bind are the two sources, and both
 * end in Show, which drops the old Typesetting when the text differs. Typeset is the gate for
 * measuring, shaping and drawing: it catches up with the language, then rebuilds the Typesetting
 * if the style or the markup setting has changed. MeasureContent asks for a size at an offered
 * width, while ShapedText and TextOrigin fit the text to the box that layout gave.
 */
#include "engine/ui/label.h"

#include <algorithm>

#include "engine/core/unicode.h"
#include "engine/localization/localization.h"
#include "engine/render/draw_list.h"
#include "engine/ui/element_registry.h"

REGISTER_ELEMENT(Label);

namespace {

constexpr std::string_view DEFAULT_TABLE = "MainStrings";
constexpr float UNLIMITED = TextLayout::UNLIMITED;
/// A box made for a text comes back from the layout a little changed by rounding.
constexpr float TOLERANCE = 0.05f;
constexpr float SHRINK_STEP = 0.05f;
constexpr int MOST_SHRINK_STEPS = 10;

/// Changes what is read and leaves the markup as it is.
template <class Change>
std::string ChangeWords(std::string_view text, bool hasMarkup, Change change) {
    std::string changed;
    while (hasMarkup) {
        // With ToUpper, "go <b>on" becomes "GO <b>ON". A "<" that is never closed ends the loop,
        // and so does a text without one, because a search from npos finds nothing; the rest then
        // counts as words.
        const std::size_t open = text.find('<'), close = text.find('>', open);
        if (close == text.npos) break;
        changed.append(change(text.substr(0, open))).append(text.substr(open, close + 1 - open));
        text.remove_prefix(close + 1);
    }
    return changed.append(change(text));
}

// Makes the widest line of the layout the widest word, so that one layout gives the narrowest
// width wrapping can reach.
std::string OneWordToALine(std::string_view text) {
    std::string lines(text);
    std::ranges::replace(lines, ' ', '\n');
    return lines;
}

TextStyle FontOf(const ComputedStyle& style) {
    TextStyle font;
    font.Font = style.Get<std::string>(Style::FontFamily);
    font.Size = style.Get<Length>(Style::FontSize).Value;
    font.Weight = static_cast<int>(style.Get<float>(Style::FontWeight));
    font.Italic = style.Is(Style::FontStyle, Keyword::Italic);
    font.LetterSpacing = style.Get<float>(Style::LetterSpacing);
    font.LineHeight = style.Get<float>(Style::LineHeight);
    if (style.Is(Style::TextAlign, Keyword::Center)) font.Align = TextAlign::Center;
    if (style.Is(Style::TextAlign, Keyword::Right)) font.Align = TextAlign::Right;
    return font;
}

/// How much of the spare room comes before the text.
float ShareBefore(Keyword alignment) {
    if (alignment == Keyword::Center || alignment == Keyword::Middle) return 0.5f;
    return alignment == Keyword::Right || alignment == Keyword::Bottom ? 1 : 0;
}

} // namespace

/// A text in one style, with the shapes that have been made of it.
class Label::Typesetting {
public:
    struct Settings {
        TextStyle Font;
        Keyword Transform;
        bool Wraps;
        bool Shrinks;

        bool operator==(const Settings&) const = default;
    };
    /// Lines that are aligned within `Width`.
    struct Block {
        TextLayout Lines;
        float Width = 0;
    };

    Typesetting(std::string_view source, Settings chosen) : settings(std::move(chosen)), text(source) {
        const bool markup = settings.Font.RichText;
        if (settings.Transform == Keyword::Uppercase) text = ChangeWords(source, markup, Unicode::ToUpper);
        if (settings.Transform == Keyword::Lowercase) text = ChangeWords(source, markup, Unicode::ToLower);
        unwrapped = TextLayout(text, settings.Font);
    }

    // The text is not compared, because Show discards the typesetting whenever the text changes.
    bool Has(const Settings& other) const { return settings == other; }

    Vec2 Measure(float width) {
        if (width <= 0) return {NarrowestWidth(), unwrapped.Size().y};
        return width == UNLIMITED ? unwrapped.Size() : Fit({width, UNLIMITED}).Lines.Size();
    }

    const Block& Fit(Vec2 room) {
        // Without shrinking the height has no effect, and rooms that differ only in height share
        // the kept block. Only one block is kept: a call with another room overwrites what earlier
        // references see.
        if (!settings.Shrinks) room.y = UNLIMITED;
        if (fittedRoom == room) return fitted;
        fittedRoom = room;
        for (int step = 0;; ++step) {
            // The scales tried are 1, 0.95 and so on down to 0.5 at step 10, whose result is taken
            // even if it is too large.
            const float scale = 1 - SHRINK_STEP * static_cast<float>(step);
            const bool isLast = !settings.Shrinks || step == MOST_SHRINK_STEPS;
            // A scale that would split a word is skipped without shaping. A longest word 120 wide
            // in a room of 100 skips 1 to 0.85 (102 wide) and is first shaped at 0.8 (96 wide).
            const bool breaksWords = !FitsUnwrapped(room.x, scale) && NarrowestWidth() * scale > room.x;
            if (breaksWords && !isLast) continue;
            fitted = Shape(room.x, scale);
            const Vec2 excess = fitted.Lines.Size() - room;
            if (isLast || std::max(excess.x, excess.y) <= TOLERANCE) return fitted;
        }
    }

private:
    bool FitsUnwrapped(float width, float scale) const { return unwrapped.Size().x * scale <= width + TOLERANCE; }

    float NarrowestWidth() {
        if (!settings.Wraps || text.find(' ') == text.npos) return unwrapped.Size().x;
        if (!longestWord) {
            longestWord = TextLayout(ChangeWords(text, settings.Font.RichText, OneWordToALine), settings.Font).Size().x;
        }
        return *longestWord;
    }

    Block Shape(float width, float scale) const {
        TextStyle font = settings.Font;
        font.Size *= scale;
        font.LetterSpacing *= scale;
        if (settings.Wraps && !FitsUnwrapped(width, scale)) {
            // The tolerance is added so that a box rounded down a little does not push the last
            // word to a new line. The block carries the same width, since its lines are aligned
            // within it.
            return {TextLayout(text, font, width + TOLERANCE), width + TOLERANCE};
        }
        const TextLayout lines = scale == 1 ? unwrapped : TextLayout(text, font);
        // Centred or right-aligned lines need a width to be aligned in; several of them are shaped
        // again within the widest one.
        if (font.Align == TextAlign::Left || text.find('\n') == text.npos) return {lines, lines.Size().x};
        return {TextLayout(text, font, lines.Size().x), lines.Size().x};
    }

    Settings settings;
    std::string text;
    TextLayout unwrapped;
    std::optional<float> longestWord;
    std::optional<Vec2> fittedRoom;
    Block fitted;
};

// Defined here because the unique_ptr member needs the complete Typesetting.
Label::Label() = default;
Label::~Label() = default;

const std::string& Label::Text() {
    RefreshBinding();
    return text;
}

void Label::SetText(std::string value) {
    binding.reset();
    Show(std::move(value));
}

void Label::Bind(LocalizedString entry) {
    binding = std::move(entry);
    // With no revision the next RefreshBinding reads the entry even though the language is the
    // same.
    bindingRevision.reset();
    MarkLayoutDirty();
}

void Label::RefreshBinding() {
    if (!binding || bindingRevision == Localization::Revision()) return;
    // The revision is recorded before the table is read, so a missing entry is looked up once per
    // revision and not at each call.
    const bool hasShownIt = std::exchange(bindingRevision, Localization::Revision()).has_value();
    // A provider has taken its table away: what was shown from it stays.
    if (hasShownIt && !binding->TryText()) return;
    Show(binding->IsEmpty() ? std::string() : binding->Text());
}

void Label::Show(std::string value) {
    if (value == text) return;
    text = std::move(value);
    typesetting.reset();
    MarkLayoutDirty();
}

void Label::SetRichText(bool value) {
    if (std::exchange(richText, value) != value) MarkLayoutDirty();
}

void Label::SetGlyphHook(std::function<void(std::span<Glyph>)> hook) {
    glyphHook = std::move(hook);
}

void Label::SetVisibleCharacters(int count) {
    visibleCharacters = count;
}

Label::Typesetting& Label::Typeset() {
    RefreshBinding();
    const ComputedStyle& values = ResolvedStyle();
    Typesetting::Settings settings{FontOf(values), values.Get<Keyword>(Style::TextTransform),
                                   values.Is(Style::WhiteSpace, Keyword::Normal),
                                   values.Is(Style::TextFit, Keyword::Shrink)};
    settings.Font.RichText = richText;
    if (!typesetting || !typesetting->Has(settings)) typesetting = std::make_unique<Typesetting>(text, settings);
    return *typesetting;
}

Vec2 Label::Room() const {
    return HasLayout() ? ContentRect().Size() : Vec2(UNLIMITED, UNLIMITED);
}

const TextLayout& Label::ShapedText() {
    return Typeset().Fit(Room()).Lines;
}

Vec2 Label::TextOrigin() {
    const Typesetting::Block& block = Typeset().Fit(Room());
    const ComputedStyle& values = ResolvedStyle();
    const Vec2 shares(ShareBefore(values.Get<Keyword>(Style::TextAlign)),
                      ShareBefore(values.Get<Keyword>(Style::VerticalAlign)));
    // In a box of 200 by 50, a block of 120 by 20 that is centred and in the middle starts at (40,
    // 15). A block larger than the box gives a negative offset, so centred text sticks out equally
    // on both sides.
    return ContentRect().Min() + (ContentRect().Size() - Vec2(block.Width, block.Lines.Size().y)) * shares;
}

bool Label::SetAttribute(std::string_view attribute, std::string_view value) {
    if (attribute == "text") {
        SetText(std::string(value));
    } else if (attribute == "key") {
        // The first slash splits: "Menu/a/b" is entry "a/b" of table "Menu".
        const std::size_t slash = value.find('/');
        const bool hasTable = slash != value.npos;
        Bind({std::string(hasTable ? value.substr(0, slash) : DEFAULT_TABLE),
              std::string(hasTable ? value.substr(slash + 1) : value)});
    } else if (attribute == "rich-text" && (value == "true" || value == "false")) {
        SetRichText(value == "true");
    } else {
        return Element::SetAttribute(attribute, value);
    }
    return true;
}

std::optional<Vec2> Label::MeasureContent(float availableWidth) {
    if (Text().empty()) return std::nullopt;
    return Typeset().Measure(availableWidth);
}

void Label::DrawContent(DrawList& list) {
    if (Text().empty()) return;
    // A copy, because the hook may change the label.
    const TextLayout lines = ShapedText();
    const Vec2 origin = TextOrigin();
    const Color color = ResolvedColor(Style::Color);

    if (const Shadow shadow = ResolvedStyle().Get<Shadow>(Style::TextShadow); shadow.Tint.A > 0) {
        // The hook runs for the shadow too, so its fades reach the shadow while its colours are
        // replaced: a shadow alpha of 0.5 and a glyph alpha of 0.4 give 0.2.
        const auto darken = [&](std::span<Glyph> glyphs) {
            if (glyphHook) glyphHook(glyphs);
            for (Glyph& glyph : glyphs) glyph.Tint = shadow.Tint.WithAlpha(shadow.Tint.A * glyph.Tint.A);
        };
        list.DrawText(lines, origin + shadow.Offset, {color, visibleCharacters, darken});
    }
    list.DrawText(lines, origin, {color, visibleCharacters, glyphHook});
}
