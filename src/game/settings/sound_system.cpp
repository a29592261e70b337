/*
 * Applies the stored music and effects volumes to their buses at start, then writes each change
 * from the options to both the settings and the bus. TransitionRTPC is a separate path: it fades a
 * bus over time and leaves the settings alone. Missing systems lead to a logged warning and an
 * early return.
 */
#include "game/settings/sound_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/scene_template.h"
#include "engine/tween/tween.h"
#include "game/menus/options_view.h"
#include "game/saving/save_manager.h"

REGISTER_COMPONENT(SoundSystem);

namespace {
void Warn(std::string_view problem) {
    Log::Warning("{}{}", SoundSystem::LogPrefix, problem);
}

/// Warns when it cannot.
bool CanChangeVolume(std::string_view handler) {
    if (SaveManager::Instance() && AudioSystem::Instance()) return true;
    // When both are missing, only SaveManager is named.
    const std::string_view missing = SaveManager::Instance() ? "AudioSystem" : "SaveManager";
    Warn(fmt::format("{} ignored: {}.Instance is null.", handler, missing));
    return false;
}

bool AreApproximatelyEqual(float a, float b) {
    // The tolerance grows with the values: around 0.5 it is 5e-7. The tiny floor matters at zero,
    // where the relative part is 0 and the strict comparison would find 0 unequal to 0.
    const float relative = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(relative, 8 * std::numeric_limits<float>::denorm_min());
}
} // namespace

void SoundSystem::Read(const Data& data) {
    data.Read("optionsView", optionsView);
}

void SoundSystem::Start() {
    if (!optionsView) return Warn("optionsView is null; volume listeners not registered.");
    // The listeners are added before the checks below, so later volume changes can still work when
    // a system is missing now. Each handler checks again for itself.
    optionsView->OnMusicVolumeChanged.Add(this, &SoundSystem::OnMusicVolumeChanged);
    optionsView->OnEffectsVolumeChanged.Add(this, &SoundSystem::OnEffectsVolumeChanged);

    const Ref<AudioSystem> audio = AudioSystem::Instance();
    if (!audio) return Warn("AudioSystem.Instance is null in Start; bus volumes not applied.");
    const Ref<SaveManager> saves = SaveManager::Instance();
    if (!saves) return Warn("SaveManager.Instance.Settings is null in Start; bus volumes not applied.");

    audio->SetValue(AudioBindings::Bus::musicBus(), saves->Settings().MusicVolume);
    audio->SetValue(AudioBindings::Bus::soundEffectsBus(), saves->Settings().EffectsVolume);
}

void SoundSystem::OnMusicVolumeChanged(float value) {
    if (!CanChangeVolume("OnMusicVolumeChanged")) return;
    // The settings and the bus change together or not at all, since the check above covers both
    // systems.
    SaveManager::Instance()->Settings().MusicVolume = value;
    AudioSystem::Instance()->SetValue(AudioBindings::Bus::musicBus(), value);
}

void SoundSystem::OnEffectsVolumeChanged(float value) {
    if (!CanChangeVolume("OnEffectsVolumeChanged")) return;
    SaveManager::Instance()->Settings().EffectsVolume = value;
    AudioSystem::Instance()->SetValue(AudioBindings::Bus::soundEffectsBus(), value);
}

void SoundSystem::TransitionRTPC(const Asset<BaseAudioBus>& bus, float value, float duration) {
    const Ref<AudioSystem> audio = AudioSystem::Instance();
    if (!audio || !bus) {
        Log::Warning("SoundSystem.TransitionRTPC: AudioSystem.Instance or bus is null.");
        return;
    }
    // The bus is read and written for the audio system's own object, which also owns the tween.
    const Ref<SceneObject> owner = &audio->Object();
    if (!owner) return Warn("TransitionRTPC skipped: AudioSystem.Instance.gameObject is null.");
    // A bus that is already at the target needs no tween, whatever the duration.
    if (AreApproximatelyEqual(bus->GetValue(*owner), value)) return;

    // Both functions outlive this call, so they capture the bus and the owner by value. The tween
    // reads its starting level through the first and writes each step through the second.
    Tween::To<float>(
        owner, [bus, owner] { return bus->GetValue(*owner); },
        [bus, owner](float level) { bus->SetValue(level, *owner); }, value, duration);
}
