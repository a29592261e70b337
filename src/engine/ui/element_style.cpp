/*
 * Holds an element's classes, sheets and inline styles, and answers its resolved values. Class and
 * sheet changes invalidate the rules, while inline changes invalidate only the values. Finished
 * inline values lie in `Inline`, and declarations that define or use variables in
 * `InlineWithVariables`. Readers go through ResolvedStyle, which lets StyleResolver update the
 * cached values first, so a value that was just set is seen at once.
 */
#include <algorithm>

#include "engine/ui/style_resolver.h"
#include "engine/ui/ui_document.h"

namespace {

/// Whether a percentage of it is one of the container's height.
bool IsVertical(Style property) {
    using enum Style;
    // Vertical margins and padding are left out on purpose: as in CSS, their percentages count
    // against the width.
    return property == Top || property == Bottom || property == Height || property == MinHeight ||
           property == MaxHeight;
}

} // namespace

bool Element::HasClass(std::string_view className) const {
    return std::ranges::find(classes, className) != classes.end();
}

void Element::AddClass(std::string_view className) {
    // Keeps each class at most once, which is why RemoveClass can stop at the first match.
    if (className.empty() || HasClass(className)) return;
    classes.emplace_back(className);
    StyleResolver::InvalidateRules(*this);
}

void Element::RemoveClass(std::string_view className) {
    const auto found = std::ranges::find(classes, className);
    if (found == classes.end()) return;
    classes.erase(found);
    StyleResolver::InvalidateRules(*this);
}

void Element::SetClass(std::string_view className, bool present) {
    present ? AddClass(className) : RemoveClass(className);
}

void Element::AddStyleSheet(std::shared_ptr<const StyleSheet> sheet) {
    // Imports go in first, at every depth: if a imports b, the list gets b and then a. The sheet
    // must not be null.
    for (const auto& import : sheet->Imports()) AddStyleSheet(import);
    style->Sheets.push_back(std::move(sheet));
    StyleResolver::InvalidateRules(*this);
}

void Element::SetInline(Style property, StyleValue value) {
    // The initial value shows which kind a property holds. A Color given to Width throws here,
    // rather than failing later when the value is read as a Length.
    if (value.index() != StyleProperties::Initial()[property].index()) {
        throw std::logic_error(fmt::format("'{}' takes another kind of value", StyleProperties::NameOf(property)));
    }
    std::optional<StyleValue>& present = style->Inline[property];
    // Setting the same value again, as code that runs each frame does, costs no new resolve.
    if (present == value) return;
    present = std::move(value);
    StyleResolver::InvalidateValues(*this);
}

void Element::SetStyle(Style property, Length value) {
    SetInline(property, value);
}

void Element::SetStyle(Style property, Color value) {
    SetInline(property, value);
}

void Element::SetStyle(std::string_view declarations) {
    SetStyle(StyleDeclaration::ParseAll({declarations, "inline style"}));
}

void Element::SetStyle(const std::vector<StyleDeclaration>& declarations) {
    for (const StyleDeclaration& declaration : declarations) {
        // An earlier declaration of the same name goes first, so the latest one wins and the list
        // does not grow with repeated calls.
        std::erase_if(style->InlineWithVariables, [&](const auto& old) { return old.Name() == declaration.Name(); });
        if (declaration.DefinesVariable()) {
            style->InlineWithVariables.push_back(declaration);
        } else if (declaration.UsesVariables()) {
            style->InlineWithVariables.push_back(declaration);
            // The value is unknown until the variables are, so the declaration itself is kept.
            // Fixed values set earlier for the properties it names are dropped, or they would
            // compete with it.
            for (const Style property : StyleProperties::Named(declaration.Name())) style->Inline.erase(property);
        } else {
            // One declaration may assign several properties. It uses no variables, so it is
            // resolved with none.
            for (const auto& [property, value] : declaration.Assignments({})) style->Inline[property] = value;
        }
    }
    StyleResolver::InvalidateValues(*this);
}

void Element::ClearStyle(Style property) {
    const auto setsIt = [&](const StyleDeclaration& old) { return old.Name() == StyleProperties::NameOf(property); };
    // The sum runs both erasures, where || would skip the second after a success. Nothing is
    // invalidated when neither finds anything.
    if (style->Inline.erase(property) + std::erase_if(style->InlineWithVariables, setsIt) > 0) {
        StyleResolver::InvalidateValues(*this);
    }
}

void Element::SetDisplayed(bool displayed) {
    // Flex is the value that IsDisplayed looks for.
    SetInline(Style::Display, displayed ? Keyword::Flex : Keyword::None);
}

void Element::SetVisible(bool visible) {
    SetInline(Style::Visibility, visible ? Keyword::Visible : Keyword::Hidden);
}

void Element::SetBackgroundImage(const Sprite& sprite) {
    SetInline(Style::BackgroundImage, sprite);
}

void Element::SetOpacity(float opacity) {
    SetInline(Style::Opacity, opacity);
}

void Element::SetTranslate(Vec2 offset) {
    SetInline(Style::Translate, LengthPair{Px(offset.x), Px(offset.y)});
}

void Element::SetRotation(float degrees) {
    SetInline(Style::Rotate, degrees);
}

void Element::SetScale(Vec2 scale) {
    SetInline(Style::Scale, scale);
}

// The reference points into the element's own cache, so its contents change with later updates.
const ComputedStyle& Element::ResolvedStyle() {
    StyleResolver::Update(*this);
    return style->Values;
}

float Element::ResolvedLength(Style property) {
    const Length length = ResolvedStyle().Get<Length>(property);
    const Rect box = Layout();
    // Without a layout or a parent there is no container to measure against, so percentages fall
    // back on the element's own box.
    if (!HasLayout() || !parent) return length.Of(property == Style::Height ? box.Height : box.Width);
    // Size comes from the laid-out box, whatever length the style asked for.
    if (property == Style::Width) return box.Width;
    if (property == Style::Height) return box.Height;

    const Vec2 outer = parent->Layout().Size();
    const Rect area = Rect{0, 0, outer.x, outer.y}.Shrunk(parent->style->Values.Sides(Style::BorderLeftWidth, 0));
    const bool isAbsolute = style->Values.Is(Style::Position, Keyword::Absolute);
    // An absolute element is measured against the parent's box inside its border, any other
    // against the content box. With a parent 200 wide, a border of 10 and padding of 20 on each
    // side, that is 180 or 140, so a left of 50% gives 90 or 70.
    const Vec2 whole = isAbsolute ? area.Size() : parent->ContentRect().Size();
    // An auto offset is worked back from the layout, as the gap between the area's edge and the
    // element's margin. With area.X 10, box.X 35 and a left margin of 5, left is 20. Other auto
    // properties fall through to the last line.
    if (length.IsAuto()) {
        // All four margins take their percentages from the width.
        const Insets margins = style->Values.Sides(Style::MarginLeft, whole.x);
        if (property == Style::Left) return box.X - margins.Left - area.X;
        if (property == Style::Top) return box.Y - margins.Top - area.Y;
        if (property == Style::Right) return area.XMax() - box.XMax() - margins.Right;
        if (property == Style::Bottom) return area.YMax() - box.YMax() - margins.Bottom;
    }
    return length.Of(IsVertical(property) ? whole.y : whole.x);
}

Color Element::ResolvedColor(Style property) {
    return ResolvedStyle().Get<Color>(property);
}

bool Element::IsDisplayed() {
    return ResolvedStyle().Is(Style::Display, Keyword::Flex);
}

bool Element::IsShown() {
    // IsDisplayed has just updated the style, so the visibility can be read from the cache
    // directly.
    if (!IsDisplayed() || style->Values.Is(Style::Visibility, Keyword::Hidden)) return false;
    if (parent) return parent->IsShown();
    const Ref<Panel> panel = GetPanel();
    // Reached only at the root: a tree without a live panel is not shown, even if every style in
    // it says so.
    return panel && panel->IsLive();
}

Sprite Element::BackgroundImage() {
    return ResolvedStyle().Get<Sprite>(Style::BackgroundImage);
}

float Element::Opacity() {
    return ResolvedStyle().Get<float>(Style::Opacity);
}

Vec2 Element::Translate() {
    // Percentages count against the element's own size in the last layout, as in LocalToParent.
    return ResolvedStyle().Get<LengthPair>(Style::Translate).Of(Layout().Size());
}

float Element::Rotation() {
    return ResolvedStyle().Get<float>(Style::Rotate);
}

Vec2 Element::Scale() {
    return ResolvedStyle().Get<Vec2>(Style::Scale);
}
