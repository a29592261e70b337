/*
 * Turns the text of style values into numbers, lengths, colours, sprites and keywords. Find, Split
 * and Words cut a text into pieces while respecting quotes and brackets, and Quantity reads a
 * number with its unit. Functions that return an optional use it for text of another form, while
 * the Parse functions report bad input by throwing, mostly through Expected. The pieces are views
 * into the caller's text, which must outlive them.
 */
#include "engine/ui/css_values.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace Css {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";
constexpr auto NOWHERE = std::string_view::npos;

/// What stands between the brackets of "name(...)".
std::optional<std::string_view> Arguments(std::string_view text, std::string_view opening) {
    // `opening` includes the bracket, so "rgb(" doesn't match "rgba(...)".
    if (!text.starts_with(opening) || !text.ends_with(')')) return std::nullopt;
    return Trim(text.substr(opening.size(), text.size() - opening.size() - 1));
}

} // namespace

void Expected(std::string_view what, std::string_view found) {
    // This always throws, so callers may use a value right after the check that leads here.
    throw Error(fmt::format("expected {}, not '{}'", what, found));
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(BLANKS);
    // A blank text gives an empty view at its own end.
    return first == NOWHERE ? text.substr(text.size()) : text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
}

std::string_view Unquote(std::string_view text) {
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    const bool quoted = text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text[0];
    return quoted ? text.substr(1, text.size() - 2) : text;
}

std::size_t Find(std::string_view text, std::string_view characters, std::size_t from) {
    int depth = 0;
    char quote = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (depth == 0 && characters.find(c) != NOWHERE) {
            return i;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '(' || c == '{') {
            ++depth;
        } else if ((c == ')' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return NOWHERE;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator the piece runs to the end of the text, and the next start
        // lies past it, which ends the loop. Empty pieces are dropped: "a,,b" gives two.
        const std::size_t end = std::min(Find(text, separators, start), text.size());
        if (const auto piece = Trim(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text, std::size_t most) {
    auto words = Split(text, BLANKS);
    if (words.empty() || words.size() > most) Expected(fmt::format("1 to {} values", most), text);
    return words;
}

std::optional<float> Quantity(std::string_view text, std::string_view unit) {
    if (!text.ends_with(unit)) return std::nullopt;
    text.remove_suffix(unit.size());
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill all that is left before the unit: "12px" gives 12, but "12 px" fails at
    // the blank. Infinity and NaN, which from_chars accepts, are refused.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<float> Seconds(std::string_view text) {
    if (const auto milliseconds = Quantity(text, "ms")) return *milliseconds / 1000;
    // Zero may go without a unit if written exactly "0"; "250ms" has already returned 0.25 above.
    return text == "0" ? 0.0f : Quantity(text, "s");
}

std::optional<Ease> Easing(std::string_view text) {
    static const auto easings = [] {
        std::map<std::string, Ease, std::less<>> names{{"linear", Ease::Linear},
                                                       {"ease", Ease::OutSine},
                                                       {"ease-in", Ease::InQuad},
                                                       {"ease-out", Ease::OutQuad},
                                                       {"ease-in-out", Ease::InOutQuad}};
        // The names are numbered in step with the enum: from InSine on, it must hold in, out and
        // in-out for each curve in the order of this list. "ease-out-sine" is InSine + 1 and
        // "ease-in-quad" is InSine + 3.
        int next = static_cast<int>(Ease::InSine);
        for (auto curve : {"sine", "quad", "cubic", "quart", "quint", "expo", "circ", "elastic", "back", "bounce"}) {
            for (auto ends : {"in", "out", "in-out"}) names[fmt::format("ease-{}-{}", ends, curve)] = Ease(next++);
        }
        return names;
    }();
    const auto found = easings.find(text);
    return found == easings.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Color> FindColor(std::string_view text) {
    if (text == "transparent") return CLEAR;
    if (text == "white") return WHITE;
    if (text == "black") return BLACK;
    auto arguments = Arguments(text, "rgb(");
    if (!arguments) arguments = Arguments(text, "rgba(");
    if (!arguments) return Color::Parse(text);

    // Commas, blanks and slashes all separate, so "rgb(255 0 0 / 0.5)" has four parts. Both
    // spellings take three or four; without a fourth the colour is opaque.
    const auto parts = Split(*arguments, ", /");
    if (parts.size() != 3 && parts.size() != 4) return std::nullopt;
    // A channel that isn't a number throws from ParseNumber instead of giving an empty result.
    const auto channel = [&](std::size_t i, float most) { return std::clamp(ParseNumber(parts[i]) / most, 0.f, 1.f); };
    return Color{channel(0, 255), channel(1, 255), channel(2, 255), parts.size() == 4 ? channel(3, 1) : 1};
}

float ParseNumber(std::string_view text) {
    if (const auto number = Quantity(text)) return *number;
    Expected("a number", text);
}

float ParsePixels(std::string_view text) {
    if (const auto pixels = Quantity(text, "px")) return *pixels;
    // An empty optional is unequal to 0 too, so this rejects both unreadable text and a bare
    // number other than zero.
    if (Quantity(text) != 0) Expected("a length in px", text);
    return 0;
}

float ParseDegrees(std::string_view text) {
    if (const auto degrees = Quantity(text, "deg")) return *degrees;
    if (text != "0" && text != "none") Expected("an angle in deg", text);
    return 0;
}

Length ParseLength(std::string_view text) {
    if (const auto percent = Quantity(text, "%")) return Percent(*percent);
    if (const auto pixels = Quantity(text, "px")) return Px(*pixels);
    // As in ParsePixels, a bare zero is the one number allowed without a unit.
    if (Quantity(text) != 0) Expected("a length in px or %", text);
    return Px(0);
}

Color ParseColor(std::string_view text) {
    if (const auto color = FindColor(text)) return *color;
    Expected("a colour", text);
}

Shadow ParseShadow(std::string_view text) {
    if (text == "none") return {};
    const auto words = Words(text, 4);
    if (words.size() < 3) Expected("two offsets and a colour", text);
    // Four words mean that a blur stands before the colour: "2px 3px 0 black" passes. A colour
    // like "rgba(0, 0, 0, 0.5)" counts as one word, since Split leaves brackets whole.
    if (words.size() == 4 && ParsePixels(words[2]) != 0) Expected("a blur of 0", words[2]);
    return {{ParsePixels(words[0]), ParsePixels(words[1])}, ParseColor(words.back())};
}

LengthPair ParsePosition(std::string_view text) {
    auto words = Words(text, 2);
    // A single word leaves the other axis centred: "10px" means 10px across and 50% down.
    words.resize(2, "center");
    // Words may come in either order, but the result is horizontal first. "top" becomes "top
    // center", is swapped to "center top" and gives 50% and 0%.
    if (words[0] == "top" || words[0] == "bottom" || words[1] == "left" || words[1] == "right") {
        std::swap(words[0], words[1]);
    }
    const auto along = [](std::string_view word, std::string_view start, std::string_view end) {
        if (word == start) return Percent(0);
        if (word == end) return Percent(100);
        return word == "center" ? Percent(50) : ParseLength(word);
    };
    return {along(words[0], "left", "right"), along(words[1], "top", "bottom")};
}

Sprite ParsePicture(std::string_view text) {
    if (text == "none") return {};
    const auto argument = Arguments(text, "url(");
    if (!argument) Expected("url(\"picture\")", text);
    const auto name = Unquote(*argument);
    // Checked before loading, so that a wrong name is reported with the name itself.
    if (!Sprite::Exists(name)) throw Error(fmt::format("there is no picture '{}'", name));
    return Sprite::Load(name);
}

Keyword ParseKeyword(std::string_view text, std::string_view allowed) {
    using enum Keyword;
    // clang-format off
    static const std::map<std::string_view, Keyword> keywords{
        {"auto", Auto}, {"none", None}, {"normal", Normal}, {"flex", Flex}, {"relative", Relative},
        {"absolute", Absolute}, {"visible", Visible}, {"hidden", Hidden}, {"row", Row}, {"row-reverse", RowReverse},
        {"column", Column}, {"column-reverse", ColumnReverse}, {"nowrap", NoWrap}, {"wrap", Wrap},
        {"flex-start", FlexStart}, {"flex-end", FlexEnd}, {"center", Center}, {"stretch", Stretch},
        {"space-between", SpaceBetween}, {"space-around", SpaceAround}, {"space-evenly", SpaceEvenly},
        {"contain", Contain}, {"cover", Cover}, {"left", Left}, {"right", Right}, {"top", Top}, {"middle", Middle},
        {"bottom", Bottom}, {"italic", Italic}, {"uppercase", Uppercase}, {"lowercase", Lowercase}, {"shrink", Shrink},
    };
    // clang-format on
    if (std::ranges::count(Split(allowed, " "), text) == 0) Expected(fmt::format("one of: {}", allowed), text);
    // Each word that a caller allows must be in the table as well, or `at` throws
    // std::out_of_range for it.
    return keywords.at(text);
}

} // namespace Css
