#pragma once

#include "engine/ui/label.h"

/// A tooltip that a screen shares among its elements. Its left and top are set to a point; the style sheet
/// says where the box sits around that.
class TooltipView {
public:
    static constexpr std::string_view HiddenClass = "hidden";

    /// The title label may be missing.
    TooltipView(Element& root, std::string_view tooltipName, std::string_view titleName, std::string_view bodyName);

    bool IsVisible() const;
    /// At a point of the panel, without a title.
    void Show(const std::string& body, Vec2 position);
    void ShowAnchored(const std::string& title, const std::string& body, const Element& anchor,
                      const Element* horizontalAnchor = nullptr);
    /// To the top edge of `anchor`, centred on `horizontalAnchor` or else on `anchor`.
    void UpdateAnchor(const Element& anchor, const Element* horizontalAnchor = nullptr);
    void Hide();

private:
    void SetTexts(const std::string& title, const std::string& body);
    void PlaceAt(Vec2 panelPoint);

    Ref<Element> _tooltip;
    Ref<Label> _titleLabel;
    Ref<Label> _bodyLabel;
};
