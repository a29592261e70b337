/*
 * Checks when a comic shows what: how fast a line is typed, at which second each part of a panel
 * appears, and which panels stay visible. The first test calls the timing functions directly. The
 * others build comics from JSON through the ComicTest fixture, then read the state of the scene,
 * in most cases after frames have passed or a method has been called. A test that depends on frame
 * length or time scale sets it before it plays.
 */
#include "comic/comic_test.h"
#include "engine/scene/canvas/layout_rect.h"
#include "packages/comic/comic_text_reveal.h"

namespace {

TEST(ComicTextReveal, TypesOnScheduleAndByWholeCharacters) {
    const ComicCutsceneTiming timing;
    EXPECT_NEAR(ComicTextReveal::ComputeRevealDuration("Hi, you.", timing), 0.590476, 1e-5);
    // Between 0.05 s and 0.1 s the count stays at 3, because typing rests after the comma. All 8
    // characters show by 0.3 s although the duration is 0.590476 s, so the rest after the final
    // full stop counts towards the duration.
    const std::pair<float, int> shown[] = {{0, 0},    {0.001f, 1}, {0.03f, 2}, {0.05f, 3}, {0.1f, 3},
                                           {0.2f, 4}, {0.25f, 6},  {0.3f, 8},  {9, 8}};
    for (const auto& [elapsed, count] : shown) {
        EXPECT_EQ(ComicTextReveal::VisibleAtElapsed("Hi, you.", timing, elapsed), count) << elapsed;
    }

    // Each row gives the visible characters and the typing steps. A backslash followed by n counts
    // as two characters but is typed in one step, hence 4 and 3; a lone backslash at the end is
    // typed as itself. CR LF is one character, UTF-8 counts by code point, and tags count like any
    // other text.
    const std::tuple<const char*, int, int> texts[] = {{"", 0, 0},       {"a\\nb", 4, 3}, {"a\\", 2, 2},
                                                       {"a\r\nb", 3, 3}, {"¿ñ🐈", 3, 3},   {"<b>a</b>", 8, 8}};
    for (const auto& [text, count, steps] : texts) {
        EXPECT_EQ(ComicTextReveal::CountVisibleCharacters(text), count) << text;
        // A rate of 0 falls back to 0.03 s a step, so 3 steps take 0.09 s.
        EXPECT_NEAR(ComicTextReveal::ComputeRevealDuration(text, {.charsPerSecond = 0}), 0.03 * steps, 1e-5) << text;
    }
}

TEST_F(ComicTest, OnePanelPlaysOnScheduleEvenWhileGameTimeStands) {
    host.FrameSeconds = 0.005;
    Time::SetScale(0);
    std::vector<std::tuple<int, int, int>> voices;
    ComicCutsceneAudio::OnTextPop.Add(this,
                                      [&](int who, int how, int length) { voices.emplace_back(who, how, length); });
    Play(Comic({Panel("A")}));

    // 2.540476 is 1.95 plus the 0.590476 s that the first test expects for "Hi, you."; completion
    // follows 1.15 s later.
    const std::pair<double, std::function<bool()>> schedule[] = {
        {0.5, [] { return IsShown("A"); }},
        {1.1, [] { return Part<CanvasGroup>("A", "Character")->Alpha > 0; }},
        {1.55, [] { return Part<CanvasGroup>("A", "Bubble")->Alpha > 0; }},
        {1.83, [&] { return !voices.empty(); }},
        {1.95, [] { return Part<CanvasText>("A", "Line")->VisibleCharacters > 0; }},
        {2.540476, [] { return Part<CanvasText>("A", "Line")->VisibleCharacters > 8; }},
        {3.690476, [&] { return completions > 0; }}};
    // The rows must stand in order of time, as each wait goes on from the frame where the last one
    // ended. The limit of 5 s turns an event that never comes into a failure instead of an endless
    // loop.
    for (const auto& [time, hasHappened] : schedule) {
        while (!hasHappened() && Time::RealNow() < 5) Step();
        // The tolerance is a little more than one frame of 0.005 s, since an event is only noticed
        // after a whole step.
        EXPECT_NEAR(Time::RealNow(), time, 0.006);
    }
    EXPECT_THAT(voices, testing::ElementsAre(std::tuple(3, 1, 1)));
}

TEST_F(ComicTest, ACharacterWaitsAtOneScaleAndGrowsFromAnother) {
    host.FrameSeconds = 0.001;
    Play(Comic({Panel("A")}));
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Scene::Find("Character")->LocalScale.x, 0.9f);
    // The schedule above has the character appear at 1.1 s, so this is about 2 ms into its growth.
    // The tolerance of 0.005 shuts out the waiting scale of 0.9.
    StepSeconds(0.102);
    EXPECT_NEAR(Scene::Find("Character")->LocalScale.x, 0.88, 0.005);
}

TEST_F(ComicTest, AWipeMovesTheFillAndTheMaskTogether) {
    const auto panel = Instantiate(Panel("A", R"("RectMask": {"padding": [10, 3, 10, 4]})"));
    panel->Get<ComicPanelMotion>()->ApplyRevealProgress(0.5f);
    // Only the third inset follows the wipe, from 10 to 200; the other three keep the values from
    // the JSON.
    EXPECT_EQ(panel->Get<RectMask>()->Padding, (Insets{10, 3, 200, 4}));
    EXPECT_EQ(Part<CanvasImage>("A", "Background")->FillAmount, 0.5f);
    EXPECT_EQ(Part<CanvasImage>("A", "Background")->FillOrigin, 0);
}

TEST_F(ComicTest, IdleMotionSwingsBetweenItsScalesUntilStopped) {
    const auto idle = Instantiate(Panel("A", R"("ComicPanelIdleMotion":
        {"motionType": "ZoomIn", "zoomIntensity": 0.06, "safetyOverscale": 0.06})"))
                          ->Get<ComicPanelIdleMotion>();
    // This has to be a reference, since a copy would keep the scale from before the motion.
    const Vec3& scale = Scene::Find("Background")->LocalScale;
    idle->PlayIdle();
    StepSeconds(5);
    // The overscale of 1.06 times the zoom of 1.06 is 1.1236.
    EXPECT_NEAR(scale.x, 1.1236, 1e-4);
    StepSeconds(5);
    idle->StopIdle();
    StepSeconds(2);
    // Stopping returns to the overscale of 1.06, not to 1.
    EXPECT_NEAR(scale.x, 1.06, 1e-4);
}

TEST_F(ComicTest, PagesCountSlotsAndANewPageHidesThoseBefore) {
    const auto stage = Instantiate(Comic({Panel("A"), NewPage("B"), Panel("D"), NewPage("E"), BLACK_PANEL}, "{}",
                                         R"({"panels": ["A", "B", null, "D", "Black", "E"]})"))
                           ->Get<ComicCutsceneStage>();
    const auto segments = ComicCutscenePlayback::BuildSegments(stage);
    std::vector<std::array<int, 3>> places;
    for (const auto& segment : segments)
        places.push_back({segment.PanelIndex, segment.PageIndex, segment.PageStartIndex});
    // The null slot yields no segment but keeps its number, so D is panel 3 while being segment 2.
    EXPECT_EQ(places, (decltype(places){{0, 0, 0}, {1, 1, 1}, {3, 1, 1}, {4, 1, 1}, {5, 2, 5}}));
    // The black panel, segment 3, is no content: page 1 ends at D, and the next content after it
    // is E, segment 4.
    EXPECT_EQ(ComicCutscenePlayback::GetLastContentSegmentIndexOnPage(segments, 1, 1), 2);
    EXPECT_EQ(ComicCutscenePlayback::FindNextContentSegmentIndex(segments, 2), 4);

    stage->ActivatePanel(5, nullptr);
    for (const char* earlier : {"A", "B", "D"}) EXPECT_FALSE(IsShown(earlier));
    EXPECT_TRUE(IsShown("E"));
}

TEST_F(ComicTest, AnEndOverlayOnAContentPanelLeavesItAsItWas) {
    const auto comic = Instantiate(
        Comic({Panel("A", R"("ComicPanelSequence": {"isEndPanel": true, "endImage": "Background"})"), Panel("B")}));
    const auto panel = comic->Find("A");
    const Rect before = panel->Get<LayoutRect>()->LocalRect();
    // The second call meets a panel that is already changed. If it stored that state as the
    // original, the reset below could not bring back the rect, the mask and the bubble.
    for (int i = 0; i < 2; ++i) panel->Get<ComicPanelSequence>()->ShowEndOverlayOnly();
    EXPECT_EQ(panel->Get<LayoutRect>()->Width(), 1920);
    EXPECT_FALSE(panel->Get<RectMask>()->IsEnabled());
    EXPECT_FALSE(panel->Find("Bubble")->IsActive());

    panel->Get<ComicPanelSequence>()->ResetBlackTransition();
    EXPECT_EQ(panel->Get<LayoutRect>()->LocalRect(), before);
    EXPECT_TRUE(panel->Get<RectMask>()->IsEnabled() && panel->Get<CanvasImage>()->IsEnabled());
    EXPECT_TRUE(panel->Find("Bubble")->IsActive());
}

} // namespace
