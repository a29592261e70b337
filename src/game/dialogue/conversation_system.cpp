/*
 * Joins the caller, the input maps and the view for one conversation at a time. StartConversation
 * listens to the view's end event and keeps the caller's callback; the event or a cancel removes
 * both.
 */
#include "game/dialogue/conversation_system.h"

#include "engine/scene/scene_template.h"
#include "game/controls/input_manager.h"
#include "game/dialogue/conversation_view.h"

REGISTER_COMPONENT(ConversationSystem);

void ConversationSystem::Read(const Data& data) {
    data.Read("conversationView", conversationView);
}

void ConversationSystem::StartConversation(Asset<Conversation> conversation,
                                           std::function<void()> onConversationEnded) {
    InputManager::Instance()->RequestInput(CurrentActionMap::UI);
    conversationEndCallback = std::move(onConversationEnded);
    conversationView->OpenView();
    // Added for this conversation alone; OnConversationEnd and CancelConversation take it off
    // again.
    ConversationView::OnConversationEnd.Add(this, &ConversationSystem::OnConversationEnd);
    conversationView->StartConversation(std::move(conversation));
}

bool ConversationSystem::IsConversationOn() const {
    return conversationView->IsOpen();
}

Rect ConversationSystem::FreeArea() const {
    return conversationView->FreeArea();
}

void ConversationSystem::CancelConversation() {
    if (!IsConversationOn()) return;
    // Callback and listener go before the view closes, so that closing cannot reach the caller.
    conversationEndCallback = nullptr;
    ConversationView::OnConversationEnd.Remove(this, &ConversationSystem::OnConversationEnd);
    PlaySound(AudioBindings::Dialog::gibberishStopEvent());
    conversationView->CloseView();
}

void ConversationSystem::OnConversationEnd() {
    // Tidied first, because the callback may start the next conversation.
    ConversationView::OnConversationEnd.Remove(this, &ConversationSystem::OnConversationEnd);
    // Moved into a local first: a callback that starts another conversation stores a new one in
    // the member, which must be neither overwritten nor cleared afterwards.
    if (const auto callback = std::exchange(conversationEndCallback, nullptr)) callback();
}
