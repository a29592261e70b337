/*
 * Cuts style text into declarations and turns their values into assignments. A plain value is
 * parsed at once; one with var() waits until the variables are known and is parsed once for each
 * text it comes to. Errors are logged with file and line, and the other declarations go on.
 */
#include "engine/ui/style_declaration.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/css_values.h"

namespace {

constexpr std::string_view VAR = "var(";
constexpr auto NOWHERE = std::string_view::npos;
constexpr int MOST_SUBSTITUTIONS = 64;

/// Stops at a var() that is undefined, unclosed or defined by itself, and leaves it in the text.
std::string Substitute(std::string text, const StyleVariables& variables) {
    for (int count = 0; count < MOST_SUBSTITUTIONS; ++count) {
        // Starts again from the front each time, so variables may use others: with --a as
        // "var(--b)" and --b as "4px", "var(--a)" takes two rounds to become "4px". The count ends
        // a cycle.
        const std::size_t start = text.find(VAR);
        if (start == NOWHERE) break;
        const std::size_t end = Css::Find(text, ")", start + VAR.size());
        if (end == NOWHERE) break;

        const auto arguments = std::string_view(text).substr(start + VAR.size(), end - start - VAR.size());
        const std::size_t comma = arguments.find(',');
        const auto variable = variables.find(Css::Trim(arguments.substr(0, comma)));
        if (variable == variables.end() && comma == NOWHERE) break;
        // An undefined variable takes what follows the first comma: "var(--x, 2px)" gives "2px".
        const std::string value(variable != variables.end() ? variable->second
                                                            : Css::Trim(arguments.substr(comma + 1)));
        text.replace(start, end + 1 - start, value);
    }
    return text;
}

} // namespace

int SourceText::LineOf(std::string_view part) const {
    // `part` must point into Text: the line feeds between the two starts are counted.
    return FirstLine + static_cast<int>(std::count(Text.data(), part.data(), '\n'));
}

std::string SourceText::PlaceOf(std::string_view part) const {
    return fmt::format("{}:{}", File, LineOf(part));
}

std::vector<StyleDeclaration> StyleDeclaration::ParseAll(const SourceText& source) {
    std::vector<StyleDeclaration> declarations;
    for (const std::string_view text : Css::Split(source.Text, ";")) {
        try {
            declarations.push_back(StyleDeclaration(text, source.PlaceOf(text)));
        } catch (const Css::Error& error) {
            Log::Error("{}: {}", source.PlaceOf(text), error.what());
        }
    }
    return declarations;
}

StyleDeclaration::StyleDeclaration(std::string_view text, std::string place) : place(std::move(place)) {
    const std::size_t colon = text.find(':');
    if (colon == NOWHERE) Css::Expected("'property: value'", text);
    name = Css::Trim(text.substr(0, colon));
    value = Css::Trim(text.substr(colon + 1));
    // The value is kept as it is; a var() inside is filled in where the variable is used.
    if (DefinesVariable()) return;

    usesVariables = value.find(VAR) != NOWHERE;
    if (usesVariables) {
        StyleProperties::Named(name); // an unknown name is reported now, even if no element ever matches
    } else {
        assignments = StyleProperties::Parse(name, value);
    }
}

const std::vector<StyleAssignment>& StyleDeclaration::Assignments(const StyleVariables& variables) const {
    if (!usesVariables) return assignments;

    // A text that fails keeps its empty result, so its error is not logged again. Results handed
    // out earlier stay valid as the map grows.
    const auto [reading, isNew] = readings.try_emplace(Substitute(value, variables));
    auto& [text, result] = *reading;
    if (!isNew) return result;
    try {
        if (text.find(VAR) != NOWHERE) throw Css::Error(fmt::format("undefined variable in '{}'", text));
        result = StyleProperties::Parse(name, text);
    } catch (const Css::Error& error) {
        Log::Error("{}: {}", place, error.what());
    }
    return result;
}
