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
        if (const Data member = (*this)[key]; member.Exists()) FromData(member, field);
    }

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
    values.clear();
    for (const Data& item : data.Items()) values.push_back(item.As<T>());
}

template <class T, class Order>
void FromData(const Data& data, std::map<std::string, T, Order>& values) {
    values.clear();
    for (const auto& [key, member] : data.Members()) values.emplace(key, member.template As<T>());
}

/// The position of the data's text among the comma-separated `names`.
std::size_t ReadEnumPosition(const Data& data, std::string_view names);

/// Lets data name an enumeration's values: DATA_ENUM(ViewMode, Main, Normal, Modal)
#define DATA_ENUM(Enum, ...)                                                   \
    inline void FromData(const Data& data, Enum& value) {                      \
        using enum Enum;                                                       \
        value = std::array{__VA_ARGS__}[ReadEnumPosition(data, #__VA_ARGS__)]; \
    }
