#pragma once

#include <string>

#include "engine/localization/localized_string.h"
#include "engine/render/picture.h"
#include "game/dialogue/gibberish_system.h"

/// One of the cast, as content/characters.json lists them.
class CharacterData {
public:
    std::string characterName;
    LocalizedString localizedCharacterName;
    /// In a scene.
    Sprite characterSprite;
    /// In a conversation.
    Sprite dialogSprite;
    GibberishSystem::CharacterId characterId{};

    void Read(const Data& data);
};

/// Silent without a speaker, or without a voice system.
void PlayVoice(const Asset<CharacterData>& speaker, GibberishSystem::EmotionType emotion,
               GibberishSystem::GibberishType length);
