#pragma once

#include "engine/scene/component.h"

/// Keeps its object's LayoutRect on the screen's safe area.
class ComicCutsceneSafeArea : public Component {
private:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

    /// Does nothing while the screen is as it was. A turn of the device changes its size or its safe area.
    void Apply();

    Rect _lastSafeArea;
    Vec2 _lastResolution{0, 0};
};
