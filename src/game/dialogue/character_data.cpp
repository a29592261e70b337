/*
 * Loads a cast member's names, pictures and voice id, and plays that voice on request. PlayVoice
 * looks the voice system up on each call, so callers need not check for it.
 */
#include "game/dialogue/character_data.h"

void CharacterData::Read(const Data& data) {
    data.Read("characterName", characterName);
    data.Read("localizedCharacterName", localizedCharacterName);
    data.Read("characterSprite", characterSprite);
    data.Read("dialogSprite", dialogSprite);
    data.Read("characterId", characterId);
}

void PlayVoice(const Asset<CharacterData>& speaker, GibberishSystem::EmotionType emotion,
               GibberishSystem::GibberishType length) {
    const Ref<GibberishSystem> voices = GibberishSystem::Instance();
    if (speaker && voices) voices->PlayGibberish(speaker->characterId, emotion, length);
}
