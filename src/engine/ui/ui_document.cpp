/*
 * Ties a tree of elements to the screen: scales panel units to pixels, builds the tree from data,
 * paints it and answers pointer hits. Drawing, picking and both conversions share the scale of
 * PixelsPerPoint, so that what is seen and what is hit agree. The document owns its panel, which
 * refers back to it for settings.
 */
#include "engine/ui/ui_document.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/content.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/element_painter.h"
#include "engine/ui/style_sheet.h"

REGISTER_COMPONENT(UiDocument);

void PanelSettings::Read(const Data& data) {
    data.Read("referenceResolution", ReferenceResolution);
    data.Read("match", Match);
    data.Read("leastWidth", LeastWidth);
    if (ReferenceResolution.x <= 0 || ReferenceResolution.y <= 0) data.Fail("referenceResolution must be positive");
}

Panel::Panel(UiDocument& document) : document(document) {
    // Lets a press on an empty part of the panel through, as BlocksPointer asks for a picked
    // element.
    SetPickable(false);
    if (Content::Exists(StyleSheet::DEFAULTS_FILE)) AddStyleSheet(StyleSheet::Load(StyleSheet::DEFAULTS_FILE));
}

bool Panel::IsLive() const {
    return document.IsEnabled() && document.Object().IsActiveInHierarchy();
}

float Panel::PixelsPerPoint() const {
    const PanelSettings settings = document.Settings() ? *document.Settings() : PanelSettings{};
    const Vec2 ratios = Screen::Size() / settings.ReferenceResolution;
    float scale = std::pow(ratios.x, 1 - settings.Match) * std::pow(ratios.y, settings.Match);
    // With a least width of 1200, a 1080x1920 screen at the default reference and match drops from
    // about 1.78 to 0.9, which leaves 1200 units across.
    if (settings.LeastWidth > 0) scale = std::min(scale, Screen::Size().x / settings.LeastWidth);
    // A screen of height 0 can give a scale of 0, by which ScreenToPanel would divide.
    return scale > 0 ? scale : 1;
}

Vec2 Panel::ScreenToPanel(Vec2 screenPosition) const {
    return Vec2(screenPosition.x, Screen::Size().y - screenPosition.y) / PixelsPerPoint();
}

Vec2 Panel::PanelToScreen(Vec2 panelPoint) const {
    const Vec2 pixels = panelPoint * PixelsPerPoint();
    return {pixels.x, Screen::Size().y - pixels.y};
}

UiDocument::UiDocument() {
    MakeRoot();
}

void UiDocument::MakeRoot() {
    panel = std::make_unique<Panel>(*this);
    root = panel->Add();
    root->SetPickable(false);
    root->SetStyle("position: absolute; inset: 0");
}

Ref<Element> UiDocument::Root() const {
    return root;
}

Ref<Panel> UiDocument::GetPanel() const {
    return panel.get();
}

const Asset<PanelSettings>& UiDocument::Settings() const {
    return settings;
}

void UiDocument::SetSettings(Asset<PanelSettings> value) {
    settings = std::move(value);
}

void UiDocument::Read(const Data& data) {
    Overlay::Read(data);
    data.Read("panelSettings", settings);
    if (const Data source = data["source"]; source.Exists()) {
        MakeRoot();
        // The file's own sheets go to the panel rather than the root, so that they also sit above
        // popups, which are the root's siblings.
        source.As<UiTemplate>().Fill(*root, *panel);
    }
}

void UiDocument::Draw(DrawList& list) {
    list.Push(Affine::Scaling(Vec2(panel->PixelsPerPoint())));
    PaintElement(*panel, list);
    list.Pop();
}

bool UiDocument::BlocksPointer(Vec2 screenPosition) const {
    return panel->Pick(panel->ScreenToPanel(screenPosition)) != nullptr;
}
