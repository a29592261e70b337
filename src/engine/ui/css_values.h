#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/ui/style_value.h"

/// The small pieces of CSS's syntax.
namespace Css {

/// What is wrong with a piece of text. Whoever knows its file and line logs it.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};
[[noreturn]] void Expected(std::string_view what, std::string_view found);

std::string_view Trim(std::string_view text);
std::string_view Unquote(std::string_view text);
/// The first of `characters` outside brackets and quotes, or npos.
std::size_t Find(std::string_view text, std::string_view characters, std::size_t from = 0);
/// The trimmed pieces between separators outside brackets and quotes, without the empty ones.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);
/// The blank-separated words, of which there must be from one to `most`.
std::vector<std::string_view> Words(std::string_view text, std::size_t most);

/// The number in a text such as "12px", when it ends in that unit.
std::optional<float> Quantity(std::string_view text, std::string_view unit = {});
std::optional<float> Seconds(std::string_view text);
std::optional<Ease> Easing(std::string_view text);
std::optional<Color> FindColor(std::string_view text);

// These throw Error.
float ParseNumber(std::string_view text);
float ParsePixels(std::string_view text);
float ParseDegrees(std::string_view text);
Length ParseLength(std::string_view text);
Color ParseColor(std::string_view text);
Shadow ParseShadow(std::string_view text);
/// "left top", "50% 10px" or "center".
LengthPair ParsePosition(std::string_view text);
/// url("name") or none.
Sprite ParsePicture(std::string_view text);
/// `allowed` lists the words, with blanks between them.
Keyword ParseKeyword(std::string_view text, std::string_view allowed);

} // namespace Css
