#pragma once

#include <string>
#include <string_view>

/// Text as characters (code points) rather than bytes. An invalid byte counts as one U+FFFD.
namespace Unicode {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

/// The text as valid UTF-8.
std::string Sanitize(std::string_view text);
std::size_t Length(std::string_view text);
/// The first `count` characters.
std::string Truncate(std::string_view text, std::size_t count);

/// The same in every language.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// Without the blanks at both ends.
std::string Trim(std::string_view text);
/// Without control characters (line breaks, tabs), format characters (zero-width spaces, direction marks) and the
/// rest that is drawn as nothing (variation selectors, fillers): what one typed line keeps of a text, so that it
/// holds no character that steers it unseen.
std::string Typeable(std::string_view text);

} // namespace Unicode
