/*
 * Loads conversations and reports data that breaks what ConversationView relies on: it takes the
 * first sentence and each speaker's name without a check.
 */
#include "game/dialogue/conversation.h"

void Conversation::Sentence::Read(const Data& data) {
    data.Read("character", character);
    data.Read("emotionType", emotionType);
    data.Read("text", text);
    data.Read("portrait", portrait);
    data.Read("duration", duration);
    if (!character) data.Fail("a sentence needs a \"character\"");
}

void Conversation::Read(const Data& data) {
    data.Read("sentences", sentences);
    if (sentences.empty()) data.Fail("a conversation needs at least one sentence");
}
