/*
 * Checks when a voice is played, which switches it sets, and how a speaking character moves. The
 * first and last tests use the ordinary dialogue scene, while VoiceTest puts a small
 * GibberishSystem of its own in its place. There a cutscene line passes three numbers that must
 * all be mapped, and both the player's setting and the system itself must be on, before a sound is
 * heard.
 */
#include "dialogue_test.h"
#include "game/dialogue/character.h"
#include "packages/comic/comic_cutscene_audio.h"
#include "support/start_save_manager.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(DialogueTest, EveryCharacterHasAVoiceInEveryMood) {
    const auto cast = Assets::Find("characters.json").Members();
    for (const auto& [id, data] : cast) {
        // Seven moods, with the two gibberish types taking turns, must give seven sounds. Heard
        // empties the list, so each character is counted separately.
        for (int emotion = 0; emotion < 7; ++emotion) {
            PlayVoice(Assets::From<CharacterData>(data), GibberishSystem::EmotionType{emotion},
                      GibberishSystem::GibberishType{emotion % 2});
        }
        EXPECT_EQ(Heard().size(), 7u) << id;
    }
}

/// Its switches are unknown to the bank, which names each in the log as it is set.
class VoiceTest : public DialogueTest {
protected:
    // Drummer is listed twice so that the tests can tell which entry counts; the later one does.
    // One mood and one type are mapped, which leaves the others without a switch.
    VoiceTest()
        : DialogueTest(R"({"components": {"GibberishSystem": {
        "actors": [{"characterId": "Drummer", "parameter": {"switchValue": "Character/Earlier"}},
                   {"characterId": "Drummer", "parameter": {"switchValue": "Character/Later"}}],
        "emotions": [{"emotionType": "Happy", "parameter": {"switchValue": "Emotion/Glad"}}],
        "gibberishTypes": [{"gibberishType": "Short", "parameter": {"switchValue": "Length/Brief"}}]}}})") {}
};

TEST_F(VoiceTest, ACutsceneLineSetsThreeSwitchesAndPlays) {
    // The numbers 5, 1 and 0 lead to Drummer, Happy and Short, and the switches are set in that
    // order.
    ComicCutsceneAudio::OnTextPop(5, 1, 0);
    EXPECT_THAT(TestLog::Lines(), ElementsAre(HasSubstr("Later"), HasSubstr("Glad"), HasSubstr("Brief")));
    EXPECT_THAT(Heard(), ElementsAre("Gibberish"));
    TestLog::Take("");
}

TEST_F(VoiceTest, SilentWhenUnmappedSwitchedOffOrDisabled) {
    // Each of these calls changes one number of the line that plays, and a single unmapped number
    // is enough for silence.
    ComicCutsceneAudio::OnTextPop(99, 1, 0);
    ComicCutsceneAudio::OnTextPop(5, 0, 0);
    ComicCutsceneAudio::OnTextPop(5, 1, 1);

    const Ref<SaveManager> saves = StartSaveManager(engine);
    saves->Settings().GibberishEnabled = false;
    ComicCutsceneAudio::OnTextPop(5, 1, 0);

    // The setting is turned on again so that the last silence can only come from the disabled
    // system. The one check at the end covers all five calls.
    saves->Settings().GibberishEnabled = true;
    GibberishSystem::Instance()->SetEnabled(false);
    ComicCutsceneAudio::OnTextPop(5, 1, 0);
    EXPECT_THAT(Heard(), ElementsAre());
}

TEST_F(DialogueTest, ACharacterWobblesAndAlwaysComesBackToRest) {
    const Ref<SceneObject> body = Instantiate(R"({"rotation": [0, 180, 5], "scale": [2, 2], "components": {
        "SpriteRenderer": {}, "Character": {"characterData": "characters.json#drummer", "spriteRenderer": "."}}})");
    const Ref<Character> character = body->Get<Character>();
    // Compared exactly, so even a small drift from the pose in the JSON would fail. The scale was
    // given without a depth, which is 1.
    const auto isAtRest = [&] { return body->LocalRotation == Vec3(0, 180, 5) && body->LocalScale == Vec3(2, 2, 1); };

    character->StartSpeaking();
    Step(9);
    EXPECT_EQ(character->SpriteRenderer()->Picture, drummer->characterSprite);
    // A stretch of 2% on the object's own scale of 2, so the wobble multiplies the resting scale
    // and does not replace it.
    EXPECT_NEAR(body->LocalScale.y, 2.04, 0.005);
    EXPECT_EQ(body->LocalRotation.y, 180);

    // Starting twice needs only one stop.
    character->StartSpeaking();
    character->StopSpeaking();
    Step(2);
    // Were the resting pose read again at this point, a half-finished wobble would become the new
    // rest and the exact comparison below would fail.
    character->StartSpeaking(); // before it has settled
    Step(5);
    character->StopSpeaking();
    StepSeconds(0.2);
    EXPECT_TRUE(isAtRest());

    character->StartSpeaking();
    Step(5);
    // Switched off in the middle of a wobble, without StopSpeaking, the body must still return to
    // its resting pose.
    body->SetActive(false);
    Step(5);
    EXPECT_TRUE(isAtRest());
}

} // namespace
