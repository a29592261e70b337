#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/assets.h"
#include "engine/scene/overlay.h"
#include "engine/ui/element.h"

class UiDocument;

/// How a panel's units relate to screen pixels.
struct PanelSettings {
    Vec2 ReferenceResolution{1920, 1080};
    /// 0 scales with the screen's width, 1 with its height.
    float Match = 1;
    /// On a screen that would leave the panel fewer units across, it is scaled down to have these.
    float LeastWidth = 0;

    void Read(const Data& data);
};

/// An XML file of elements with its style sheets, ready to be copied. In data, its content path.
class UiTemplate {
public:
    UiTemplate() = default;
    /// A bad file is logged with its name and line, and yields an empty template.
    static UiTemplate Load(std::string_view file);
    explicit operator bool() const { return definition != nullptr; }

    /// Adds a container (type "Template") holding a copy of the elements as the parent's last child.
    Ref<Element> Instantiate(Element& parent) const;
    /// Makes the copy in `container` itself. The style sheets go to `sheetOwner`, which is it or an ancestor.
    void Fill(Element& container, Element& sheetOwner) const;

    struct Definition;

private:
    std::shared_ptr<const Definition> definition;
};

void FromData(const Data& data, UiTemplate& uiTemplate);

/// The top of one document's tree, as large as the screen: the parent of the document's root, and of its popups.
class Panel : public Element {
public:
    explicit Panel(UiDocument& document);

    std::string_view TypeName() const override { return "Panel"; }
    /// Whether its document is active and enabled.
    bool IsLive() const;

    float PixelsPerPoint() const;
    /// From screen pixels (y up) to panel units (y down), and back.
    Vec2 ScreenToPanel(Vec2 screenPosition) const;
    Vec2 PanelToScreen(Vec2 panelPoint) const;
    /// The topmost shown, pickable and unclipped element at a point.
    Ref<Element> Pick(Vec2 panelPoint);

private:
    friend class UiFrame;

    UiDocument& document;
    /// The localization's, when its labels were last brought up to date.
    int textRevision = 0;
};

/// Shows a document: {"source": "ui/pause.xml", "panelSettings": "ui/panels.json#default", "sortingOrder": 10}.
/// Its elements exist as soon as it has been read, so any component's Awake can query them.
class UiDocument : public Overlay {
public:
    UiDocument();

    /// Fills the panel, and is not pickable itself.
    Ref<Element> Root() const;
    Ref<Panel> GetPanel() const;

    const Asset<PanelSettings>& Settings() const;
    void SetSettings(Asset<PanelSettings> settings);

    void Read(const Data& data) override;
    void Draw(DrawList& list) override;
    bool BlocksPointer(Vec2 screenPosition) const override;

private:
    /// Begins again with an empty panel.
    void MakeRoot();

    Asset<PanelSettings> settings;
    std::unique_ptr<Panel> panel;
    Ref<Element> root;
};
