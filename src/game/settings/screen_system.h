#pragma once

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/scene/component.h"

class OptionsView;

/// Offers the window sizes that fit the display, and applies and stores the chosen size and mode.
class ScreenSystem : public Component {
public:
    /// By width, then height. The display's own size is always the last.
    static std::vector<DisplayMode> GenerateResolutions();
    /// The stored size if it is on offer, else the display's own.
    static DisplayMode StoredResolution();
    /// Such as "1920x1080".
    std::vector<std::string> GetResolutions() const;
    /// Of the stored size; the last when that is not offered, and -1 before there is a list.
    int FindResolutionIndex() const;

    void Read(const Data& data) override;

protected:
    void Start() override;

private:
    void OnResolutionChanged(int index);
    void OnWindowModeChanged(int index);

    Ref<OptionsView> optionsView;
    std::vector<DisplayMode> resolutions;
};
