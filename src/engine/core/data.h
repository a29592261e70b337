#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"

/// Bad authored data. The message names the file and the place in it.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One value in a JSON file, which knows where it stands. A type is made readable by a member
/// `void Read(const Data&)`, an overload of FromData, or DATA_ENUM.
class Data {
public:
    /// An absent value.
    Data() = default;
    /// `file` is what errors will call the text. Throws DataError.
    static Data Parse(std::string_view text, std::string file);
    /// The same for a saved record, of which all that can be read is worth keeping. Within it, Read leaves a
    /// member of the wrong kind as it was, and a list or map leaves out an entry of the wrong kind; each such
    /// place is noted in Dropped. A number too large for any number type, and a text that is not UTF-8 or holds an
    /// escaped half of a surrogate pair alone, are of no kind at all; a member whose name is such a text is noted at
    /// once. Text that is no JSON, or a root of the wrong kind, still throws.
    static Data ParseSalvaging(std::string_view text, std::string file);

    /// False for a missing member and for null.
    bool Exists() const;
    bool IsString() const;
    bool IsNumber() const;
    bool IsArray() const;
    bool IsObject() const;

    /// The member, or an absent value.
    Data operator[](std::string_view key) const;
    /// In written order; none of an absent value.
    std::vector<Data> Items() const;
    std::vector<std::pair<std::string, Data>> Members() const;

    /// The same value, inside which "$name" stands for that member of `arguments`, or else of `defaults`.
    /// Throws DataError for an argument that has no default.
    Data With(const Data& arguments, const Data& defaults) const;

    template <class T>
    T As() const {
        T value{};
        FromData(*this, value);
        return value;
    }

    /// Reads an optional member: without it `field` keeps its value.
    template <class T>
    void Read(std::string_view key, T& field) const {
        if (const Data member = (*this)[key]; member.Exists()) member.Salvage([&] { FromData(member, field); });
    }

    /// Runs `read`, which leaves what it fills as it was when it fails. While salvaging, a DataError from it is
    /// noted instead, and the answer is false.
    template <class Action>
    bool Salvage(Action&& read) const {
        if (!Salvaging()) {
            read();
            return true;
        }
        try {
            read();
            return true;
        } catch (const DataError& failure) {
            Note(failure);
            return false;
        }
    }

    /// What a salvaging read has left out so far, in the order met, such as "at /MaxCase: expected a whole number".
    const std::vector<std::string>& Dropped() const;

    [[noreturn]] void Fail(std::string_view problem) const;

    const std::string& File() const;
    /// The way to the value, such as "/children/2/name".
    const std::string& Place() const { return place; }
    /// The whole file's value.
    Data Root() const;
    const nlohmann::ordered_json& Json() const;

private:
    struct Document;
    struct Parameters;
    Data(std::shared_ptr<const Document> document, const nlohmann::ordered_json* node, std::string place);
    static Data ParseDocument(std::string_view text, std::string file, bool salvaging);
    bool Salvaging() const;
    void Note(const DataError& failure) const;
    Data Child(const nlohmann::ordered_json* child, std::string childPlace) const;

    std::shared_ptr<const Document> document;
    const nlohmann::ordered_json* node = nullptr;
    std::string place;
    std::shared_ptr<const Parameters> parameters;
};

void FromData(const Data& data, bool& value);
void FromData(const Data& data, int& value);
void FromData(const Data& data, float& value);
void FromData(const Data& data, std::string& value);
/// [x, y]
void FromData(const Data& data, Vec2& value);
/// [x, y] leaves z as it is; [x, y, z].
void FromData(const Data& data, Vec3& value);
/// [x, y, width, height]
void FromData(const Data& data, Rect& value);
/// [left, top, right, bottom]
void FromData(const Data& data, Insets& value);
/// "#rrggbb" or "#rrggbbaa"
void FromData(const Data& data, Color& value);

template <class T>
auto FromData(const Data& data, T& value) -> decltype(value.Read(data)) {
    if (!data.IsObject()) data.Fail("expected an object");
    return value.Read(data);
}

template <class T>
void FromData(const Data& data, std::optional<T>& value) {
    value = data.Exists() ? std::optional(data.As<T>()) : std::nullopt;
}

template <class T>
void FromData(const Data& data, std::vector<T>& values) {
    const std::vector<Data> items = data.Items();
    values.clear();
    for (const Data& item : items) {
        T value{};
        if (item.Salvage([&] { FromData(item, value); })) values.push_back(std::move(value));
    }
}

template <class T, class Order>
void FromData(const Data& data, std::map<std::string, T, Order>& values) {
    const auto members = data.Members();
    values.clear();
    for (const auto& [key, member] : members) {
        T value{};
        if (member.Salvage([&] { FromData(member, value); })) values.emplace(key, std::move(value));
    }
}

/// The position of the data's text among the comma-separated `names`.
std::size_t ReadEnumPosition(const Data& data, std::string_view names);

/// Lets data name an enumeration's values: DATA_ENUM(ViewMode, Main, Normal, Modal)
#define DATA_ENUM(Enum, ...)                                                   \
    inline void FromData(const Data& data, Enum& value) {                      \
        using enum Enum;                                                       \
        value = std::array{__VA_ARGS__}[ReadEnumPosition(data, #__VA_ARGS__)]; \
    }
