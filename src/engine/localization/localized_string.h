#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/data.h"

struct TextArgument;

/// Names an entry of a string table, with the arguments that fill its placeholders:
/// {0}, {name}, {group.variable} and {0:plural:one cell|{} cells}.
struct LocalizedString {
    LocalizedString();
    LocalizedString(std::string table, std::string key);

    std::string Table;
    std::string Key;
    /// Positional ones are named "0", "1" and so on.
    std::vector<TextArgument> Arguments;

    /// A copy with that argument added or replaced.
    LocalizedString With(std::string name, std::string text) const;
    LocalizedString With(std::string name, int number) const;
    LocalizedString With(std::string name, LocalizedString text) const;

    bool IsEmpty() const { return Table.empty() && Key.empty(); }
    /// In the selected language, else in English, else (with one warning) the key itself.
    std::string Text() const;
    /// For a key that need not exist: none instead of the key and the warning.
    std::optional<std::string> TryText() const;
};

struct TextArgument {
    std::string Name;
    std::string Text;
    /// Used instead of Text unless it is empty.
    LocalizedString Localized;
};

// Defined down here because a vector may not be used before its element type is complete.
inline LocalizedString::LocalizedString() = default;
inline LocalizedString::LocalizedString(std::string table, std::string key)
    : Table(std::move(table)), Key(std::move(key)) {}

/// "Table/key"
void FromData(const Data& data, LocalizedString& text);
