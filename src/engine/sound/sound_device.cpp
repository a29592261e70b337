#include "engine/sound/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

/// On a machine without a sound card the system's drivers print a screenful about it. The engine's one
/// warning says the same, so the terminal is closed to them while they are tried.
class MutedErrorStream {
public:
    MutedErrorStream() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedErrorStream(const MutedErrorStream&) = delete;
    ~MutedErrorStream() {
        dup2(terminal, STDERR_FILENO);
        close(terminal);
    }

private:
    const int terminal = dup(STDERR_FILENO);
};

} // namespace

struct SoundDevice::Handles {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};

    bool Start(ALCdevice* opened, std::vector<ALCint> attributes) {
        device.reset(opened);
        if (!device) return false;
        // The limiter keeps a pile of sounds from clipping. Nothing is placed in space, so no HRTF.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        context.reset(alcCreateContext(opened, attributes.data()));
        return context && alcMakeContextCurrent(context.get());
    }
};

SoundDevice::SoundDevice(std::unique_ptr<Handles> opened) : handles(std::move(opened)) {}

SoundDevice::~SoundDevice() {
    alcMakeContextCurrent(nullptr);
}

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    const MutedErrorStream muted;
    auto handles = std::make_unique<Handles>();
    if (!handles->Start(alcOpenDevice(nullptr), {})) return nullptr;
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(handles)));
}

std::unique_ptr<SoundDevice> SoundDevice::OpenOffline() {
    auto handles = std::make_unique<Handles>();
    if (!handles->Start(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, OFFLINE_RATE, ALC_FORMAT_CHANNELS_SOFT,
                                                             ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT}))
        return nullptr;
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(handles)));
}

std::vector<float> SoundDevice::Render(int frames) {
    std::vector<float> mix(static_cast<size_t>(frames) * 2);
    alcRenderSamplesSOFT(handles->device.get(), mix.data(), frames);
    return mix;
}
