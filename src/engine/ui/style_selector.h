#pragma once

#include <string>
#include <string_view>
#include <vector>

class Element;

/// One selector, such as ".card > Label:hover".
class StyleSelector {
public:
    /// Throws Css::Error.
    explicit StyleSelector(std::string_view text);

    /// `root` is the element that :root means.
    bool Matches(const Element& element, const Element& root) const;
    int Specificity() const { return specificity; }
    /// A name, class or type that every match has; empty when there is none.
    const std::string& Key() const;

private:
    enum class Pseudo { Hover, Active, Focus, Disabled, Root };

    /// What one element must be.
    struct Step {
        std::string Type;
        std::string Name;
        std::vector<std::string> Classes;
        std::vector<Pseudo> Pseudos;
        /// The step before is its parent, rather than any ancestor.
        bool IsChild = false;

        bool Accepts(const Element& element, const Element& root) const;
    };

    Step ParseStep(std::string_view text);
    bool MatchesUpTo(std::size_t step, const Element& element, const Element& root) const;

    std::vector<Step> steps;
    int specificity = 0;
};
