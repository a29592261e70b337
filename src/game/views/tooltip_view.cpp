/*
 * Shows and hides one tooltip element by taking a class off and putting it on. Both ways of
 * showing it set the texts and the place first, and take the class off last. Points come in as
 * panel coordinates, which PlaceAt turns into those of the parent.
 */
#include "game/views/tooltip_view.h"

TooltipView::TooltipView(Element& root, std::string_view tooltipName, std::string_view titleName,
                         std::string_view bodyName)
    : _tooltip(root.Find(tooltipName)),
      _titleLabel(titleName.empty() ? nullptr : _tooltip->Find<Label>(titleName)),
      _bodyLabel(_tooltip->Find<Label>(bodyName)) {
    Hide();
}

bool TooltipView::IsVisible() const {
    return !_tooltip->HasClass(HiddenClass);
}

void TooltipView::Show(const std::string& body, Vec2 position) {
    SetTexts("", body);
    PlaceAt(position);
    _tooltip->RemoveClass(HiddenClass);
}

void TooltipView::ShowAnchored(const std::string& title, const std::string& body, const Element& anchor,
                               const Element* horizontalAnchor) {
    SetTexts(title, body);
    UpdateAnchor(anchor, horizontalAnchor);
    _tooltip->RemoveClass(HiddenClass);
}

void TooltipView::UpdateAnchor(const Element& anchor, const Element* horizontalAnchor) {
    PlaceAt({(horizontalAnchor ? *horizontalAnchor : anchor).WorldBound().Center().x, anchor.WorldBound().Y});
}

void TooltipView::Hide() {
    _tooltip->AddClass(HiddenClass);
}

void TooltipView::SetTexts(const std::string& title, const std::string& body) {
    if (_titleLabel) {
        _titleLabel->SetText(title);
        // An empty title, such as Show passes, hides the label as well.
        _titleLabel->SetDisplayed(!title.empty());
    }
    _bodyLabel->SetText(body);
}

void TooltipView::PlaceAt(Vec2 panelPoint) {
    const Ref<Element> parent = _tooltip->Parent();
    // Left and top count from the parent: if it lies unscaled at (100, 50), the panel point (130,
    // 80) becomes (30, 30).
    const Vec2 point = parent ? parent->WorldToLocal(panelPoint) : panelPoint;
    _tooltip->SetStyle(Style::Left, Px(point.x));
    _tooltip->SetStyle(Style::Top, Px(point.y));
}
