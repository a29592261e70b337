/*
 * Turns a table and key into text. Translate finds the entry, a Formatter fills its placeholders,
 * and an argument or variable that is itself a localized text goes back through TranslateOrKey one
 * level deeper. That depth is handed down by value through the whole recursion and is what ends
 * it. Nothing is kept between calls, so each call sees the language and variables of that moment.
 */
#include "engine/localization/localized_string.h"

#include <algorithm>

#include "engine/localization/localization.h"

namespace {

// Texts embed texts; this ends one that embeds itself.
constexpr int DEEPEST_EMBEDDING = 6;
constexpr std::string_view PLURAL_MARK = ":plural:";
constexpr auto NOWHERE = std::string_view::npos;

// Declared ahead because Translate, Formatter and TranslateOrKey call one another in a circle.
std::optional<std::string> Translate(const LocalizedString& text, int depth);

std::string TranslateOrKey(const LocalizedString& text, int depth) {
    if (text.IsEmpty()) return {};
    if (auto translated = Translate(text, depth)) return *std::move(translated);
    Localization::ReportMissingEntry(text.Table, text.Key);
    return text.Key;
}

/// The first `wanted` that is not inside braces.
std::size_t FindOutsideBraces(std::string_view text, char wanted) {
    // The test comes before the count, so a closing brace can itself be the one wanted: in
    // "0:plural:one|{} cells} left" the inner pair cancels out and the last brace is found.
    int open = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (open == 0 && text[i] == wanted) return i;
        open += (text[i] == '{') - (text[i] == '}');
    }
    return NOWHERE;
}

/// Of "one|other".
std::string_view PluralForm(std::string_view forms, std::string_view number) {
    const std::size_t bar = FindOutsideBraces(forms, '|');
    if (bar == NOWHERE) return forms;
    // Compares text, not numbers: just "1" takes the first form, while "1.0" or "01" takes the
    // second.
    return number == "1" ? forms.substr(0, bar) : forms.substr(bar + 1);
}

/// Fills the placeholders of one entry. One that names nothing stays as it is written.
class Formatter {
public:
    Formatter(const std::vector<TextArgument>& arguments, int depth) : arguments(arguments), depth(depth) {}

    /// `subject` is what {} stands for.
    std::string Format(std::string_view pattern, const std::optional<std::string>& subject = {}) const {
        std::string text;
        for (std::size_t open; (open = pattern.find('{')) != NOWHERE;) {
            const std::size_t length = FindOutsideBraces(pattern.substr(open + 1), '}');
            if (length == NOWHERE) break;
            const std::string_view placeholder = pattern.substr(open + 1, length);
            // Only the pattern is searched, never the filled text, so braces inside an argument's
            // value come out as they are. A {} outside a plural form has no subject and stays
            // written.
            const auto filled = placeholder.empty() ? subject : Fill(placeholder);
            text += pattern.substr(0, open);
            // The length excludes both braces, hence the 2: "{name}" has length 4 and takes up 6
            // characters.
            text += filled ? *filled : pattern.substr(open, length + 2);
            pattern.remove_prefix(open + length + 2);
        }
        return text += pattern;
    }

private:
    std::optional<std::string> Fill(std::string_view placeholder) const {
        // A text that embeds itself ends here, with its innermost placeholder left visible. Plural
        // forms use up a level too.
        if (depth >= DEEPEST_EMBEDDING) return std::nullopt;
        const std::size_t mark = placeholder.find(PLURAL_MARK);
        auto value = ValueOf(placeholder.substr(0, mark));
        if (!value || mark == NOWHERE) return value;
        const std::string_view form = PluralForm(placeholder.substr(mark + PLURAL_MARK.size()), *value);
        // For "{0:plural:one cell|{} cells}" with "3" as argument 0, the form is "{} cells" and
        // the subject "3", which gives "3 cells".
        return Formatter(arguments, depth + 1).Format(form, value);
    }

    std::optional<std::string> ValueOf(std::string_view name) const {
        // Arguments come first, so one with a dot in its name hides the variable of that name.
        const auto argument = std::ranges::find(arguments, name, &TextArgument::Name);
        if (argument != arguments.end()) {
            return argument->Localized.IsEmpty() ? argument->Text : TranslateOrKey(argument->Localized, depth + 1);
        }

        const std::size_t dot = name.find('.');
        const auto& groups = Localization::VariableGroups();
        const auto group = groups.find(name.substr(0, dot));
        // Without a dot the whole name was looked up as a group; this test keeps such a match from
        // being used.
        if (dot == NOWHERE || group == groups.end()) return std::nullopt;
        const auto variable = group->second.find(name.substr(dot + 1));
        if (variable == group->second.end()) return std::nullopt;
        return TranslateOrKey(variable->second, depth + 1);
    }

    const std::vector<TextArgument>& arguments;
    int depth;
};

std::optional<std::string> Translate(const LocalizedString& text, int depth) {
    // The fallback is made for each entry, not each table: a table that lacks just this key still
    // sends the search on to the first language. There must be at least one language.
    for (const std::string* locale : {&Localization::SelectedLocale(), &Localization::AvailableLocales().front()}) {
        const auto table = Localization::GetTable(text.Table, *locale);
        if (!table) continue;
        const auto found = table->Entries.find(text.Key);
        if (found == table->Entries.end()) continue;
        const StringTable::Entry& entry = found->second;
        return entry.IsSmart ? Formatter(text.Arguments, depth).Format(entry.Text) : entry.Text;
    }
    return std::nullopt;
}

LocalizedString WithArgument(LocalizedString text, TextArgument argument) {
    // Keeps names unique, since ValueOf stops at the first match. A replaced argument moves to the
    // end, which changes nothing, as arguments are found by name.
    std::erase_if(text.Arguments, [&](const TextArgument& other) { return other.Name == argument.Name; });
    text.Arguments.push_back(std::move(argument));
    return text;
}

} // namespace

LocalizedString LocalizedString::With(std::string name, std::string text) const {
    return WithArgument(*this, {std::move(name), std::move(text), {}});
}

LocalizedString LocalizedString::With(std::string name, int number) const {
    return With(std::move(name), std::to_string(number));
}

LocalizedString LocalizedString::With(std::string name, LocalizedString text) const {
    return WithArgument(*this, {std::move(name), {}, std::move(text)});
}

std::string LocalizedString::Text() const {
    return TranslateOrKey(*this, 0);
}

std::optional<std::string> LocalizedString::TryText() const {
    // Only the outermost text may be silently absent. A missing text embedded in it still warns
    // and shows its key.
    return Translate(*this, 0);
}

void FromData(const Data& data, LocalizedString& text) {
    const auto address = data.As<std::string>();
    const std::size_t slash = address.find('/');
    if (slash == NOWHERE) data.Fail("expected a table and a key, such as \"MainStrings/general.return\"");
    // Splits at the first slash, so later ones belong to the key. Arguments that the text had
    // before are dropped.
    text = {address.substr(0, slash), address.substr(slash + 1)};
}
