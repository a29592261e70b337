/*
 * Knows the style properties: their names, how their text is read and what they are at first.
 * Parse looks the name up in the syntaxes, cuts the value into pieces and gives each longhand its
 * piece to read. A longhand is entered there as a shorthand of itself, so both take the same path.
 * The tables are built on first use and then stay unchanged, with the initial values and the plain
 * syntaxes drawn from the longhands. An unknown name is thrown as Css::Error, which the caller
 * must catch.
 */
#include "engine/ui/style_properties.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <map>

#include "engine/ui/css_values.h"

namespace {

using Text = std::string_view;
using Parser = std::function<StyleValue(Text)>;

Parser OneOf(Text allowed) {
    // `allowed` is a view captured by value, so its text must outlive the parser; the literals in
    // the table do.
    return [allowed](Text text) { return Css::ParseKeyword(text, allowed); };
}

template <class T>
Parser ListOf(std::optional<T> (*parse)(Text), Text what) {
    // One bad item rejects the whole list, and an empty list is refused, so a list that is read
    // has at least one value.
    return [=](Text text) {
        std::vector<T> values;
        for (const Text item : Css::Split(text, ",")) {
            const std::optional<T> value = parse(item);
            if (!value) Css::Expected(what, item);
            values.push_back(*value);
        }
        if (values.empty()) Css::Expected(what, text);
        return values;
    };
}

Length LengthOrAuto(Text text) {
    return text == "auto" ? AUTO : Css::ParseLength(text);
}

Length LengthOrNone(Text text) {
    // LayoutBox turns AUTO into an infinite maximum, which leaves the size unlimited in Clamp.
    return text == "none" ? AUTO : Css::ParseLength(text);
}

Length PixelLength(Text text) {
    return Px(Css::ParsePixels(text));
}

LengthPair Offset(Text text) {
    if (text == "none") return {};
    const auto words = Css::Words(text, 2);
    return {Css::ParseLength(words[0]), words.size() == 2 ? Css::ParseLength(words[1]) : Px(0)};
}

Vec2 Factors(Text text) {
    if (text == "none") return {1, 1};
    const auto words = Css::Words(text, 2);
    // With one word, front and back are the same: "1.5" scales both axes, whereas a single offset
    // leaves the second length at 0.
    return {Css::ParseNumber(words.front()), Css::ParseNumber(words.back())};
}

/// From one to four words, as top, right, bottom and left.
std::vector<Text> FourSides(Text text) {
    // Missing second and third sides copy the first, and a missing fourth copies the second: "1 2"
    // becomes 1 2 1 2, and "1 2 3" becomes 1 2 3 2.
    auto words = Css::Words(text, 4);
    while (words.size() < 4) words.push_back(Text(words[words.size() == 3 ? 1 : 0]));
    return words;
}

Insets Slices(Text text) {
    const auto sides = FourSides(text);
    // Without a unit rfind gives npos, and substr then keeps the whole word.
    const auto side = [&](int i) { return Css::ParseNumber(sides[i].substr(0, sides[i].rfind("px"))); };
    // Insets begin at the left, the words at the top: "1 2 3 4" gives left 4, top 1, right 2 and
    // bottom 3.
    return {side(3), side(0), side(1), side(2)};
}

float Weight(Text text) {
    if (text == "normal") return 400;
    return text == "bold" ? 700 : Css::ParseNumber(text);
}

float Spacing(Text text) {
    return text == "normal" ? 0 : Css::ParsePixels(text);
}

float LineFactor(Text text) {
    return text == "normal" ? 0 : Css::ParseNumber(text);
}

std::string Family(Text text) {
    // Of a list of families only the first is used; without a comma, npos takes the whole text.
    return std::string(Css::Unquote(Css::Trim(text.substr(0, text.find(',')))));
}

std::optional<std::string> TransitionSubject(Text text) {
    // Called only to throw when the name is unknown. Shorthand names pass as well, since Named
    // knows both.
    if (text != "all" && text != "none") StyleProperties::Named(text);
    return std::string(text);
}

struct Longhand {
    Style Property;
    Text Name;
    Parser Parse;
    Text Initial;
};

// Rows may stand in any order, since they are sorted at the end. A new property needs its row
// here, with an initial text that its own parser accepts, because Initial reads all of them.
std::vector<Longhand> MakeLonghands() {
    using enum Style;
    using Css::ParseLength, Css::ParseNumber, Css::ParseColor, Css::ParsePosition, Css::ParseShadow;
    // clang-format off
    std::vector<Longhand> longhands{
        {Left, "left", LengthOrAuto, "auto"},
        {Top, "top", LengthOrAuto, "auto"},
        {Right, "right", LengthOrAuto, "auto"},
        {Bottom, "bottom", LengthOrAuto, "auto"},
        {Width, "width", LengthOrAuto, "auto"},
        {Height, "height", LengthOrAuto, "auto"},
        {MinWidth, "min-width", LengthOrAuto, "auto"},
        {MinHeight, "min-height", LengthOrAuto, "auto"},
        {MaxWidth, "max-width", LengthOrNone, "none"},
        {MaxHeight, "max-height", LengthOrNone, "none"},
        {MarginLeft, "margin-left", LengthOrAuto, "0"},
        {MarginTop, "margin-top", LengthOrAuto, "0"},
        {MarginRight, "margin-right", LengthOrAuto, "0"},
        {MarginBottom, "margin-bottom", LengthOrAuto, "0"},
        {PaddingLeft, "padding-left", ParseLength, "0"},
        {PaddingTop, "padding-top", ParseLength, "0"},
        {PaddingRight, "padding-right", ParseLength, "0"},
        {PaddingBottom, "padding-bottom", ParseLength, "0"},
        {BorderLeftWidth, "border-left-width", PixelLength, "0"},
        {BorderTopWidth, "border-top-width", PixelLength, "0"},
        {BorderRightWidth, "border-right-width", PixelLength, "0"},
        {BorderBottomWidth, "border-bottom-width", PixelLength, "0"},
        {Display, "display", OneOf("flex none"), "flex"},
        {Position, "position", OneOf("relative absolute"), "relative"},
        {Overflow, "overflow", OneOf("visible hidden"), "visible"},
        {FlexDirection, "flex-direction", OneOf("row row-reverse column column-reverse"), "column"},
        {FlexWrap, "flex-wrap", OneOf("nowrap wrap"), "nowrap"},
        {FlexGrow, "flex-grow", ParseNumber, "0"},
        {FlexShrink, "flex-shrink", ParseNumber, "1"},
        {FlexBasis, "flex-basis", LengthOrAuto, "auto"},
        {JustifyContent, "justify-content",
         OneOf("flex-start flex-end center space-between space-around space-evenly"), "flex-start"},
        {AlignItems, "align-items", OneOf("stretch flex-start flex-end center"), "stretch"},
        {AlignSelf, "align-self", OneOf("auto stretch flex-start flex-end center"), "auto"},
        {AlignContent, "align-content",
         OneOf("stretch flex-start flex-end center space-between space-around space-evenly"), "stretch"},
        {ColumnGap, "column-gap", ParseLength, "0"},
        {RowGap, "row-gap", ParseLength, "0"},
        {BorderLeftColor, "border-left-color", ParseColor, "black"},
        {BorderTopColor, "border-top-color", ParseColor, "black"},
        {BorderRightColor, "border-right-color", ParseColor, "black"},
        {BorderBottomColor, "border-bottom-color", ParseColor, "black"},
        {TopLeftRadius, "border-top-left-radius", ParseLength, "0"},
        {TopRightRadius, "border-top-right-radius", ParseLength, "0"},
        {BottomRightRadius, "border-bottom-right-radius", ParseLength, "0"},
        {BottomLeftRadius, "border-bottom-left-radius", ParseLength, "0"},
        {BackgroundColor, "background-color", ParseColor, "transparent"},
        {BackgroundImage, "background-image", Css::ParsePicture, "none"},
        {BackgroundSize, "background-size", OneOf("stretch contain cover"), "stretch"},
        {BackgroundPosition, "background-position", ParsePosition, "center"},
        {BackgroundTint, "background-tint", ParseColor, "white"},
        {BackgroundSlice, "background-slice", Slices, "0"},
        {BackgroundSliceScale, "background-slice-scale", ParseNumber, "1"},
        {BoxShadow, "box-shadow", ParseShadow, "none"},
        {Opacity, "opacity", ParseNumber, "1"},
        {Translate, "translate", Offset, "none"},
        {Rotate, "rotate", Css::ParseDegrees, "none"},
        {Scale, "scale", Factors, "none"},
        {TransformOrigin, "transform-origin", ParsePosition, "center"},
        {TransitionProperty, "transition-property", ListOf(TransitionSubject, "a property"), "all"},
        {TransitionDuration, "transition-duration", ListOf(Css::Seconds, "a time in s or ms"), "0s"},
        {TransitionDelay, "transition-delay", ListOf(Css::Seconds, "a time in s or ms"), "0s"},
        {TransitionTimingFunction, "transition-timing-function", ListOf(Css::Easing, "an easing"), "ease"},
        {TextFit, "text-fit", OneOf("none shrink"), "none"},
        {Visibility, "visibility", OneOf("visible hidden"), "visible"},
        {PointerEvents, "pointer-events", OneOf("auto none"), "auto"},
        {Color, "color", ParseColor, "black"},
        {TextShadow, "text-shadow", ParseShadow, "none"},
        {TextAlign, "text-align", OneOf("left center right"), "left"},
        {VerticalAlign, "vertical-align", OneOf("top middle bottom"), "top"},
        {FontFamily, "font-family", Family, "Inter"},
        {FontSize, "font-size", PixelLength, "24px"},
        {FontWeight, "font-weight", Weight, "normal"},
        {FontStyle, "font-style", OneOf("normal italic"), "normal"},
        {LetterSpacing, "letter-spacing", Spacing, "normal"},
        {LineHeight, "line-height", LineFactor, "normal"},
        {WhiteSpace, "white-space", OneOf("normal nowrap"), "normal"},
        {TextTransform, "text-transform", OneOf("none uppercase lowercase"), "none"},
    };
    // clang-format on
    std::ranges::sort(longhands, {}, &Longhand::Property);
    return longhands;
}

const Longhand& LonghandOf(Style property) {
    static const std::vector<Longhand> longhands = MakeLonghands();
    // The enum value is the index, which holds only while each Style before Count has exactly one
    // row: a missing or double row would shift those that follow.
    return longhands[static_cast<std::size_t>(property)];
}

// A shorthand's text is cut into one text for each of its longhands.

using Pieces = std::vector<std::string>;

Pieces Whole(Text text) {
    return {std::string(text)};
}

Pieces Sides(Text text) {
    const auto sides = FourSides(text);
    return {sides.begin(), sides.end()};
}

Pieces Gaps(Text text) {
    const auto words = Css::Words(text, 2);
    // Row first, then column, as the syntax lists them; a single word serves for both.
    return {std::string(words.front()), std::string(words.back())};
}

Pieces Flex(Text text) {
    if (text == "none") return {"0", "0", "auto"};
    Pieces pieces{"1", "1", "0%"};
    std::size_t factors = 0;
    // The first two quantities are grow and shrink, and any other word is the basis. "2 auto"
    // gives 2, 1 and auto, with shrink left at its default; "2 3 10%" gives the third word to the
    // basis because both factors are taken.
    for (const Text word : Css::Words(text, 3)) pieces[factors < 2 && Css::Quantity(word) ? factors++ : 2] = word;
    return pieces;
}

/// Width and colour, which repeat for as many sides as there are.
Pieces Border(Text text) {
    Pieces pieces{"0", "black"};
    for (const Text word : Css::Words(text, 3)) {
        // "2px solid red" gives "2px" and "red", while "none" alone leaves a width of 0. A word
        // that is no colour goes to the width, whose parser then judges it.
        if (word != "solid" && word != "none") pieces[Css::FindColor(word) ? 1 : 0] = word;
    }
    return pieces;
}

Pieces Transitions(Text text) {
    // One list for each longhand, with equally many items. "opacity 0.2s 0.1s, color 1s" gives
    // "opacity,color,", "0.2s,1s,", "0.1s,0s," and "ease,ease,".
    Pieces lists(4);
    for (const Text item : Css::Split(text, ",")) {
        std::array<Text, 4> parts{"all", "0s", "0s", "ease"};
        std::size_t times = 0;
        for (const Text word : Css::Words(item, 4)) {
            if (times < 2 && Css::Seconds(word)) {
                parts[1 + times++] = word;
            } else if (Css::Easing(word)) {
                parts[3] = word;
            } else if (parts[0] == "all") {
                parts[0] = word;
            } else {
                Css::Expected("a time or an easing", word);
            }
        }
        // The last item gets a comma too, so ListOf depends on Css::Split giving no empty item
        // after it.
        for (std::size_t i = 0; i < parts.size(); ++i) lists[i].append(parts[i]).append(",");
    }
    return lists;
}

struct Syntax {
    // In the order in which Cut gives their pieces; fewer pieces repeat over them.
    std::vector<Style> Longhands;
    Pieces (*Cut)(Text);
};

std::map<Text, Syntax> MakeSyntaxes() {
    using enum Style;
    // clang-format off
    std::map<Text, Syntax> syntaxes{
        {"inset", {{Top, Right, Bottom, Left}, Sides}},
        {"margin", {{MarginTop, MarginRight, MarginBottom, MarginLeft}, Sides}},
        {"padding", {{PaddingTop, PaddingRight, PaddingBottom, PaddingLeft}, Sides}},
        {"border-width", {{BorderTopWidth, BorderRightWidth, BorderBottomWidth, BorderLeftWidth}, Sides}},
        {"border-color", {{BorderTopColor, BorderRightColor, BorderBottomColor, BorderLeftColor}, Sides}},
        {"border-radius", {{TopLeftRadius, TopRightRadius, BottomRightRadius, BottomLeftRadius}, Sides}},
        {"border-left", {{BorderLeftWidth, BorderLeftColor}, Border}},
        {"border-top", {{BorderTopWidth, BorderTopColor}, Border}},
        {"border-right", {{BorderRightWidth, BorderRightColor}, Border}},
        {"border-bottom", {{BorderBottomWidth, BorderBottomColor}, Border}},
        {"border", {{BorderLeftWidth, BorderLeftColor, BorderTopWidth, BorderTopColor,
                     BorderRightWidth, BorderRightColor, BorderBottomWidth, BorderBottomColor}, Border}},
        {"gap", {{RowGap, ColumnGap}, Gaps}},
        {"flex", {{FlexGrow, FlexShrink, FlexBasis}, Flex}},
        {"transition", {{TransitionProperty, TransitionDuration, TransitionDelay, TransitionTimingFunction},
                        Transitions}},
    };
    // clang-format on
    for (Style property{}; property < Count; property = property + 1) {
        // Relies on no longhand sharing its name with a shorthand above, whose entry it would
        // replace.
        syntaxes[LonghandOf(property).Name] = {{property}, Whole};
    }
    return syntaxes;
}

const Syntax& SyntaxOf(Text name) {
    static const std::map<Text, Syntax> syntaxes = MakeSyntaxes();
    const auto found = syntaxes.find(name);
    if (found == syntaxes.end()) throw Css::Error(fmt::format("unknown property '{}'", name));
    return found->second;
}

} // namespace

std::string_view StyleProperties::NameOf(Style property) {
    return LonghandOf(property).Name;
}

std::span<const Style> StyleProperties::Named(std::string_view name) {
    // The span looks into the static table and so stays valid. A longhand gives one property,
    // "gap" two.
    return SyntaxOf(name).Longhands;
}

const ComputedStyle& StyleProperties::Initial() {
    static const ComputedStyle initial = [] {
        ComputedStyle style;
        for (Style property{}; property < Style::Count; property = property + 1) {
            // Uses the longhand's parser directly, because StyleProperties::Parse can ask for
            // Initial() itself, which must not happen while the static is being built.
            style[property] = LonghandOf(property).Parse(LonghandOf(property).Initial);
        }
        return style;
    }();
    return initial;
}

std::vector<StyleAssignment> StyleProperties::Parse(std::string_view name, std::string_view value) {
    const Syntax& syntax = SyntaxOf(name);
    // These words are not cut, because a cutter could misplace them: Flex would take "inherit" for
    // the basis alone. As a single piece they reach every longhand.
    const Pieces pieces = value == "inherit" || value == "initial" ? Whole(value) : syntax.Cut(value);

    std::vector<StyleAssignment> assignments;
    for (const Style property : syntax.Longhands) {
        // Counts the assignments made so far, so it must come before emplace_back. "border" has 8
        // longhands and 2 pieces: places 0, 2, 4 and 6 get the width, the others the colour.
        const std::string& piece = pieces[assignments.size() % pieces.size()];
        StyleAssignment& assignment = assignments.emplace_back();
        assignment.Property = property;
        // The property is still listed, with Value left at its default.
        if (piece == "inherit") continue;
        // Tested for each piece: "margin: 4px initial" resets right and left only. A piece that
        // fails throws, and none of the assignments get out.
        assignment.Value = piece == "initial" ? Initial()[property] : LonghandOf(property).Parse(piece);
    }
    return assignments;
}
