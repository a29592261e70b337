#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/ui_document.h"
#include "game/views/tooltip_view.h"

/// Shows, beside the pointer, the tooltip of the element under it: a LocalizedString in its UserData.
/// Authored: "targetDocument", "offset".
class SecretFilesTooltipController : public Component {
public:
    void ShowTooltip(const std::string& text, Vec2 position) { _tooltip->Show(text, position); }
    void HideTooltip() { _tooltip->Hide(); }

    void Read(const Data& data) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerMove(PointerMoveEvent& event);

    Ref<UiDocument> targetDocument;
    Vec2 offset{20, 50};
    Ref<Element> _root;
    std::optional<TooltipView> _tooltip;
};
