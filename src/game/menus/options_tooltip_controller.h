#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/ui_document.h"
#include "game/views/tooltip_view.h"

/// Explains the option row that is hovered, pressed or focused, in one tooltip that follows it as the rows scroll.
class OptionsTooltipController : public Component {
public:
    /// {"ElementName": "CutscenesOptionContainer", "Title": "Table/key", "Body": "Table/key"}
    struct TooltipEntry {
        std::string ElementName;
        LocalizedString Title;
        LocalizedString Body;

        void Read(const Data& data);
    };

    /// For the row that holds `element`, if that row has an entry.
    void Show(const Element* element);
    void Hide();

    void Read(const Data& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Target {
        Ref<::Element> Element;
        Ref<::Label> Label;
        TooltipEntry Entry;
    };

    const Target* FindTarget(const Element* element) const;
    bool IsInViewport(const Element& row) const;

    void Listen(Element& row);
    void OnRowLeave(PointerLeaveEvent& event);
    void OnRowPress(PointerDownEvent& event);
    void OnRowFocusOut(FocusOutEvent& event);
    void OnAnyPress(PointerDownEvent& event);
    void OnTextsChanged();

    Ref<UiDocument> targetDocument;
    std::string tooltipElementName = "OptionsTooltip";
    std::string viewportElementName = "OptionsViewport";
    std::vector<TooltipEntry> entries;

    Ref<Element> _root;
    Ref<Element> _viewport;
    std::optional<TooltipView> _tooltip;
    std::vector<Target> _targets;
    /// The row pressed last. A finger leaves it as it lifts, which must not hide the tooltip.
    Ref<Element> _pinnedTarget;
    const Target* _activeTarget = nullptr;
    /// Owns the subscriptions while the component is enabled.
    std::optional<Tracked> _listener;
};
