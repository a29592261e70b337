/*
 * Passes each sound request on to the audio object it is given, with the system's own scene object
 * as the target where one is needed. The library's provider is started in Start and disposed of in
 * OnDestroy, so requests belong between the two. The free functions at the end look up the
 * singleton first and do nothing when there is none, whereas the methods warn about a null object.
 */
#include "packages/audio/audio_system.h"

#include "engine/scene/component_registry.h"

namespace Brassweir::Plugins::AudioSystem::Runtime {
namespace {

// Hands the test's result back, so that a caller can warn and branch in one condition.
bool IsPresent(bool present, std::string_view operation, std::string_view what) {
    if (!present) Log::Warning("AudioSystem.{}: {} is null.", operation, what);
    return present;
}

} // namespace

REGISTER_COMPONENT(AudioSystem);

void AudioSystem::Read(const Data& data) {
    data.Read("library", library);
}

void AudioSystem::Awake() {
    // Remembered for OnDestroy, where only the system that claimed the instance may dispose of the
    // provider.
    registered = ClaimInstance();
    if (registered) Object().KeepAcrossScenes();
}

void AudioSystem::Start() {
    if (IsPresent(library && library->provider, "Start", "library or provider"))
        library->provider->Initialize(Object());
}

// The presence test runs first, so a missing library is reported here even for a system that never
// registered.
void AudioSystem::OnDestroy() {
    // A second audio system started nothing, and must not take the bank away from the first.
    if (IsPresent(library && library->provider, "OnDestroy", "library or provider") && registered) {
        library->provider->Dispose();
    }
}

void AudioSystem::SetValue(const Asset<BaseAudioBus>& bus, float value) {
    if (IsPresent(bus != nullptr, "SetValue", "bus")) bus->SetValue(value, Object());
}

void AudioSystem::PlayEvent(const Asset<BaseAudioEvent>& audioEvent) {
    if (IsPresent(audioEvent != nullptr, "PlayEvent", "audioEvent")) audioEvent->Play(Object());
}

void AudioSystem::StopEvent(const Asset<BaseAudioEvent>& audioEvent) {
    if (IsPresent(audioEvent != nullptr, "StopEvent", "audioEvent")) audioEvent->Stop(Object());
}

void AudioSystem::SetParameter(const Asset<BaseAudioParameter>& parameter, float value) {
    if (IsPresent(parameter != nullptr, "SetParameter", "parameter")) parameter->SetValue(Object(), value);
}

void AudioSystem::SetState(const Asset<BaseAudioState>& state) {
    if (IsPresent(state != nullptr, "SetState", "state")) state->SetValue();
}

void PlaySound(const Asset<BaseAudioEvent>& audioEvent) {
    if (const auto audio = AudioSystem::Instance()) audio->PlayEvent(audioEvent);
}

void StopSound(const Asset<BaseAudioEvent>& audioEvent) {
    if (const auto audio = AudioSystem::Instance()) audio->StopEvent(audioEvent);
}

void SetAudioParameter(const Asset<BaseAudioParameter>& parameter, float value) {
    if (const auto audio = AudioSystem::Instance()) audio->SetParameter(parameter, value);
}

void SetAudioState(const Asset<BaseAudioState>& state) {
    if (const auto audio = AudioSystem::Instance()) audio->SetState(state);
}

} // namespace Brassweir::Plugins::AudioSystem::Runtime
