/*
 * Reads CSS files into rules and imports, and finds the rules that fit an element. Load shares one
 * sheet per file name; Parse blanks the comments, cuts off one statement at a time and finally
 * indexes the rules by selector key. Match looks only under the keys an element can have, and
 * leaves the ranking to the resolver.
 */
#include "engine/ui/style_sheet.h"

#include <algorithm>

#include "engine/core/content.h"
#include "engine/ui/css_values.h"
#include "engine/ui/element.h"

namespace {

constexpr auto NOWHERE = std::string_view::npos;

/// Turns comments into blanks, so that every line keeps its number.
void BlankComments(std::string& text, std::string_view file) {
    for (std::size_t start = text.find("/*"); start != NOWHERE; start = text.find("/*", start)) {
        const std::size_t close = text.find("*/", start + 2);
        if (close == NOWHERE) {
            Log::Error("{}: this comment never ends", SourceText{text, file}.PlaceOf(text.data() + start));
        }
        const std::size_t end = close == NOWHERE ? text.size() : close + 2;
        for (; start < end; ++start) {
            if (text[start] != '\n') text[start] = ' ';
        }
    }
}

} // namespace

std::shared_ptr<const StyleSheet> StyleSheet::Load(std::string_view file) {
    static std::map<std::string, std::weak_ptr<const StyleSheet>> loaded;
    std::weak_ptr<const StyleSheet>& entry = loaded[std::string(file)];
    if (auto sheet = entry.lock()) return sheet;

    auto sheet = std::make_shared<StyleSheet>();
    // Entered before parsing, so that a sheet which leads back to itself finds this unfinished
    // object instead of loading forever. The weak pointer does not keep the sheet alive; if
    // reading throws, the entry expires and the next call tries again.
    entry = sheet;
    sheet->file = file;
    sheet->Parse(Content::ReadText(file));
    sheet->complete = true;
    return sheet;
}

void StyleSheet::Parse(std::string text) {
    BlankComments(text, file);
    SourceText rest{text, file};
    while (!(rest = rest.Part(Css::Trim(rest.Text))).Text.empty()) {
        // Whichever sign comes first decides: "{" opens a rule that runs to its "}", while ";"
        // ends an import.
        const std::size_t stop = Css::Find(rest.Text, "{;");
        const bool isRule = stop != NOWHERE && rest.Text[stop] == '{';
        const std::size_t end = isRule ? Css::Find(rest.Text, "}", stop + 1) : stop;
        if (end == NOWHERE) {
            Log::Error("{}: this rule never ends", rest.PlaceOf(rest.Text));
            break;
        }
        try {
            const std::string_view head = Css::Trim(rest.Text.substr(0, stop));
            if (isRule) {
                AddRules(head, rest.Part(rest.Text.substr(stop + 1, end - stop - 1)));
            } else {
                Import(head);
            }
        } catch (const std::runtime_error& error) {
            // An error costs one statement: reading goes on behind its end, which was found before
            // parsing it.
            Log::Error("{}: {}", rest.PlaceOf(rest.Text), error.what());
        }
        rest = rest.Part(rest.Text.substr(end + 1));
    }
    // Must wait until `rules` has its final size. The keys are views into strings inside the
    // selectors, and a growing vector would move those strings away from under them.
    for (std::size_t i = 0; i < rules.size(); ++i) rulesByKey.emplace(rules[i].Selector.Key(), i);
}

void StyleSheet::Import(std::string_view statement) {
    constexpr std::string_view IMPORT = "@import";
    if (!statement.starts_with(IMPORT)) Css::Expected("a rule or @import", statement);
    auto sheet = Load(Css::Unquote(Css::Trim(statement.substr(IMPORT.size()))));
    // Only a sheet still being parsed further up the call stack is incomplete. If A imports B and
    // B imports A, the second import fails and is logged, and B is finished without it.
    if (!sheet->complete) throw Css::Error(fmt::format("{} imports itself", sheet->file));
    imports.push_back(std::move(sheet));
}

void StyleSheet::AddRules(std::string_view selectors, const SourceText& block) {
    if (selectors.empty()) Css::Expected("a selector", "{");
    const auto declarations = std::make_shared<std::vector<StyleDeclaration>>(StyleDeclaration::ParseAll(block));
    // All selectors of the list share one block of declarations.
    for (const std::string_view text : Css::Split(selectors, ",")) rules.push_back({StyleSelector(text), declarations});
}

void StyleSheet::Match(const Element& element, const Element& root, std::vector<const StyleRule*>& matches) const {
    const auto tryKey = [&](std::string_view key) {
        for (auto [entry, end] = rulesByKey.equal_range(key); entry != end; ++entry) {
            const StyleRule& rule = rules[entry->second];
            if (rule.Selector.Matches(element, root)) matches.push_back(&rule);
        }
    };
    // Rules that mention no name, class or type in their last step are filed under the empty key,
    // and have to be tried on every element.
    tryKey({});
    tryKey(element.TypeName());
    // Without this test an unnamed element would try the empty key a second time.
    if (!element.Name().empty()) tryKey(element.Name());
    for (const std::string& name : element.Classes()) tryKey(name);
}
