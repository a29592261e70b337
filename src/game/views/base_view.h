#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_document.h"

/// A screen: the component beside a UiDocument. It is open while its root lacks the class "closed", and fits
/// itself to the screen's size, safe area and shape, and to the chosen interface size.
/// Authored: "startsOpen", "matchWidthPanelSettings". Overrides of Read and Awake call these first.
class BaseView : public Component {
public:
    /// What an element marked "scalable-font" carries instead, by interface size.
    static constexpr std::array<std::string_view, 3> FONT_SCALE_CLASSES{"scalable-font-small", "scalable-font-large",
                                                                        "scalable-font-xlarge"};

    /// 0 small, 1 medium, 2 large. Call it again for elements that were made since.
    virtual void SetupUiScale(int desiredScaleClass);
    /// Keeps the focus off this view while another lies over it.
    virtual void SuppressFocusables();
    virtual void RestoreFocusables();
    /// Must be safe to call on an open view.
    virtual void OpenView();
    virtual void CloseView();
    /// Switches the class "inactive".
    virtual void ToggleView();
    bool IsOpen() const;

    Ref<Element> Root() const { return _root; }
    /// The player's interface size; medium until the settings are there.
    static int StoredUiScale();

    void Read(const Data& data) override;

protected:
    void Awake() override;

    Ref<UiDocument> _document;
    Ref<Element> _root;

private:
    Task<> FollowScreen();
    void ApplySizeClasses();
    void ApplySafeArea();
    void ApplyAspect();

    bool _startsOpen = false;
    Asset<PanelSettings> matchWidthPanelSettings;
    std::optional<Asset<PanelSettings>> _defaultPanelSettings;
    std::vector<Ref<Element>> _suppressedFocusables;
};
