/*
 * Shows a conversation one sentence at a time, with the speaker's name, portrait and voice, while
 * a typewriter writes the text. Presses drive it: OnPress first completes the text, then moves on,
 * and after the last sentence raises OnConversationEnd and closes the view. currentSentenceIndex
 * holds the place, and runs one past the end to mark that the conversation is over.
 */
#include "game/dialogue/conversation_view.h"

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/ui_document.h"
#include "engine/ui/ui_input.h"
#include "game/controls/input_manager.h"

REGISTER_COMPONENT(ConversationView);

void ConversationView::Awake() {
    BaseView::Awake();
    stage = _root->Find("Container");
    conversationTitle = _root->Find<Label>("TitleLabel");
    conversationContent = _root->Find<Label>("DialogContent");
    actorImage = _root->Find("Actor");
    nextButton = _root->Find("NextBtn");
    _typeWriter.emplace(this, conversationContent, TypingSpeed);
}

void ConversationView::OpenView() {
    BaseView::OpenView();
    // Listens just while the view is open; CloseView removes the same two handlers.
    InputManager::Instance()->UI().Skip().Performed.Add(this, &ConversationView::OnPress);
    InputManager::Instance()->UI().Submit().Performed.Add(this, &ConversationView::OnPress);
}

void ConversationView::CloseView() {
    BaseView::CloseView();
    InputManager::Instance()->UI().Skip().Performed.Remove(this, &ConversationView::OnPress);
    InputManager::Instance()->UI().Submit().Performed.Remove(this, &ConversationView::OnPress);
}

void ConversationView::StartConversation(Asset<Conversation> started) {
    conversation = std::move(started);
    currentSentenceIndex = 0;
    // Loads the portraits ahead, so that a later sentence need not wait for its picture.
    for (const Conversation::Sentence& sentence : conversation->sentences) sentence.Portrait().Preload();
    ShowSentence(conversation->sentences.front());
    OnConversationStart();
}

void ConversationView::ShowSentence(const Conversation::Sentence& sentence) {
    PlaySound(AudioBindings::Victory::popEvent());
    PlayVoice(sentence.character, sentence.emotionType, GibberishSystem::GibberishType::Long);
    nextButton->RemoveClass("visible");
    conversationTitle->Bind(sentence.character->localizedCharacterName);
    actorImage->SetBackgroundImage(sentence.Portrait());
    // The next button, hidden above, comes back when the typewriter reports that it is done.
    _typeWriter->Start(sentence.text.Text(), [this] { nextButton->AddClass("visible"); });
}

void ConversationView::OnPress() {
    // A gamepad's south button is both Skip and Submit, and must count once.
    if (std::exchange(lastPressFrame, Time::Frame()) == Time::Frame()) return;
    if (!conversation) return;
    // The conversation lies over the level's buttons, which must not take the press too: the last one would
    // open what lies beneath as the conversation ends.
    UiInput::TakePress();

    PlaySound(AudioBindings::Dialog::gibberishStopEvent());
    if (_typeWriter->IsTyping()) return _typeWriter->Skip();

    // With three sentences, the index goes from 2 to 3 on the last press, which is past the end.
    ++currentSentenceIndex;
    if (!IsPastLastSentence()) return ShowSentence(conversation->sentences[currentSentenceIndex]);

    OnConversationEnd();
    // A listener may have called StartConversation during the event. That sets the index back to
    // 0, and the view must then stay open for the new conversation.
    const bool anotherHasStarted = !IsPastLastSentence();
    if (!anotherHasStarted) CloseView();
}

Rect ConversationView::FreeArea() const {
    // Right of the speaker and above the name's tab. A closed stage waits lower down, ready to rise.
    const float rise = stage->Translate().y;
    // Taking the stage's shift off gives the place where the tab comes to rest, so the result is
    // the same before and after the rise.
    const Vec2 corner = _root->GetPanel()->PanelToScreen(
        {actorImage->WorldBound().XMax(), conversationTitle->Parent()->WorldBound().Y - rise});
    // Dividing by the screen size gives fractions, and the area reaches from that corner to the
    // top right.
    return Rect::FromCorners(corner / Screen::Size(), {1, 1});
}

bool ConversationView::IsPastLastSentence() const {
    return currentSentenceIndex >= std::ssize(conversation->sentences);
}
