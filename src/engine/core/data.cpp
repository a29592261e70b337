#include "engine/core/data.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>

#include "engine/core/unicode.h"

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

// Each damaged token costs one more reading of the whole text: past this many, the text counts as unreadable.
constexpr std::size_t MOST_DAMAGED_TOKENS = 100;

// A value that cannot be read stands in the document as a value of no JSON kind, which no reader takes. Its bytes
// say why; its subtype, whether it is the name of its member that cannot be read.
constexpr std::uint64_t UNREADABLE_VALUE = 1;
constexpr std::uint64_t UNREADABLE_NAME = 2;

/// A token that the grammar allows but no value can hold: a number too large for any number type, or a text
/// that is not UTF-8.
struct Damage {
    std::size_t Start = 0;
    std::size_t End = 0;
    std::string Problem;
    /// What can be shown of a text, should it be a member's name.
    std::string Shown;
};

/// Why the parser stopped.
struct ParseFailure {
    std::size_t Position = 0;
    std::string Token;
    std::string Message;
    int Id = 0;
};

/// Builds the document of a record's text while counting its tokens, values and names alike, in the order read.
/// A token found damaged at an earlier reading stands as an unreadable value; when it is a member's name, so does
/// that member's value.
class SalvagingReader {
public:
    SalvagingReader(ordered_json& result, const std::map<std::size_t, Damage>& damaged)
        : document(result, false), damaged(damaged) {}

    bool null() {
        return Value([&] { return document.null(); });
    }
    bool boolean(bool value) {
        return Value([&] { return document.boolean(value); });
    }
    bool number_integer(ordered_json::number_integer_t value) {
        return Value([&] { return document.number_integer(value); });
    }
    bool number_unsigned(ordered_json::number_unsigned_t value) {
        return Value([&] { return document.number_unsigned(value); });
    }
    bool number_float(ordered_json::number_float_t value, const std::string& text) {
        return Value([&] { return document.number_float(value, text); });
    }
    bool string(std::string& value) {
        return Value([&] { return document.string(value); });
    }
    bool binary(ordered_json::binary_t& value) { return document.binary(value); }
    bool key(std::string& name) {
        const Damage* damage = NextToken();
        if (skipped > 0) return true;
        if (!damage) return document.key(name);
        unreadableMember = true;
        std::string shown = damage->Shown;
        return document.key(shown);
    }
    bool start_object(std::size_t size) {
        return Open([&] { return document.start_object(size); });
    }
    bool end_object() {
        return Close([&] { return document.end_object(); });
    }
    bool start_array(std::size_t size) {
        return Open([&] { return document.start_array(size); });
    }
    bool end_array() {
        return Close([&] { return document.end_array(); });
    }
    bool parse_error(std::size_t position, const std::string& token, const ordered_json::exception& failure) {
        Failure = {position, token, failure.what(), failure.id};
        return false;
    }

    ParseFailure Failure;
    /// The tokens read so far; the next one is the one the parser may have stopped at.
    std::size_t Tokens() const { return tokens; }

private:
    const Damage* NextToken() {
        const auto damage = damaged.find(tokens++);
        return damage == damaged.end() ? nullptr : &damage->second;
    }

    template <class Forward>
    bool Value(Forward forward) {
        const Damage* damage = NextToken();
        if (skipped > 0) return true;
        if (unreadableMember) return UnreadableMember();
        return damage ? StandIn(damage->Problem, UNREADABLE_VALUE) : forward();
    }

    template <class Forward>
    bool Open(Forward forward) {
        if (skipped > 0) {
            ++skipped;
            return true;
        }
        if (!unreadableMember) return forward();
        skipped = 1;
        return UnreadableMember();
    }

    template <class Forward>
    bool Close(Forward forward) {
        if (skipped == 0) return forward();
        --skipped;
        return true;
    }

    bool UnreadableMember() {
        unreadableMember = false;
        return StandIn("its name is not valid UTF-8", UNREADABLE_NAME);
    }

    bool StandIn(std::string_view problem, std::uint64_t kind) {
        ordered_json::binary_t value(std::vector<std::uint8_t>(problem.begin(), problem.end()), kind);
        return document.binary(value);
    }

    nlohmann::detail::json_sax_dom_parser<ordered_json> document;
    const std::map<std::size_t, Damage>& damaged;
    std::size_t tokens = 0;
    bool unreadableMember = false;
    /// The depth inside an unreadable member's value, whose parts are left out.
    int skipped = 0;
};

/// The token that the parser stopped at, when it is damaged rather than out of place.
std::optional<Damage> DamageAt(std::string_view text, const ParseFailure& failure) {
    const auto& [position, token, message, id] = failure;
    // Each byte of the token, which reaches the place where the parser stopped, is in it as it stands in the text,
    // except for a control character, which no such token holds. At the end of the text the place is past it.
    if (position > text.size() || token.size() > position ||
        text.substr(position - token.size(), token.size()) != token) {
        return std::nullopt;
    }
    const std::size_t start = position - token.size();
    if (id == 406) return Damage{start, position, "the number is too large to read", ""};
    if (id != 101 || !token.starts_with('"') || message.find("ill-formed UTF-8 byte") == message.npos) {
        return std::nullopt;
    }
    // The parser stops at the byte that breaks the text; the text goes on to its closing quote.
    for (std::size_t end = position - 1; end < text.size(); ++end) {
        if (text[end] == '\\') {
            ++end;
        } else if (static_cast<unsigned char>(text[end]) < 0x20) {
            return std::nullopt;
        } else if (text[end] == '"') {
            const std::string shown = Unicode::Sanitize(text.substr(start + 1, end - start - 1));
            const auto decoded = ordered_json::parse('"' + shown + '"', nullptr, false);
            return Damage{start, end + 1, "the text is not valid UTF-8",
                          decoded.is_string() ? decoded.get<std::string>() : shown};
        }
    }
    return std::nullopt;
}

std::string ProblemOf(const ordered_json& unreadable) {
    const ordered_json::binary_t& problem = unreadable.get_binary();
    return {problem.begin(), problem.end()};
}

/// Notes each member whose name cannot be read, which no reader would ask for.
void NoteUnreadableNames(const ordered_json& value, const std::string& place, std::vector<std::string>& dropped) {
    if (value.is_binary() && value.get_binary().subtype() == UNREADABLE_NAME) {
        dropped.push_back(fmt::format("at {}: {}", place, ProblemOf(value)));
    } else if (value.is_object()) {
        for (auto member = value.begin(); member != value.end(); ++member) {
            NoteUnreadableNames(*member, fmt::format("{}/{:.100}", place, member.key()), dropped);
        }
    } else if (value.is_array()) {
        for (std::size_t index = 0; index < value.size(); ++index) {
            NoteUnreadableNames(value[index], fmt::format("{}/{}", place, index), dropped);
        }
    }
}

/// "[json.exception.NAME] what went wrong": what went wrong.
std::string_view Problem(std::string_view message) {
    return message.substr(message.find(' ') + 1);
}

/// The document of a saved record, in which each damaged token stands as an unreadable value. Throws DataError
/// for text that is no JSON.
ordered_json ReadSalvaging(std::string_view text, const std::string& file) {
    std::string mended(text);
    std::map<std::size_t, Damage> damaged;
    for (;;) {
        ordered_json json;
        SalvagingReader reader(json, damaged);
        if (ordered_json::sax_parse(mended, &reader)) return json;
        const std::optional<Damage> damage = DamageAt(mended, reader.Failure);
        if (!damage || damaged.size() == MOST_DAMAGED_TOKENS) {
            throw DataError(fmt::format("{}: {}", file, Problem(reader.Failure.Message)));
        }
        // As many bytes as before, so that a later error is told at its own line and column.
        const std::size_t length = damage->End - damage->Start;
        mended.replace(damage->Start, length, "\"\"" + std::string(length - 2, ' '));
        damaged.emplace(reader.Tokens(), *damage);
    }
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
        auto json = salvaging ? ReadSalvaging(text, file) : ordered_json::parse(text);
        const auto document = std::make_shared<const Document>(file, std::move(json), salvaging);
        if (salvaging) NoteUnreadableNames(document->json, "", document->dropped);
        return {document, &document->json, ""};
    } catch (const ordered_json::exception& failure) {
        throw DataError(fmt::format("{}: {}", file, Problem(failure.what())));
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
    // An unreadable value of a salvaging reading fails every reader, for its own reason.
    const std::string unreadable = Json().is_binary() ? ProblemOf(Json()) : "";
    throw DataError(
        fmt::format("{}: at {}: {}", File(), place.empty() ? "/" : place, unreadable.empty() ? problem : unreadable));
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
