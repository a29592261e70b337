#include "engine/core/data.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

using nlohmann::ordered_json;

namespace {

// Far above any real file, and far below what would overflow the stack of code that walks the tree.
constexpr int DEEPEST_NESTING = 200;

// The parser's own callback could count too, but with one it takes quadratic time over an array of objects.
bool IsNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= DEEPEST_NESTING; ++i) {
        const char c = text[i];
        if (c == '\\') ++i;
        if (c == '"') inString = !inString;
        if (!inString) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > DEEPEST_NESTING;
}

std::vector<float> ReadNumbers(const Data& data, std::size_t least, std::size_t most) {
    auto numbers = data.As<std::vector<float>>();
    if (numbers.size() < least || numbers.size() > most) data.Fail(fmt::format("expected {} numbers", most));
    return numbers;
}

} // namespace

struct Data::Document {
    std::string file;
    ordered_json json;
    bool salvaging = false;
    mutable std::vector<std::string> dropped;
};

struct Data::Parameters {
    Data arguments;
    Data defaults;
};

Data::Data(std::shared_ptr<const Document> document, const ordered_json* node, std::string place)
    : document(std::move(document)), node(node), place(std::move(place)) {}

Data Data::Parse(std::string_view text, std::string file) {
    return ParseDocument(text, std::move(file), false);
}

Data Data::ParseSalvaging(std::string_view text, std::string file) {
    return ParseDocument(text, std::move(file), true);
}

Data Data::ParseDocument(std::string_view text, std::string file, bool salvaging) {
    if (IsNestedTooDeeply(text)) throw DataError(file + ": nested too deeply");
    // The parser takes a zero byte for the end of the text, and would pass over whatever follows it.
    if (const std::size_t zero = text.find('\0'); zero != text.npos) {
        const std::string_view before = text.substr(0, zero);
        const std::size_t line = std::ranges::count(before, '\n') + 1;
        const std::size_t column = zero - (line == 1 ? 0 : before.rfind('\n') + 1) + 1;
        throw DataError(fmt::format("{}: parse error at line {}, column {}: a zero byte, which JSON text cannot hold",
                                    file, line, column));
    }
    try {
        const auto document = std::make_shared<const Document>(file, ordered_json::parse(text), salvaging);
        return {document, &document->json, ""};
    } catch (const ordered_json::exception& failure) {
        const std::string_view message = failure.what(); // "[json.exception.NAME] what went wrong"
        throw DataError(fmt::format("{}: {}", file, message.substr(message.find(' ') + 1)));
    }
}

bool Data::Exists() const {
    return !Json().is_null();
}

bool Data::IsString() const {
    return Json().is_string();
}

bool Data::IsNumber() const {
    return Json().is_number();
}

bool Data::IsArray() const {
    return Json().is_array();
}

bool Data::IsObject() const {
    return Json().is_object();
}

Data Data::operator[](std::string_view key) const {
    if (Exists() && !IsObject()) Fail("expected an object");
    const auto member = Json().find(std::string(key));
    return Child(member == Json().end() ? nullptr : &*member, fmt::format("{}/{}", place, key));
}

std::vector<Data> Data::Items() const {
    if (Exists() && !IsArray()) Fail("expected an array");
    std::vector<Data> items;
    for (const auto& item : Json()) items.push_back(Child(&item, fmt::format("{}/{}", place, items.size())));
    return items;
}

std::vector<std::pair<std::string, Data>> Data::Members() const {
    if (Exists() && !IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string, Data>> members;
    for (auto member = Json().begin(); member != Json().end(); ++member) {
        members.emplace_back(member.key(), Child(&*member, fmt::format("{}/{:.100}", place, member.key())));
    }
    return members;
}

Data Data::With(const Data& arguments, const Data& defaults) const {
    for (const auto& [name, argument] : arguments.Members()) {
        if (!defaults.Json().contains(name)) argument.Fail(fmt::format("{} has no such parameter", File()));
    }
    Data bound = *this;
    bound.parameters = defaults.Exists() ? std::make_shared<const Parameters>(arguments, defaults) : nullptr;
    return bound;
}

Data Data::Child(const ordered_json* child, std::string childPlace) const {
    Data value(document, child, std::move(childPlace));
    value.parameters = parameters;
    if (!parameters || !value.IsString() || !value.As<std::string>().starts_with('$')) return value;

    const std::string name = value.As<std::string>().substr(1);
    if (!parameters->defaults.Json().contains(name)) value.Fail("there is no such parameter");
    const Data argument = parameters->arguments[name];
    return argument.Exists() ? argument : parameters->defaults[name];
}

void Data::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: at {}: {}", File(), place.empty() ? "/" : place, problem));
}

bool Data::Salvaging() const {
    return document && document->salvaging;
}

void Data::Note(const DataError& failure) const {
    std::string_view message = failure.what();
    if (message.starts_with(File() + ": ")) message.remove_prefix(File().size() + 2);
    document->dropped.emplace_back(message);
}

const std::vector<std::string>& Data::Dropped() const {
    static const std::vector<std::string> none;
    return document ? document->dropped : none;
}

const std::string& Data::File() const {
    static const std::string none;
    return document ? document->file : none;
}

Data Data::Root() const {
    return document ? Data(document, &document->json, "") : Data();
}

const ordered_json& Data::Json() const {
    static const ordered_json absent;
    return node ? *node : absent;
}

void FromData(const Data& data, bool& value) {
    if (!data.Json().is_boolean()) data.Fail("expected true or false");
    value = data.Json().get<bool>();
}

void FromData(const Data& data, int& value) {
    if (!data.Json().is_number_integer()) data.Fail("expected a whole number");
    const auto number = data.Json().get<double>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        data.Fail("the number is out of range");
    }
    value = static_cast<int>(number);
}

void FromData(const Data& data, float& value) {
    if (!data.IsNumber()) data.Fail("expected a number");
    value = data.Json().get<float>();
}

void FromData(const Data& data, std::string& value) {
    if (!data.IsString()) data.Fail("expected a text");
    value = data.Json().get<std::string>();
}

void FromData(const Data& data, Vec2& value) {
    const auto numbers = ReadNumbers(data, 2, 2);
    value = {numbers[0], numbers[1]};
}

void FromData(const Data& data, Vec3& value) {
    const auto numbers = ReadNumbers(data, 2, 3);
    value = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : value.z};
}

void FromData(const Data& data, Rect& value) {
    const auto numbers = ReadNumbers(data, 4, 4);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void FromData(const Data& data, Insets& value) {
    const auto numbers = ReadNumbers(data, 4, 4);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void FromData(const Data& data, Color& value) {
    const auto color = Color::Parse(data.As<std::string>());
    if (!color) data.Fail("expected a colour such as \"#de9737\"");
    value = *color;
}

std::size_t ReadEnumPosition(const Data& data, std::string_view names) {
    const auto wanted = data.As<std::string>();
    std::string_view rest = names;
    for (std::size_t position = 0;; ++position) {
        const std::size_t comma = rest.find(',');
        if (rest.substr(0, comma) == wanted) return position;
        if (comma == std::string_view::npos) data.Fail(fmt::format("\"{}\" is none of {}", wanted, names));
        rest.remove_prefix(rest.find_first_not_of(' ', comma + 1));
    }
}
