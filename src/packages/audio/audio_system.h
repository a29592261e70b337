#pragma once

#include "engine/scene/component.h"
#include "packages/audio/audio_library.h"

namespace Brassweir::Plugins::AudioSystem::Runtime {

/// The front through which every sound goes. Events play, and values are kept, on its own scene
/// object. An operation that is given no object logs a warning and does nothing.
class AudioSystem : public Singleton<AudioSystem> {
public:
    void Read(const Data& data) override;

    void SetValue(const Asset<BaseAudioBus>& bus, float value);
    void PlayEvent(const Asset<BaseAudioEvent>& audioEvent);
    void StopEvent(const Asset<BaseAudioEvent>& audioEvent);
    void SetParameter(const Asset<BaseAudioParameter>& parameter, float value);
    void SetState(const Asset<BaseAudioState>& state);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Asset<AudioLibrary> library;
    bool registered = false;
};

// The front's operations for callers that carry on in silence when there is no audio system.
void PlaySound(const Asset<BaseAudioEvent>& audioEvent);
void StopSound(const Asset<BaseAudioEvent>& audioEvent);
void SetAudioParameter(const Asset<BaseAudioParameter>& parameter, float value);
void SetAudioState(const Asset<BaseAudioState>& state);

} // namespace Brassweir::Plugins::AudioSystem::Runtime
