#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/element.h"
#include "engine/ui/style_sheet.h"
#include "engine/ui/style_transitions.h"

/// What an element's style is made from, and what it has come to.
struct ElementStyle {
    /// Imports come before their importers.
    std::vector<std::shared_ptr<const StyleSheet>> Sheets;
    std::map<Style, std::optional<StyleValue>> Inline;
    /// The inline declarations that define or use variables.
    std::vector<StyleDeclaration> InlineWithVariables;

    /// The weakest first.
    std::vector<const StyleRule*> Rules;
    std::shared_ptr<const StyleVariables> Variables;
    /// As shown: part of the way, where there is a transition.
    ComputedStyle Values = StyleProperties::Initial();
    StyleTransitions Transitions;
    /// It has been styled in a panel, so there is something for a transition to start from.
    bool IsSettled = false;
    /// It has left its tree and keeps its last looks: the sheets and variables they came from are out of reach.
    bool IsRemoved = false;
    /// A child has said "inherit", so any of its properties may matter below.
    bool IsInheritedFrom = false;

    /// Its rules may be others now, and so may those of everything below it.
    bool RulesDirty = true;
    bool ValuesDirty = true;
    bool InheritanceDirty = false;
    bool DescendantDirty = false;
};

/// Runs the cascade, for those elements only that something has happened to.
class StyleResolver {
public:
    static void InvalidateRules(Element& element) { Invalidate(element, &ElementStyle::RulesDirty); }
    static void InvalidateValues(Element& element) { Invalidate(element, &ElementStyle::ValuesDirty); }

    /// Brings the whole tree that holds `element` up to date. Answers how many elements it had to look at.
    static int Update(Element& element);
    /// Moves every transition on to the present, and sends the end events. Answers whether there were any.
    static bool AdvanceTransitions();

private:
    struct ScopedSheet {
        const StyleSheet* Sheet;
        const Element* Root;
    };

    static void Invalidate(Element& element, bool ElementStyle::*flag);
    /// Answers whether what the children inherit has changed.
    static bool Show(Element& element, Style property, const StyleValue& value);
    static bool UpdateVariables(Element& element);
    static ComputedStyle Cascade(const Element& element);

    void Visit(Element& element, bool rulesDirty, bool parentChanged);
    /// Answers whether the rules are others than before.
    bool UpdateRules(Element& element);
    /// Answers whether what the children inherit has changed.
    bool UpdateValues(Element& element) const;

    bool inPanel = false;
    int visited = 0;
    /// The sheets in force where the visit has got to.
    std::vector<ScopedSheet> scope;
    /// Scratch space for UpdateRules.
    std::vector<const StyleRule*> matches;
    std::vector<std::tuple<bool, int, std::size_t, const StyleRule*>> ranking;
};
