#pragma once

#include <memory>
#include <vector>

/// An open output, on which voices play for as long as it lives. There is one at a time.
class SoundDevice {
public:
    static constexpr int OFFLINE_RATE = 44100;

    /// The system's default output, or nothing if there is none.
    static std::unique_ptr<SoundDevice> Open();
    /// An output that mixes only when it is asked to render.
    static std::unique_ptr<SoundDevice> OpenOffline();
    ~SoundDevice();

    /// The next frames of the mix, as interleaved stereo. Offline devices only.
    std::vector<float> Render(int frames);

private:
    struct Handles;
    explicit SoundDevice(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> handles;
};
