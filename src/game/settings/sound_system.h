#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/sound/audio_bindings.h"

class OptionsView;

/// Connects the player's two volumes with the buses, and fades a bus for the game flow.
class SoundSystem : public Singleton<SoundSystem> {
public:
    static constexpr std::string_view LogPrefix = "[SoundSystem] ";

    /// Moves the bus from its present value to `value`, and returns at once.
    void TransitionRTPC(const Asset<BaseAudioBus>& bus, float value, float duration);

    void Read(const Data& data) override;

protected:
    void Start() override;

private:
    void OnMusicVolumeChanged(float value);
    void OnEffectsVolumeChanged(float value);

    Ref<OptionsView> optionsView;
};
