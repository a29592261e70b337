/*
 * Runs two-sentence conversations through the system and the view, with clicks or a gamepad button
 * as the player's input. A press during a sentence completes it, and a press on a completed
 * sentence moves on or ends the conversation. The tests read the outcome from the view's labels
 * and classes, from the noted sounds and from the callback given to Start.
 */
#include "dialogue_test.h"
#include "game/controls/input_manager.h"
#include "game/dialogue/conversation_system.h"
#include "game/dialogue/conversation_view.h"

namespace {

using testing::ElementsAre;

class ConversationTest : public DialogueTest {
protected:
    void Start(std::function<void()> onEnded) {
        ConversationSystem::Instance()->StartConversation(conversation, std::move(onEnded));
        Step(3);
    }
    // Two sentences take two clicks each, one to complete and one to move on.
    void ClickThrough() {
        for (int i = 0; i < 4; ++i) Click();
    }
    static std::string Speaker() { return In<ConversationView, Label>("TitleLabel")->Text(); }
    static std::string Words() { return In<ConversationView, Label>("DialogContent")->Text(); }
    // The button is visible once the sentence stands complete, and hidden while it is still being
    // typed.
    static bool Stands() { return In<ConversationView>("NextBtn")->HasClass("visible"); }
    static bool IsOpen() { return !In<ConversationView>()->HasClass("closed"); }

    Asset<Conversation> conversation = Parse<Conversation>(R"({"sentences": [
        {"character": "characters.json#police", "text": "Test/hello"},
        {"character": "characters.json#drummer", "emotionType": "Shy", "text": "Test/bye"}]})");
};

TEST_F(ConversationTest, APressCompletesTheSentenceAndTheNextMovesOn) {
    // Adding 100 when the view is already closed makes the final count of 1 prove two things: the
    // callback ran once, and it ran before the view closed.
    Start([&] { ended += IsOpen() ? 1 : 100; });
    EXPECT_EQ(InputManager::Instance()->CurrentMap(), CurrentActionMap::UI);
    EXPECT_THAT(Heard(), ElementsAre("Pop", "Gibberish"));
    EXPECT_FALSE(Stands());

    Click();
    EXPECT_EQ(Words(), "Good evening.");
    EXPECT_TRUE(Stands());

    Click();
    // Heard was last emptied before the first click, so this list holds the sounds of both clicks.
    EXPECT_THAT(Heard(), ElementsAre("GibberishStop", "GibberishStop", "Pop", "Gibberish"));
    EXPECT_EQ(Speaker(), "Rufus Tapp");
    EXPECT_EQ(In<ConversationView>("Actor")->BackgroundImage(), drummer->dialogSprite);
    EXPECT_FALSE(Stands());

    // Nobody clicks during this time; the second sentence becomes complete by itself.
    StepSeconds(0.35);
    EXPECT_TRUE(Stands());
    Click();
    // One click more than the end needs: it must not bring a second callback.
    Click();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(IsOpen());
    EXPECT_THAT(Heard(), ElementsAre("GibberishStop"));
}

TEST_F(ConversationTest, EachSentenceShowsTheFaceItIsSaidWithOrElseTheCharactersOwn) {
    conversation = Parse<Conversation>(R"({"sentences": [
        {"character": "characters.json#drummer", "text": "Test/hello", "portrait": "characters/drummer/portrait"},
        {"character": "characters.json#drummer", "text": "Test/bye"}]})");
    Start({});
    EXPECT_EQ(In<ConversationView>("Actor")->BackgroundImage(), Sprite::Load("characters/drummer/portrait"));
    Click();
    Click();
    // The second sentence names no portrait, so the picture falls back to the character's
    // dialogSprite instead of keeping the previous one.
    EXPECT_EQ(In<ConversationView>("Actor")->BackgroundImage(), drummer->dialogSprite);
}

TEST_F(ConversationTest, TheSouthButtonCountsOnce) {
    Start({});
    Devices::ReportButton(FIRST_GAMEPAD, "buttonSouth", 1);
    Step(2);
    // Counted twice, the one press would complete the sentence and also move on to "Good night."
    EXPECT_EQ(Words(), "Good evening.");
}

TEST_F(ConversationTest, OnlyTheNameFollowsAChangeOfLanguage) {
    Start({});
    Localization::SelectLocale("es");
    StepSeconds(1);
    EXPECT_EQ(Speaker(), "Agente Ada Finch");
    // The Spanish table does have this sentence, as "Buenas tardes.", yet the one on show keeps
    // its language.
    EXPECT_EQ(Words(), "Good evening.");
}

TEST_F(ConversationTest, OnlyTheLatestCallerIsCalledBackAndMayStartAnother) {
    Start([] { ADD_FAILURE(); });
    // The second start takes over from the first, whose callback would fail the test. Its own
    // callback starts a third conversation while the second is ending, so the view must be open
    // after four clicks and closed after eight.
    Start([&] { ConversationSystem::Instance()->StartConversation(conversation, [&] { ++ended; }); });
    ClickThrough();
    EXPECT_TRUE(IsOpen());
    ClickThrough();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(IsOpen());
}

TEST_F(ConversationTest, ACancelledOneIsClosedAndDeaf) {
    Start([] { ADD_FAILURE(); });
    ConversationSystem::Instance()->CancelConversation();
    // Drops what was heard up to and including the cancelling, so the empty list below speaks for
    // the clicks alone.
    Heard();
    ClickThrough();
    EXPECT_FALSE(IsOpen());
    EXPECT_THAT(Heard(), ElementsAre());
}

// An empty list and a sentence without a character both throw while being parsed, before a
// conversation could start.
TEST_F(ConversationTest, OneThatCannotBeShownIsRefusedWhenRead) {
    EXPECT_THROW(Parse<Conversation>(R"({"sentences": []})"), DataError);
    EXPECT_THROW(Parse<Conversation>(R"({"sentences": [{"text": "Test/hello"}]})"), DataError);
}

} // namespace
