#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/scene/component.h"

class CanvasScaler;
class VideoPlayer;

/// Runs the trailer scene: the video at the music volume and a blinking prompt, until a key or a click ends it.
class TrailerPlaybackMode : public Component {
public:
    void Read(const Data& data) override;

private:
    void Start() override;
    void Update() override;
    Task<> Blink();

    Ref<SceneObject> pressButtonToContinueText;
    Ref<CanvasScaler> canvasScaler;
    /// May be left out.
    Ref<VideoPlayer> videoPlayer;
    std::string mainMenuSceneName;
    /// In seconds, for a prompt that is authored hidden.
    float timeShowingText = 0;
    float timeWaitingText = 0;
};
