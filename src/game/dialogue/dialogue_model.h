#pragma once

#include <vector>

#include "game/dialogue/character_data.h"

/// What is said in a bubble. If the first sentence has a text, that sentence alone is typed out;
/// otherwise each sentence's picture is shown for its duration.
class DialogueModel {
public:
    struct Sentence {
        Sprite sprite;
        LocalizedString text;
        float duration = 0;

        void Read(const Data& data);
    };

    const std::vector<Sentence>& Sentences() const { return sentences; }
    GibberishSystem::EmotionType EmotionType() const { return emotionType; }

    void Read(const Data& data);

private:
    std::vector<Sentence> sentences;
    GibberishSystem::EmotionType emotionType{};
};

/// A pool of dialogues to draw from.
class DialogueSet {
public:
    std::vector<Asset<DialogueModel>> dialogues;

    /// Any but the last one drawn, unless that is all there is. None of an empty set.
    Asset<DialogueModel> GetDialogue();

    void Read(const Data& data);

private:
    Asset<DialogueModel> lastDialogue;
};
