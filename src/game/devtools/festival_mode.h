#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/devtools/key.h"

class BaseView;

/// For a machine at a public event: a key starts afresh for the next visitor, and an idle main menu gives way to the
/// trailer.
class FestivalMode : public Component {
public:
    void Read(const Data& data) override;

private:
    void Update() override;

    std::string videoSceneName;
    /// In seconds.
    float idleTimeToShowTrailer = 60;
    /// Without it, the time runs on every screen.
    Ref<BaseView> mainMenuView;
    Key restartShortcut{"f5"};
    Key videoShortcut{"f1"};
    float timeSinceLastInteraction = 0;
};
