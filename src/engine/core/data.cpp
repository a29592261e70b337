#include "engine/core/data.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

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

// A value that cannot be read stands in the document as a value of no JSON kind, which no reader takes. Its bytes
// say why; its subtype, whether it is the name of its member that cannot be read.
constexpr std::uint64_t UNREADABLE_VALUE = 1;
constexpr std::uint64_t UNREADABLE_NAME = 2;

/// Why a token that the grammar allows holds nothing that a value can, said of a value and of a member's name.
struct Flaw {
    std::string_view OfValue;
    std::string_view OfName;
};

constexpr Flaw TOO_LARGE{"the number is too large to read", ""};
constexpr Flaw NOT_UTF8{"the text is not valid UTF-8", "its name is not valid UTF-8"};
constexpr Flaw HALF_A_PAIR{"the text holds half of a surrogate pair alone",
                           "its name holds half of a surrogate pair alone"};

/// A token of the text that no value can hold.
struct Damage {
    /// Its place among the tokens of the text, names and values alike, in written order.
    std::size_t Token = 0;
    std::size_t Start = 0;
    std::size_t End = 0;
    const Flaw* Why = nullptr;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The length of the well-formed UTF-8 sequence at `at`, or 0 (RFC 3629: no overlong form, no surrogate, nothing
/// past U+10FFFF).
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t offset) {
        return at + offset < text.size() ? static_cast<unsigned char>(text[at + offset]) : 0;
    };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    }
    // The second byte's range is narrower after these leads.
    const unsigned char lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (length == 0 || byte(1) < lowest || byte(1) > highest) return 0;
    for (std::size_t offset = 2; offset < length; ++offset) {
        if (byte(offset) < 0x80 || byte(offset) > 0xBF) return 0;
    }
    return length;
}

/// The UTF-16 unit of the escape "\uXXXX" at `at`, or -1.
int EscapedUnit(std::string_view text, std::size_t at) {
    if (text.substr(at, 2) != "\\u" || text.size() < at + 6) return -1;
    unsigned unit = 0;
    const char* digits = text.data() + at + 2;
    const auto [end, error] = std::from_chars(digits, digits + 4, unit, 16);
    return error == std::errc() && end == digits + 4 ? static_cast<int>(unit) : -1;
}

bool IsHighSurrogate(int unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(int unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

/// Where the text token at `start` ends, and what in it no value can hold.
struct TextToken {
    /// Past its closing quote; npos where the text breaks off or holds what JSON does not allow (a control character,
    /// an unknown escape), where the parser stops.
    std::size_t End = std::string_view::npos;
    bool InvalidBytes = false;
    bool HalfAPair = false;
};

/// Reads the text token at `start` as the parser does. `contents`, when given, is handed what lies between its quotes
/// with each half of a surrogate pair alone escaped as U+FFFD.
TextToken ReadTextToken(std::string_view text, std::size_t start, std::string* contents = nullptr) {
    TextToken token;
    std::size_t copied = start + 1;
    for (std::size_t at = start + 1; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '"') {
            if (contents) contents->append(text.substr(copied, at - copied));
            token.End = at + 1;
            return token;
        }
        if (byte < 0x20) break;
        if (byte >= 0x80) {
            const std::size_t length = SequenceLength(text, at);
            token.InvalidBytes |= length == 0;
            at += std::max<std::size_t>(length, 1);
        } else if (byte != '\\') {
            ++at;
        } else if (at + 1 < text.size() &&
                   std::string_view(R"("\/bfnrt)").find(text[at + 1]) != std::string_view::npos) {
            at += 2;
        } else {
            const int unit = EscapedUnit(text, at);
            if (unit < 0) break;
            if (IsHighSurrogate(unit) && IsLowSurrogate(EscapedUnit(text, at + 6))) {
                at += 12;
                continue;
            }
            if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
                token.HalfAPair = true;
                if (contents) contents->append(text.substr(copied, at - copied)).append("\\ufffd");
                copied = at + 6;
            }
            at += 6;
        }
    }
    return {};
}

/// The length of the number token at `start` as the parser reads it, or 0 where the parser stops at it.
std::size_t NumberLength(std::string_view text, std::size_t start) {
    std::size_t at = start;
    const auto next = [&](std::string_view among) {
        const bool found = at < text.size() && among.find(text[at]) != std::string_view::npos;
        at += found;
        return found;
    };
    const auto digits = [&] {
        const std::size_t first = at;
        while (at < text.size() && IsDigit(text[at])) ++at;
        return at > first;
    };
    next("-");
    if (!next("0") && !digits()) return 0;
    if (next(".") && !digits()) return 0;
    if (next("eE")) {
        next("+-");
        if (!digits()) return 0;
    }
    return at - start;
}

/// The power of ten of the number's first significant digit; the number is no zero.
long long DecimalOrder(std::string_view number) {
    const std::size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    const std::string_view mantissa = number.substr(0, exponentAt);
    const auto point = static_cast<long long>(std::min(mantissa.find('.'), mantissa.size()));
    const auto first = static_cast<long long>(mantissa.find_first_of("123456789"));
    long long order = first < point ? point - first - 1 : point - first;
    if (exponentAt == number.size()) return order;

    std::string_view exponent = number.substr(exponentAt + 1);
    const bool negative = exponent.starts_with('-');
    if (negative || exponent.starts_with('+')) exponent.remove_prefix(1);
    // Far beyond any order that a number of this text's length could make up for.
    constexpr unsigned long long farthest = 1ULL << 60;
    unsigned long long size = farthest;
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), size);
    size = std::min(size, farthest);
    return order + (negative ? -static_cast<long long>(size) : static_cast<long long>(size));
}

/// Whether no number type can hold the number: too large for a double, as opposed to too near zero, which reads as 0.
bool IsTooLarge(std::string_view number) {
    // Without an exponent, a number needs 309 digits to pass the largest double.
    if (number.size() < 300 && number.find_first_of("eE") == std::string_view::npos) return false;
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    return error == std::errc::result_out_of_range && DecimalOrder(number) > 0;
}

/// Every damaged token of a record's text, found in one reading. The reading stops where the parser will stop, at
/// the first token that JSON does not allow.
std::vector<Damage> FindDamage(std::string_view text) {
    std::vector<Damage> damaged;
    std::size_t tokens = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const Flaw* flaw = nullptr;
        if (text[at] == '"') {
            const TextToken token = ReadTextToken(text, at);
            if (token.End == std::string_view::npos) break;
            at = token.End;
            flaw = token.InvalidBytes ? &NOT_UTF8 : token.HalfAPair ? &HALF_A_PAIR : nullptr;
        } else if (text[at] == '-' || IsDigit(text[at])) {
            const std::size_t length = NumberLength(text, at);
            if (length == 0) break;
            at += length;
            flaw = IsTooLarge(text.substr(start, length)) ? &TOO_LARGE : nullptr;
        } else if (text[at] >= 'a' && text[at] <= 'z') {
            // true, false or null.
            while (at < text.size() && text[at] >= 'a' && text[at] <= 'z') ++at;
        } else {
            ++at;
            continue;
        }
        if (flaw) damaged.push_back({tokens, start, at, flaw});
        ++tokens;
    }
    return damaged;
}

/// What can be shown of a damaged member's name: what cannot be read of it as U+FFFD.
std::string ShownName(std::string_view text, const Damage& damage) {
    std::string contents;
    ReadTextToken(text, damage.Start, &contents);
    const std::string shown = Unicode::Sanitize(contents);
    const auto decoded = ordered_json::parse('"' + shown + '"', nullptr, false);
    return decoded.is_string() ? decoded.get<std::string>() : shown;
}

/// Builds the document of a record's text, in which each damaged token, its place found beforehand, stands as an
/// unreadable value. When it is a member's name, so does that member's value.
class SalvagingReader {
public:
    SalvagingReader(ordered_json& root, std::string_view text, const std::vector<Damage>& damaged)
        : root(root), text(text), damaged(damaged) {}

    bool null() { return Value(nullptr); }
    bool boolean(bool value) { return Value(value); }
    bool number_integer(ordered_json::number_integer_t value) { return Value(value); }
    bool number_unsigned(ordered_json::number_unsigned_t value) { return Value(value); }
    bool number_float(ordered_json::number_float_t value, const std::string&) { return Value(value); }
    bool string(std::string& value) { return Value(std::move(value)); }
    // JSON text holds none.
    bool binary(ordered_json::binary_t&) { return false; }
    bool key(std::string& name) {
        const Damage* damage = NextToken();
        if (skipped > 0) return true;
        unreadableName = damage;
        memberName = damage ? ShownName(text, *damage) : std::move(name);
        return true;
    }
    bool start_object(std::size_t) { return Open(ordered_json::object()); }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(ordered_json::array()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const ordered_json::exception& failure) {
        Failure = failure.what();
        return false;
    }

    /// Why the parser stopped.
    std::string Failure;

private:
    const Damage* NextToken() {
        const bool isDamaged = nextDamage < damaged.size() && damaged[nextDamage].Token == tokens;
        ++tokens;
        return isDamaged ? &damaged[nextDamage++] : nullptr;
    }

    template <class Read>
    bool Value(Read&& value) {
        const Damage* damage = NextToken();
        if (skipped > 0) return true;
        if (unreadableName) return StandInForMember();
        Place(damage ? StandIn(damage->Why->OfValue, UNREADABLE_VALUE) : ordered_json(std::forward<Read>(value)));
        return true;
    }

    bool Open(ordered_json container) {
        if (skipped > 0) {
            ++skipped;
            return true;
        }
        if (!unreadableName) {
            open.push_back(Place(std::move(container)));
            return true;
        }
        skipped = 1;
        return StandInForMember();
    }

    bool Close() {
        if (skipped > 0) {
            --skipped;
        } else {
            open.pop_back();
        }
        return true;
    }

    /// Puts the value where the next one goes: at the root, at the end of the open list or as the named member of
    /// the open object, where a later member of the same name replaces the earlier.
    ordered_json* Place(ordered_json value) {
        if (open.empty()) return &(root = std::move(value));
        ordered_json& parent = *open.back();
        if (!parent.is_array()) return &(parent[memberName] = std::move(value));
        parent.push_back(std::move(value));
        return &parent.back();
    }

    bool StandInForMember() {
        Place(StandIn(unreadableName->Why->OfName, UNREADABLE_NAME));
        unreadableName = nullptr;
        return true;
    }

    static ordered_json StandIn(std::string_view problem, std::uint64_t kind) {
        return ordered_json::binary(std::vector<std::uint8_t>(problem.begin(), problem.end()), kind);
    }

    ordered_json& root;
    std::string_view text;
    const std::vector<Damage>& damaged;
    std::size_t tokens = 0;
    std::size_t nextDamage = 0;
    /// The open lists and objects, innermost last. Each lies in the one before, which grows only once it is closed.
    std::vector<ordered_json*> open;
    std::string memberName;
    const Damage* unreadableName = nullptr;
    /// The depth inside an unreadable member's value, whose parts are left out.
    int skipped = 0;
};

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
    const std::vector<Damage> damaged = FindDamage(text);
    // The parser reads each as an empty text of as many bytes, so that a later error is told at its own line and
    // column.
    std::string mended;
    if (!damaged.empty()) mended = text;
    for (const Damage& damage : damaged) {
        std::fill(mended.begin() + damage.Start + 2, mended.begin() + damage.End, ' ');
        mended[damage.Start] = mended[damage.Start + 1] = '"';
    }
    ordered_json json;
    SalvagingReader reader(json, text, damaged);
    if (!ordered_json::sax_parse(damaged.empty() ? text : std::string_view(mended), &reader)) {
        throw DataError(fmt::format("{}: {}", file, Problem(reader.Failure)));
    }
    return json;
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
