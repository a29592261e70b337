/*
 * Works styles out lazily: a change only sets dirty flags, and Update later walks from the top of
 * the tree into the branches those flags mark. For each element visited, the sheets in scope give
 * the matching rules, these give the variables and the cascaded target values, and each differing
 * value is then either shown at once or handed to a transition. Parents come before children,
 * since a child reads its parent's variables and shown values. AdvanceTransitions moves the shown
 * values on between updates and marks the elements whose children must follow at the next Update.
 */
#include "engine/ui/style_resolver.h"

#include <algorithm>

#include "engine/ui/ui_document.h"

namespace {

/// The elements that have a transition running.
std::vector<Ref<Element>> moving;

bool IsOnScreen(Element& element) {
    for (Ref<Element> level = &element; level; level = level->Parent()) {
        if (!level->IsDisplayed()) return false;
    }
    const Ref<Panel> panel = element.GetPanel();
    return panel && panel->IsLive();
}

template <class Action>
void ForEachDeclaration(const ElementStyle& style, Action action) {
    for (const StyleRule* rule : style.Rules) std::ranges::for_each(*rule->Declarations, action);
    std::ranges::for_each(style.InlineWithVariables, action);
}

} // namespace

void StyleResolver::Invalidate(Element& element, bool ElementStyle::*flag) {
    (*element.style).*flag = true;
    // Stops at the first ancestor already marked, since the call that marked it went on to the
    // top. Visit clears a mark and then enters all the children, so the chain stays unbroken.
    for (Element* above = element.parent; above && !above->style->DescendantDirty; above = above->parent) {
        above->style->DescendantDirty = true;
    }
}

int StyleResolver::Update(Element& element) {
    Element* top = &element;
    while (top->parent) top = top->parent;
    const ElementStyle& style = *top->style;
    if (style.IsRemoved) return 0;
    if (!style.RulesDirty && !style.ValuesDirty && !style.InheritanceDirty && !style.DescendantDirty) return 0;

    StyleResolver resolver;
    resolver.inPanel = top->GetPanel() != nullptr;
    resolver.Visit(*top, false, false);
    return resolver.visited;
}

void StyleResolver::Visit(Element& element, bool rulesDirty, bool parentChanged) {
    ++visited;
    ElementStyle& style = *element.style;
    // Sheets pushed from here on hold for this element and its descendants. The resize at the end
    // takes them off again before a sibling is visited.
    const std::size_t outerSheets = scope.size();
    for (const auto& sheet : style.Sheets) {
        // A sheet that an ancestor already brought in is not added again, so :root in it keeps
        // meaning the outermost element that has it.
        if (std::ranges::count(scope, sheet.get(), &ScopedSheet::Sheet) == 0) scope.push_back({sheet.get(), &element});
    }

    // Passed down as an argument, because selectors look at ancestors and the scope reaches
    // downwards: what may alter the rules here may alter them for the whole branch.
    rulesDirty |= std::exchange(style.RulesDirty, false);
    bool valuesDirty = std::exchange(style.ValuesDirty, false) || parentChanged || !style.IsSettled;
    if (rulesDirty) valuesDirty |= UpdateRules(element);
    bool changed = std::exchange(style.InheritanceDirty, false);
    if (valuesDirty) changed |= UpdateValues(element);

    // The exchange has to stand first. Behind a true `rulesDirty` it would be skipped, leaving the
    // flag set although the children have been visited.
    if (std::exchange(style.DescendantDirty, false) || rulesDirty || changed) {
        for (Element* child : element.children) Visit(*child, rulesDirty, changed);
    }
    scope.resize(outerSheets);
}

bool StyleResolver::UpdateRules(Element& element) {
    ranking.clear();
    for (std::size_t order = 0; order < scope.size(); ++order) {
        const auto [sheet, root] = scope[order];
        matches.clear();
        sheet->Match(element, *root, matches);
        for (const StyleRule* rule : matches) {
            // Tuples compare from left to right: defaults before other sheets, then specificity,
            // then place in the scope, then the rule's address for written order. So a plain
            // "Label", (true, 1, ...), comes after and beats "#ok" from the defaults, (false,
            // 65536, ...).
            ranking.emplace_back(!sheet->IsDefaults(), rule->Selector.Specificity(), order, rule);
        }
    }
    std::ranges::sort(ranking);

    matches.clear();
    for (const auto& rank : ranking) matches.push_back(std::get<const StyleRule*>(rank));
    // The same rules in the same order give the same declarations, so the values need no new
    // cascade on this account.
    if (matches == element.style->Rules) return false;
    element.style->Rules = matches;
    return true;
}

bool StyleResolver::UpdateVariables(Element& element) {
    static const auto NONE = std::make_shared<const StyleVariables>();
    ElementStyle& style = *element.style;
    std::shared_ptr<const StyleVariables> variables = element.parent ? element.parent->style->Variables : NONE;

    std::shared_ptr<StyleVariables> own;
    ForEachDeclaration(style, [&](const StyleDeclaration& declaration) {
        if (!declaration.DefinesVariable()) return;
        // The parent's table is copied only at the first definition. An element that defines
        // nothing shares it.
        if (!own) own = std::make_shared<StyleVariables>(*variables);
        declaration.Define(*own);
    });
    if (own) variables = own;

    // Compares contents as well as pointers: a table built anew but equal to the old one must not
    // send the update on to the children.
    if (style.Variables && (variables == style.Variables || *variables == *style.Variables)) return false;
    style.Variables = variables;
    return true;
}

ComputedStyle StyleResolver::Cascade(const Element& element) {
    const ElementStyle& style = *element.style;
    // These are the parent's shown values, not its targets, so children follow a parent's
    // transition step by step.
    const ComputedStyle& inherited = element.parent ? element.parent->style->Values : StyleProperties::Initial();

    ComputedStyle values = StyleProperties::Initial();
    for (Style property{}; property < Style::Count; property = property + 1) {
        if (StyleProperties::IsInherited(property)) values[property] = inherited[property];
    }
    const auto assign = [&](Style property, const std::optional<StyleValue>& value) {
        values[property] = value ? *value : inherited[property];
        // Lets Show know that a child depends on this parent even for properties that are not
        // normally inherited.
        if (!value && element.parent) element.parent->style->IsInheritedFrom = true;
    };
    ForEachDeclaration(style, [&](const StyleDeclaration& declaration) {
        for (const auto& [property, value] : declaration.Assignments(*style.Variables)) assign(property, value);
    });
    // Each assignment overwrites the one before, so the strongest come last: rules, inline
    // declarations with variables, then the plain inline values.
    for (const auto& [property, value] : style.Inline) assign(property, value);
    return values;
}

bool StyleResolver::UpdateValues(Element& element) const {
    ElementStyle& style = *element.style;
    bool changed = UpdateVariables(element);
    const ComputedStyle target = Cascade(element);

    const bool wasMoving = !style.Transitions.IsEmpty();
    for (Style property{}; property < Style::Count; property = property + 1) {
        // While something is moving, equal values are no reason to skip: the shown value may just
        // be passing the new target on its way to another one, and Retarget has to hear of it.
        if (!wasMoving && style.Values[property] == target[property]) continue;
        if (style.IsSettled && style.Transitions.Retarget(property, style.Values[property], target)) continue;
        changed |= Show(element, property, target[property]);
    }
    // Added only when the first transition starts, so the element is not listed twice.
    if (!wasMoving && !style.Transitions.IsEmpty()) moving.push_back(&element);
    // Styling outside a panel leaves the element unsettled, so its first values inside one appear
    // without a transition.
    style.IsSettled = inPanel;
    return changed;
}

bool StyleResolver::Show(Element& element, Style property, const StyleValue& value) {
    StyleValue& shown = element.style->Values[property];
    if (shown == value) return false;
    shown = value;

    if (StyleProperties::AffectsLayout(property)) element.MarkLayoutDirty();
    // An element that comes or goes changes the room its siblings get, so the parent needs a new
    // layout too.
    if (property == Style::Display && element.parent) element.parent->MarkLayoutDirty();
    return StyleProperties::IsInherited(property) || element.style->IsInheritedFrom;
}

bool StyleResolver::AdvanceTransitions() {
    std::vector<std::pair<Ref<Element>, Style>> ends;
    for (const Ref<Element>& element : std::vector(moving)) {
        if (!element) continue;
        // What cannot be seen goes straight to its end values, and its end events are still sent.
        const bool finishAll = !IsOnScreen(*element);
        for (const auto& [property, value, ended] : element->style->Transitions.Advance(finishAll)) {
            if (Show(*element, property, value)) Invalidate(*element, &ElementStyle::InheritanceDirty);
            if (ended) ends.emplace_back(element, property);
        }
    }
    std::erase_if(moving,
                  [](const Ref<Element>& element) { return !element || element->style->Transitions.IsEmpty(); });

    // Events go out last, so that handlers find the shown values and the list of moving elements
    // up to date. Each reference is tested again, as an earlier handler may have done away with
    // the element.
    for (const auto& [element, property] : ends) {
        TransitionEndEvent event;
        event.Property = StyleProperties::NameOf(property);
        if (element) element->Send(event);
    }
    return !ends.empty();
}
