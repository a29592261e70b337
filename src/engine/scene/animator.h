#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/sprite_renderer.h"

/// Plays named states, each a loop of pictures for one or more renderers, with events on chosen frames:
///
///     "Animator": {"initial": "Walk", "states": {"Walk": {
///         "framesPerSecond": 8,
///         "tracks": [{"renderer": "Front", "frames": ["walk_1", "walk_2"]}],
///         "events": [{"frames": [0], "listeners": ["Footsteps.Play"]}]}}}
class Animator : public Component {
public:
    /// From its first frame, unless it is playing already. An unknown state is logged.
    void Play(std::string_view state);
    const std::string& CurrentState() const { return currentName; }

    void Read(const Data& data) override;

protected:
    void Start() override;
    void Update() override;

private:
    struct Track {
        Ref<SpriteRenderer> renderer;
        std::vector<Sprite> frames;
    };
    struct Cue {
        std::vector<int> frames;
        std::unique_ptr<Event<>> listeners = std::make_unique<Event<>>();
    };
    struct State {
        float framesPerSecond = 8;
        int frameCount = 1;
        std::vector<Track> tracks;
        std::vector<Cue> cues;

        void Read(const Data& data);
    };

    void EnterFrame(int index);

    std::map<std::string, State, std::less<>> states;
    std::string initial;
    std::string currentName;
    const State* current = nullptr;
    int frame = 0;
    float timeInFrame = 0;
};
