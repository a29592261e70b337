#pragma once

#include <string>

#include "engine/core/assets.h"

class SceneObject;

namespace Brassweir::Plugins::AudioSystem::Runtime {

/// A level that can be set and read, such as the music volume.
class IAudioBus {
public:
    virtual ~IAudioBus() = default;
    virtual void SetValue(float volume, SceneObject& target) = 0;
    virtual float GetValue(SceneObject& target) = 0;
};

/// Something that can be played and stopped.
class IAudioEvent {
public:
    virtual ~IAudioEvent() = default;
    virtual void Play(SceneObject& target) = 0;
    virtual void Stop(SceneObject& target) = 0;
};

/// Picks a variant of later sounds, such as the music of a case or the voice of a character.
class IAudioParameter {
public:
    virtual ~IAudioParameter() = default;
    virtual void SetValue(SceneObject& target, float value) = 0;
};

/// A mix for the whole game, such as that of the pause.
class IAudioState {
public:
    virtual ~IAudioState() = default;
    virtual void SetValue() = 0;
};

/// Starts and stops a back end.
class IAudioProvider {
public:
    virtual ~IAudioProvider() = default;
    virtual void Initialize(SceneObject& owner) = 0;
    virtual void Dispose() = 0;
    virtual void SetVolume(const std::string& vcaName, float volume) = 0;
    virtual void PlayEvent(IAudioEvent& audioEvent) = 0;
    virtual void StopEvent(IAudioEvent& audioEvent) = 0;
    virtual void SetParameter(IAudioParameter* parameter, float value) = 0;
    virtual void SetState(IAudioState* state) = 0;
};

/// An authored audio object, known in the library by its name.
struct AudioAsset {
    std::string Name;
};

// Each Create is the back end's, and makes its own kind of the object: see bank_audio.h for the data.

class BaseAudioProvider : public IAudioProvider, public AudioAsset {
public:
    static Asset<BaseAudioProvider> Create(const Data& data);

protected:
    BaseAudioProvider() = default;
};

class BaseAudioBus : public IAudioBus, public AudioAsset {
public:
    static Asset<BaseAudioBus> Create(const Data& data);

protected:
    BaseAudioBus() = default;
};

class BaseAudioEvent : public IAudioEvent, public AudioAsset {
public:
    static Asset<BaseAudioEvent> Create(const Data& data);

protected:
    BaseAudioEvent() = default;
};

class BaseAudioParameter : public IAudioParameter, public AudioAsset {
public:
    static Asset<BaseAudioParameter> Create(const Data& data);

protected:
    BaseAudioParameter() = default;
};

class BaseAudioState : public IAudioState, public AudioAsset {
public:
    static Asset<BaseAudioState> Create(const Data& data);

protected:
    BaseAudioState() = default;
};

} // namespace Brassweir::Plugins::AudioSystem::Runtime
