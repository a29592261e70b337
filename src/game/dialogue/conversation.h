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
        /// For the author only: the player sets the pace.
        float duration = 0;

        void Read(const Data& data);
    };

    std::vector<Sentence> sentences;

    void Read(const Data& data);
};
