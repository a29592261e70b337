#pragma once

#include "engine/core/ref.h"
#include "packages/audio/audio_objects.h"

// The back end for the engine's sound banks. Each object names one entry of the bank, and each of its
// operations is one call of the sound engine.
namespace Brassweir::Plugins::AudioSystem::Runtime::Bank {

/// {"bank": "audio/bank.json"}
class BankAudioProvider : public BaseAudioProvider {
public:
    explicit BankAudioProvider(const Data& data);

    void Initialize(SceneObject& owner) override;
    void Dispose() override;
    void SetVolume(const std::string& vcaName, float volume) override;
    void PlayEvent(IAudioEvent& audioEvent) override;
    void StopEvent(IAudioEvent& audioEvent) override;
    void SetParameter(IAudioParameter* parameter, float value) override;
    void SetState(IAudioState* state) override;

private:
    std::string bank;
    Ref<SceneObject> gameObject;
};

/// A game parameter: {"rtpc": "Music"}
class BankAudioBus : public BaseAudioBus {
public:
    explicit BankAudioBus(const Data& data);

    void SetValue(float volume, SceneObject& target) override;
    float GetValue(SceneObject& target) override;

private:
    std::string rtpc;
};

/// {"eventValue": "Menu/Click"}
class BankAudioEvent : public BaseAudioEvent {
public:
    explicit BankAudioEvent(const Data& data);

    void Play(SceneObject& target) override;
    void Stop(SceneObject& target) override;

    std::string eventValue;
};

/// One value of a switch group, which needs no number: {"switchValue": "Music/Case1"}
class BankAudioParameter : public BaseAudioParameter {
public:
    explicit BankAudioParameter(const Data& data);

    void SetValue(SceneObject& target, float value) override;

    struct {
        std::string Group, Value;
    } switchValue;
};

/// {"stateValue": "Pause"}
class BankAudioState : public BaseAudioState {
public:
    explicit BankAudioState(const Data& data);

    void SetValue() override;

    std::string stateValue;
};

} // namespace Brassweir::Plugins::AudioSystem::Runtime::Bank
