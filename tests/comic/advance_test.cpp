#include "comic/comic_test.h"

namespace {

TEST_F(ComicTest, EachAdvanceSettingNeedsItsClicks) {
    // The settings add up: frame clicks need both advanceUnit and proceedAfterUnit and cost 2, the
    // page gate costs 4, and together they cost 6.
    const std::pair<const char*, int> cases[] = {
        {"{}", 0},
        {R"({"closeCutsceneGate": "Click"})", 0},
        {R"({"advanceUnit": "Frame"})", 0},
        {R"({"proceedAfterUnit": "Click"})", 0},
        {R"({"endRevealTrigger": "ClickToStart"})", 0},
        {R"({"advanceUnit": "Frame", "proceedAfterUnit": "Click"})", 2},
        {R"({"pageTransitionGate": "Click"})", 4},
        {R"({"advanceUnit": "Page", "pageTransitionGate": "Click"})", 4},
        {R"({"advanceUnit": "Frame", "proceedAfterUnit": "Click", "pageTransitionGate": "Click"})", 6}};
    // Longer frames, so that each 30 s wait takes about 600 of them.
    host.FrameSeconds = 0.05;
    for (const auto& [advance, needed] : cases) {
        completions = 0;
        const auto director = Play(Comic({Panel("A"), Panel("B"), Panel("C"), NewPage("D"), BLACK_PANEL}, advance));
        // A patient reader, who clicks only when nothing more will happen.
        int clicks = 0;
        // The limit of 10 turns a comic that never ends into a failed count instead of an endless
        // loop.
        for (StepSeconds(30); completions == 0 && clicks < 10; StepSeconds(30), ++clicks) Tap();
        EXPECT_EQ(clicks, needed) << advance;
        EXPECT_EQ(completions, 1) << advance;
        // Tap uses the first input it finds in the scene, so this comic must be gone before the
        // next one plays.
        director->Object().Destroy();
        Step();
    }
}

TEST_F(ComicTest, ATapSettlesThePanelAndTheNextCountsOnlyAfterTheCooldown) {
    Play(Comic({Panel("A"), Panel("B"), Panel("C")}, R"({"advanceUnit": "Frame"})"));
    StepSeconds(0.7);
    Tap();
    StepSeconds(0.2);
    EXPECT_EQ(Part<CanvasText>("A", "Line")->VisibleCharacters, CanvasText::ALL_CHARACTERS);
    EXPECT_TRUE(IsShown("B"));
    EXPECT_FALSE(ComicCutsceneAudio::SkipAudioEvents);

    // Only 0.2 s after the first tap, so it is ignored. The next comes at 0.4 s and counts, which
    // puts the cooldown between the two.
    Tap();
    StepSeconds(0.2);
    EXPECT_FALSE(IsShown("C"));
    Tap();
    Step(3);
    EXPECT_TRUE(IsShown("C"));
}

TEST_F(ComicTest, AHeldPageShowsWholeAndSilentAndTakesOneClickAfterTheSwallow) {
    int voices = 0;
    ComicCutsceneAudio::OnTextPop.Add(this, [&] { ++voices; });
    Play(Comic({Panel("A"), Panel("B"), NewPage("C")},
               R"({"advanceUnit": "Page", "pageTransitionGate": "Click", "advanceInputCooldownSeconds": 0})",
               R"({"panels": [null, "A", "B", "C"]})"));
    StepSeconds(0.7);
    Tap();
    Step();
    EXPECT_TRUE(IsShown("B"));
    EXPECT_EQ(Part<CanvasGroup>("B", "Bubble")->Alpha, 1);

    // One frame of silence, 13 of swallowing after the hold, and 16 until the wait for a click can end.
    int frames = 0;
    for (; !IsShown("C") && frames < 100; ++frames) {
        Step();
        // Taps in every frame; if a swallowed one counted, C would show before frame 31.
        Tap();
    }
    EXPECT_EQ(frames, 1 + 13 + 16 + 1);
    EXPECT_EQ(voices, 0);
}

TEST_F(ComicTest, StoppingHidesThePanelsAndReportsNothing) {
    for (const char* advance : {"{}", R"({"advanceUnit": "Frame"})"}) {
        const auto director = Play(Comic({Panel("A")}, advance));
        StepSeconds(1);
        director->Stop();
        StepSeconds(10);
        // The comic of the first round is still in the scene, so A is looked up under this
        // director.
        EXPECT_FALSE(director->Object().Find("A")->IsActive());
        EXPECT_EQ(completions, 0);
    }
}

TEST_F(ComicTest, WithoutAnInputSourceItPlaysByItself) {
    Play(R"({"template": "cutscenes/parts.json#comic"})");
    StepSeconds(1);
    EXPECT_EQ(TestLog::Take("Falling back to automatic playback."), 1);
    EXPECT_EQ(completions, 1);
}

} // namespace
