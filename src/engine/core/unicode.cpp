/*
 * Each operation here decodes UTF-8 into code points with GLib, works on those, and encodes the
 * result again. Decoding replaces what it cannot read, so a function that takes UTF-8 and returns
 * it gives valid UTF-8 even for broken input. Nothing is shared between calls; each works on its
 * own copy of the text.
 */
#include "engine/core/unicode.h"

#include <glib.h>

#include <algorithm>

namespace Unicode {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Both ends belong to the range. The table must stay in ascending order without overlaps, because
// it is searched by halving.
struct Range {
    char32_t First;
    char32_t Last;
};

/// Unicode's Default_Ignorable_Code_Point: what is drawn as nothing wherever it is not understood. Many are format
/// characters; the others are fillers, joiners and variation selectors, or kept for more of the same.
constexpr Range DEFAULT_IGNORABLE[] = {
    {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C},   {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},
    {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool IsDefaultIgnorable(char32_t character) {
    // The first range that does not end before it.
    const auto range = std::ranges::lower_bound(DEFAULT_IGNORABLE, character, {}, &Range::Last);
    // U+200D finds 200B to 200F and lies inside it; U+2010 finds 202A to 202E, which begins after
    // it, so the answer is no.
    return range != std::end(DEFAULT_IGNORABLE) && range->First <= character;
}

// Changes one character into exactly one other, so the number of characters stays the same even
// where the number of bytes does not.
std::string Map(std::string_view text, gunichar (*change)(gunichar)) {
    std::u32string characters = Decode(text);
    std::ranges::transform(characters, characters.begin(), change);
    return Encode(characters);
}

} // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        // GLib answers a broken or cut-off sequence with -1 or -2 as an unsigned number, and
        // neither passes the validation below.
        const gunichar character = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
        const bool valid = g_unichar_validate(character);
        characters.push_back(valid ? character : REPLACEMENT);
        // After a bad byte, reading resumes at the very next one: a text that ends in E2 82 gives
        // two replacements.
        text.remove_prefix(valid ? g_unichar_to_utf8(character, nullptr) : 1);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        char bytes[6];
        text.append(bytes, g_unichar_to_utf8(character, bytes));
    }
    return text;
}

std::string Sanitize(std::string_view text) {
    return Encode(Decode(text));
}

std::size_t Length(std::string_view text) {
    return Decode(text).size();
}

std::string Truncate(std::string_view text, std::size_t count) {
    // Cuts between code points, never inside a byte sequence. A count beyond the end keeps the
    // whole text.
    return Encode(Decode(text).substr(0, count));
}

std::string ToLower(std::string_view text) {
    return Map(text, g_unichar_tolower);
}

std::string ToUpper(std::string_view text) {
    return Map(text, g_unichar_toupper);
}

std::string Trim(std::string_view text) {
    const std::u32string characters = Decode(text);
    std::u32string_view rest = characters;
    while (!rest.empty() && g_unichar_isspace(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && g_unichar_isspace(rest.back())) rest.remove_suffix(1);
    return Encode(rest);
}

std::string Typeable(std::string_view text) {
    std::u32string characters = Decode(text);
    // The type alone is not enough: U+3164, a filler, counts as a letter.
    std::erase_if(characters, [](char32_t character) {
        const GUnicodeType type = g_unichar_type(character);
        return type == G_UNICODE_CONTROL || type == G_UNICODE_FORMAT || IsDefaultIgnorable(character);
    });
    return Encode(characters);
}

} // namespace Unicode
