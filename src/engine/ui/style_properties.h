#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/style_value.h"

/// One property's share of a declaration.
struct StyleAssignment {
    Style Property;
    /// None takes the parent's.
    std::optional<StyleValue> Value;
};

/// The properties of the CSS subset: their names, syntax and initial values.
class StyleProperties {
public:
    static std::string_view NameOf(Style property);
    /// All that a name stands for: several for a shorthand. Throws Css::Error for an unknown one.
    static std::span<const Style> Named(std::string_view name);
    static const ComputedStyle& Initial();
    /// Throws Css::Error.
    static std::vector<StyleAssignment> Parse(std::string_view name, std::string_view value);

    // The enumeration is ordered to make these two ranges.
    static bool IsInherited(Style property) { return property >= Style::Visibility; }
    static bool AffectsLayout(Style property) {
        return property <= Style::RowGap || property >= Style::FontFamily || property == Style::TextFit;
    }
};
