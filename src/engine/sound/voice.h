#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/sound/sound_file.h"

/// One sound on the open device, from its first update until it ends or is destroyed.
class Voice {
public:
    /// Plays a clip, with its pitch gliding through `semitones` from its start to its end.
    Voice(const Clip& clip, std::vector<float> semitones);
    /// Streams a file.
    Voice(SoundFile file, bool loops);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void FadeIn(float seconds);
    /// Ends the voice, at once if `seconds` is 0.
    void FadeOut(float seconds);
    bool IsFadingOut() const { return fadeSpeed < 0; }
    bool HasEnded() const { return ended; }

    /// Throws if a streamed file turns out to be damaged.
    void Update(float seconds, float gain, float treble);

private:
    explicit Voice(std::vector<float> semitones);
    void Queue(const Clip& clip);
    void Refill();
    float Pitch() const;

    unsigned source = 0;
    unsigned filter = 0;
    std::deque<unsigned> buffers;
    std::optional<SoundFile> stream;
    std::vector<float> semitones;
    size_t clipFrames = 1;
    float fade = 1;
    float fadeSpeed = 0;
    bool loops = false;
    bool started = false;
    bool ended = false;
};
