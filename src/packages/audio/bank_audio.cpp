/*
 * Implements the audio objects on the sound engine. Each base class's Create makes the matching
 * object of the bank back end, which reads its own entry from the data and later passes it to the
 * engine. Calls that take a scene object use its address as the engine's object id; the provider's
 * volumes and the states carry no id.
 */
#include "packages/audio/bank_audio.h"

#include "engine/scene/component.h"
#include "engine/sound/sound_engine.h"

namespace Brassweir::Plugins::AudioSystem::Runtime {
namespace {

// The address is unique only while the object lives, and a sound must be stopped through the same
// object that played it.
SoundObject IdOf(const SceneObject& target) {
    return reinterpret_cast<std::uintptr_t>(&target);
}

template <class T>
Asset<T> Named(const Data& data) {
    // The constructor reads what is special to T; the name, common to all kinds, is not yet there
    // while it runs.
    auto asset = std::make_shared<T>(data);
    data.Read("name", asset->Name);
    return asset;
}

} // namespace

Asset<BaseAudioProvider> BaseAudioProvider::Create(const Data& data) {
    return Named<Bank::BankAudioProvider>(data);
}

Asset<BaseAudioBus> BaseAudioBus::Create(const Data& data) {
    return Named<Bank::BankAudioBus>(data);
}

Asset<BaseAudioEvent> BaseAudioEvent::Create(const Data& data) {
    return Named<Bank::BankAudioEvent>(data);
}

Asset<BaseAudioParameter> BaseAudioParameter::Create(const Data& data) {
    return Named<Bank::BankAudioParameter>(data);
}

Asset<BaseAudioState> BaseAudioState::Create(const Data& data) {
    return Named<Bank::BankAudioState>(data);
}

namespace Bank {

BankAudioProvider::BankAudioProvider(const Data& data) : bank(data["bank"].As<std::string>()) {}

void BankAudioProvider::Initialize(SceneObject& owner) {
    // PlayEvent, StopEvent and SetParameter dereference this, so Initialize has to come before
    // them.
    gameObject = &owner;
    SoundEngine::Instance().LoadBank(bank);
}

void BankAudioProvider::Dispose() {
    SoundEngine::Instance().UnloadBank(bank);
}

void BankAudioProvider::SetVolume(const std::string& vcaName, float volume) {
    SoundEngine::Instance().SetGameParameter(vcaName, volume);
}

void BankAudioProvider::PlayEvent(IAudioEvent& audioEvent) {
    audioEvent.Play(*gameObject);
}

void BankAudioProvider::StopEvent(IAudioEvent& audioEvent) {
    audioEvent.Stop(*gameObject);
}

void BankAudioProvider::SetParameter(IAudioParameter* parameter, float value) {
    // The cast gives null for a null pointer as well as for another back end's parameter, and both
    // are ignored.
    if (dynamic_cast<BankAudioParameter*>(parameter)) parameter->SetValue(*gameObject, value);
}

void BankAudioProvider::SetState(IAudioState* state) {
    if (dynamic_cast<BankAudioState*>(state)) state->SetValue();
}

BankAudioBus::BankAudioBus(const Data& data) : rtpc(data["rtpc"].As<std::string>()) {}

void BankAudioBus::SetValue(float volume, SceneObject& target) {
    SoundEngine::Instance().SetGameParameter(rtpc, volume, IdOf(target));
}

float BankAudioBus::GetValue(SceneObject& target) {
    return SoundEngine::Instance().GameParameter(rtpc, IdOf(target));
}

BankAudioEvent::BankAudioEvent(const Data& data) : eventValue(data["eventValue"].As<std::string>()) {}

void BankAudioEvent::Play(SceneObject& target) {
    SoundEngine::Instance().PostEvent(eventValue, IdOf(target));
}

void BankAudioEvent::Stop(SceneObject& target) {
    SoundEngine::Instance().StopEvent(eventValue, IdOf(target));
}

BankAudioParameter::BankAudioParameter(const Data& data) {
    const auto path = data["switchValue"].As<std::string>();
    // Only the first slash divides: "Music/Case1" has it at 5 and gives "Music" and "Case1", while
    // "A/B/C" gives "A" and "B/C".
    const std::size_t slash = path.find('/');
    if (slash == std::string::npos) data["switchValue"].Fail("expected a group and a value, such as \"Music/Case1\"");
    switchValue = {path.substr(0, slash), path.substr(slash + 1)};
}

// The number is ignored, since the asset itself already names the value to switch to.
void BankAudioParameter::SetValue(SceneObject& target, float) {
    SoundEngine::Instance().SetSwitch(switchValue.Group, switchValue.Value, IdOf(target));
}

BankAudioState::BankAudioState(const Data& data) : stateValue(data["stateValue"].As<std::string>()) {}

void BankAudioState::SetValue() {
    SoundEngine::Instance().SetState(stateValue);
}

} // namespace Bank
} // namespace Brassweir::Plugins::AudioSystem::Runtime
