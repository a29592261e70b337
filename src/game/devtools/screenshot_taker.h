#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "game/devtools/key.h"

/// Saves the screen as a PNG file at the press of a key. On an object without a parent, it outlives its scene.
class ScreenshotTaker : public Component {
public:
    void Read(const Data& data) override;

private:
    void Awake() override;
    void Update() override;
    Task<> TakeScreenshot();

    Key screenshotKey{"t"};
    /// Appended to the content folder's path.
    std::string screenshotFolder = "/../Screenshots~";
};
