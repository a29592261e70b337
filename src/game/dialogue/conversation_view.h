#pragma once

#include <cstdint>
#include <optional>

#include "game/dialogue/conversation.h"
#include "game/views/base_view.h"
#include "game/views/type_writer.h"

/// Shows the speaker's name and portrait, and types the sentence. A press completes it, the next moves on.
class ConversationView : public BaseView {
public:
    static constexpr float TypingSpeed = 0.03f;

    /// The first sentence is on screen.
    static inline Event<> OnConversationStart;
    /// The player has left the last sentence; the view is still open.
    static inline Event<> OnConversationEnd;

    void StartConversation(Asset<Conversation> started);
    void ShowSentence(const Conversation::Sentence& sentence);
    /// The part of the screen that the card and the speaker leave free once they stand in place, in the screen's
    /// fractions from its bottom left.
    Rect FreeArea() const;

    void OpenView() override;
    void CloseView() override;

private:
    void Awake() override;
    void OnPress();
    bool IsPastLastSentence() const;

    Ref<Element> stage;
    Ref<Label> conversationTitle;
    Ref<Label> conversationContent;
    Ref<Element> actorImage;
    Ref<Element> nextButton;
    Asset<Conversation> conversation;
    int currentSentenceIndex = 0;
    std::optional<TypeWriter> _typeWriter;
    std::int64_t lastPressFrame = -1;
};
