#pragma once

#include <vector>

#include "game/dialogue/character_data.h"

/// An exchange that the player steps through. It has at least one sentence, and each has a speaker.
class Conversation {
public:
    struct Sentence {
        Asset<CharacterData> character;
        GibberishSystem::EmotionType emotionType{};
        LocalizedString text;
        /// The face that the speaker makes while saying it; none for the character's own `dialogSprite`.
        Sprite portrait;
        /// For the author only: the player sets the pace.
        float duration = 0;

        const Sprite& Portrait() const { return portrait ? portrait : character->dialogSprite; }

        void Read(const Data& data);
    };

    std::vector<Sentence> sentences;

    void Read(const Data& data);
};
