#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/dialogue/conversation.h"

class ConversationView;

/// The one way to start a conversation.
class ConversationSystem : public Singleton<ConversationSystem> {
public:
    /// Switches to the UI map, and leaves it to the caller to switch back. The callback runs when the player leaves
    /// the last sentence, before the view closes; it is dropped if another conversation starts first.
    void StartConversation(Asset<Conversation> conversation, std::function<void()> onConversationEnded);
    bool IsConversationOn() const;
    /// Where the conversation leaves the screen free, in its fractions from the bottom left.
    Rect FreeArea() const;

    /// For leaving a level: closes a running conversation without calling back.
    void CancelConversation();

    void Read(const Data& data) override;

private:
    void OnConversationEnd();

    Ref<ConversationView> conversationView;
    std::function<void()> conversationEndCallback;
};
