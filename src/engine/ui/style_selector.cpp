/*
 * Parses a selector into steps, one for each element it speaks of, and matches them from the last
 * step back through the element's ancestors. Parsing also adds up the specificity by which the
 * resolver ranks rules. The sheet files each rule under its key, so that Matches runs only for
 * likely candidates.
 */
#include "engine/ui/style_selector.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/css_values.h"
#include "engine/ui/element.h"

namespace {

// Packed into one number, so that a plain comparison puts names over classes over types: ".card >
// Label:hover" makes 256 + 1 + 256 = 513. The order holds as long as a selector has fewer than 256
// parts of one weight.
constexpr int TYPE_WEIGHT = 1;
constexpr int CLASS_WEIGHT = 1 << 8;
constexpr int NAME_WEIGHT = 1 << 16;

bool IsIdentifier(std::string_view word) {
    const auto fits = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
    return !word.empty() && std::ranges::all_of(word, fits);
}

} // namespace

StyleSelector::StyleSelector(std::string_view text) {
    const auto generations = Css::Split(text, ">");
    if (std::ssize(generations) != std::ranges::count(text, '>') + 1) Css::Expected("a selector", text);
    for (const std::string_view generation : generations) {
        const std::size_t first = steps.size();
        for (const std::string_view word : Css::Split(generation, " \t\r\n")) steps.push_back(ParseStep(word));
        // In "a b > c d" this marks c, which must be a child of b, while d may be at any depth
        // below c. The very first step is marked too, without effect, as matching ends there
        // before the flag is read.
        steps[first].IsChild = true;
    }
}

StyleSelector::Step StyleSelector::ParseStep(std::string_view text) {
    static constexpr std::array<std::string_view, 5> PSEUDO_NAMES{"hover", "active", "focus", "disabled", "root"};
    Step step;
    for (std::string_view rest = text; !rest.empty();) {
        // The search starts at 1 so that a part keeps its leading sign: "Label.big:hover" falls
        // into "Label", ".big" and ":hover".
        const std::string_view part = rest.substr(0, rest.find_first_of(".#:", 1));
        rest.remove_prefix(part.size());
        if (part == "*") continue;

        const bool isType = part.find_first_of(".#:") != 0;
        const std::string_view word = isType ? part : part.substr(1);
        if (!IsIdentifier(word)) Css::Expected("a selector", text);
        if (isType) {
            step.Type = word;
            specificity += TYPE_WEIGHT;
        } else if (part[0] == '#') {
            step.Name = word;
            specificity += NAME_WEIGHT;
        } else if (part[0] == '.') {
            step.Classes.emplace_back(word);
            specificity += CLASS_WEIGHT;
        } else {
            const auto pseudo = std::ranges::find(PSEUDO_NAMES, word);
            if (pseudo == PSEUDO_NAMES.end()) Css::Expected(":hover, :active, :focus, :disabled or :root", part);
            // The position in PSEUDO_NAMES becomes the enum value, so the two must keep the same
            // order.
            step.Pseudos.push_back(static_cast<Pseudo>(pseudo - PSEUDO_NAMES.begin()));
            specificity += CLASS_WEIGHT;
        }
    }
    return step;
}

// Looks at the last step only, since that is the one the element itself must meet. "Label.big" is
// filed under "big"; "*" and ":hover" give the empty key.
const std::string& StyleSelector::Key() const {
    const Step& last = steps.back();
    if (!last.Name.empty()) return last.Name;
    return last.Classes.empty() ? last.Type : last.Classes.front();
}

bool StyleSelector::Matches(const Element& element, const Element& root) const {
    return MatchesUpTo(steps.size() - 1, element, root);
}

bool StyleSelector::MatchesUpTo(std::size_t step, const Element& element, const Element& root) const {
    if (!steps[step].Accepts(element, root)) return false;
    if (step == 0) return true;
    for (const Element* ancestor = element.parent; ancestor; ancestor = ancestor->parent) {
        // A failure further up does not end the search. For "a > b c", the nearest b may have
        // another parent while a b higher up is a child of a. Ancestors above `root` count as
        // well.
        if (MatchesUpTo(step - 1, *ancestor, root)) return true;
        if (steps[step].IsChild) break;
    }
    return false;
}

bool StyleSelector::Step::Accepts(const Element& element, const Element& root) const {
    const auto isIn = [&](Pseudo pseudo) {
        switch (pseudo) {
            case Pseudo::Hover: return element.HasState(Element::State::Hover);
            case Pseudo::Active: return element.HasState(Element::State::Active);
            case Pseudo::Focus: return element.HasState(Element::State::Focus);
            case Pseudo::Disabled: return !element.IsEnabledInHierarchy();
            case Pseudo::Root: return &element == &root;
        }
        return false;
    };
    return (Name.empty() || Name == element.Name()) && (Type.empty() || Type == element.TypeName()) &&
           std::ranges::all_of(Classes, [&](const std::string& name) { return element.HasClass(name); }) &&
           std::ranges::all_of(Pseudos, isIn);
}
