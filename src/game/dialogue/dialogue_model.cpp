/*
 * Reads dialogues and pools from data, and draws at random from a pool after taking out the last
 * draw.
 */
#include "game/dialogue/dialogue_model.h"

#include <algorithm>

#include "engine/core/random.h"

void DialogueModel::Sentence::Read(const Data& data) {
    data.Read("sprite", sprite);
    data.Read("text", text);
    data.Read("duration", duration);
}

void DialogueModel::Read(const Data& data) {
    data.Read("sentences", sentences);
    data.Read("emotionType", emotionType);
}

void DialogueSet::Read(const Data& data) {
    data.Read("dialogues", dialogues);
}

Asset<DialogueModel> DialogueSet::GetDialogue() {
    std::vector<Asset<DialogueModel>> candidates = dialogues;
    // Removes a single entry, so a dialogue listed twice can still follow itself. If nothing is
    // left, lastDialogue stays and is returned again.
    if (const auto last = std::ranges::find(candidates, lastDialogue); last != candidates.end()) candidates.erase(last);
    if (!candidates.empty()) lastDialogue = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    return lastDialogue;
}
