/*
 * Plays a voice sound after setting three audio parameters to 1, for speaker, mood and length.
 * Awake turns the lists read from data into maps and installs a gateway, which turns the cutscene
 * player's text events into PlayGibberish calls until OnDisable removes it.
 */
#include "game/dialogue/gibberish_system.h"

#include "engine/scene/component_registry.h"
#include "game/saving/save_manager.h"
#include "packages/comic/comic_cutscene_audio.h"

REGISTER_COMPONENT(GibberishSystem);

void GibberishGateway::Initialize() {
    // The event is static and not tied to the gateway's lifetime, so Dispose is the needed
    // counterpart.
    ComicCutsceneAudio::OnTextPop.Add(this, &GibberishGateway::OnTextPop);
}

void GibberishGateway::Dispose() {
    ComicCutsceneAudio::OnTextPop.Remove(this, &GibberishGateway::OnTextPop);
}

void GibberishGateway::OnTextPop(int characterId, int emotionType, int gibberishType) {
    // The numbers are positions in the enums, so reordering those changes the voices: 3, 1, 0 is
    // Detective, Happy, Short. The casts check no range; the map lookups in PlayGibberish stop a
    // number without an entry.
    GibberishSystem::Instance()->PlayGibberish(GibberishSystem::CharacterId{characterId},
                                               GibberishSystem::EmotionType{emotionType},
                                               GibberishSystem::GibberishType{gibberishType});
}

void GibberishSystem::ActorData::Read(const Data& data) {
    data.Read("characterId", characterId);
    data.Read("parameter", parameter);
}

void GibberishSystem::EmotionData::Read(const Data& data) {
    data.Read("emotionType", emotionType);
    data.Read("parameter", parameter);
}

void GibberishSystem::GibberishTypeData::Read(const Data& data) {
    data.Read("gibberishType", gibberishType);
    data.Read("parameter", parameter);
}

void GibberishSystem::Read(const Data& data) {
    data.Read("actors", actors);
    data.Read("emotions", emotions);
    data.Read("gibberishTypes", gibberishTypes);
}

void GibberishSystem::Awake() {
    // Without the claim no gateway is made, so this object does not voice the same line a second
    // time.
    if (!ClaimInstance()) return;
    _gateway = std::make_unique<GibberishGateway>();
    _gateway->Initialize();
    // If a key is listed twice, the later entry wins.
    for (const ActorData& actor : actors) actorDataMap[actor.characterId] = actor;
    for (const EmotionData& emotion : emotions) emotionDataMap[emotion.emotionType] = emotion;
    for (const GibberishTypeData& type : gibberishTypes) gibberishTypeDataMap[type.gibberishType] = type;
}

void GibberishSystem::OnDisable() {
    if (_gateway) _gateway->Dispose();
    _gateway.reset();
}

void GibberishSystem::PlayGibberish(CharacterId character, EmotionType emotion, GibberishType length) {
    // With no save manager, voices count as switched on.
    if (const Ref<SaveManager> saves = SaveManager::Instance(); saves && !saves->Settings().GibberishEnabled) return;
    // The three keys are checked before a parameter is set, so a missing entry leaves no half-made
    // voice behind.
    if (!actorDataMap.contains(character) || !emotionDataMap.contains(emotion)) return;
    if (!gibberishTypeDataMap.contains(length)) return;

    SetAudioParameter(actorDataMap.at(character).parameter, 1);
    SetAudioParameter(emotionDataMap.at(emotion).parameter, 1);
    SetAudioParameter(gibberishTypeDataMap.at(length).parameter, 1);
    PlaySound(AudioBindings::Dialog::gibberishEvent());
}
