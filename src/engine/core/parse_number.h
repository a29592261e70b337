#pragma once

#include <charconv>
#include <string_view>

/// Reads the whole text as a number; false when it is none.
template <class Number>
bool ParseNumber(std::string_view text, Number& number) {
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end;
}
