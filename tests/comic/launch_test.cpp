/*
 * Starts comics the way a level does, through the flow gate, and also through the preview runner.
 * AddGate registers templates by level index; Open asks for one, and its true or false says
 * whether the gate took over the start of the level. The callback given to Open counts completions
 * and kills all tweens, so whatever the comic does after completing must manage without them. The
 * templates are written as content files before they are opened or loaded.
 */
#include "comic/comic_test.h"
#include "packages/comic/comic_cutscene_flow_gate.h"
#include "packages/comic/comic_cutscene_preview_runner.h"

namespace {

class ComicGateTest : public ComicTest {
protected:
    // Entries are JSON objects separated by commas. A timing of "null" leaves the gate without a
    // default, so an entry then needs its own.
    void AddGate(std::string_view entries, std::string_view timing = "{}") {
        Instantiate(fmt::format(
            R"({{"components": {{"ComicCutsceneFlowGate": {{"defaultTiming": {}, "registry": {{"entries": [{}]}}}}}}}})",
            timing, entries));
    }
    bool Open(int level) {
        return ComicCutsceneFlowGate::TryOpenLevelStartOrPlayCutscene(0, level, [this] {
            ++completions;
            Tweens::KillAll();
        });
    }
};

TEST_F(ComicGateTest, PlaysOnlyWhatIsRegisteredAndOneAtATime) {
    // No gate is in the scene yet, and the level is simply not held up.
    EXPECT_FALSE(Open(1));
    WriteContent("comic.json", Comic({Panel("A")}));
    AddGate(R"({"levelIndex": 0}, {"levelIndex": 0, "cutsceneTemplate": "comic.json"},
               {"levelIndex": 1, "cutsceneTemplate": "comic.json", "timing": {}},
               {"levelIndex": 2, "cutsceneTemplate": "comic.json"})",
            "null");
    // The first entry for level 0 has no template and hides the second. Had the second been used,
    // its lack of timing would have made the count below 2.
    EXPECT_FALSE(Open(0));
    EXPECT_FALSE(Open(2));
    EXPECT_EQ(TestLog::Take("Missing timing for cutscene."), 1);
    // Level 1 has a comic for its start, which does not serve for its end.
    EXPECT_FALSE(ComicCutsceneFlowGate::TryPlayLevelEndCutscene(0, 1, [] {}));
    EXPECT_TRUE(Open(1));
    // Refused while the first is playing. Its callback is dropped as well, as the count of 1 below
    // shows.
    EXPECT_FALSE(Open(1));
    StepSeconds(10);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Open(1));
}

TEST_F(ComicGateTest, AMissingOrBrokenTemplateStillLetsTheLevelStart) {
    WriteContent("garbled.json", "{");
    WriteContent("unknown.json", R"({"name": "Comic", "components": {"Nonsense": {}}})");
    WriteContent("undirected.json", R"({"name": "Comic"})");
    AddGate(
        R"({"levelIndex": 0, "cutsceneTemplate": "missing.json"}, {"levelIndex": 1, "cutsceneTemplate": "garbled.json"},
               {"levelIndex": 2, "cutsceneTemplate": "unknown.json"}, {"levelIndex": 3, "cutsceneTemplate": "undirected.json"})");
    for (int level = 0; level < 4; ++level) {
        EXPECT_TRUE(Open(level));
        // Checked without a step in between: the callback runs within the call when nothing can be
        // played.
        EXPECT_EQ(completions, level + 1);
    }
    Step();
    // Whatever was built from the templates that failed must be gone after one frame.
    EXPECT_FALSE(Scene::Find("Comic"));
    for (const char* file : {"missing.json", "garbled.json", "unknown.json"}) EXPECT_EQ(TestLog::Take(file), 1);
}

TEST_F(ComicGateTest, UnderRapidTappingItCompletesOnceAndTheOverlayGoesThoughAllTweensAreKilled) {
    const char* settings[] = {"{}", R"({"advanceUnit": "Frame", "advanceInputCooldownSeconds": 0})",
                              R"({"advanceUnit": "Page", "pageTransitionGate": "Click"})"};
    std::vector<std::string> entries;
    for (int i = 0; i < 3; ++i) {
        entries.push_back(fmt::format(
            R"({{"levelIndex": {}, "cutsceneTemplate": "comic.json", "advanceSettings": {}}})", i, settings[i]));
    }
    WriteContent("comic.json", Comic({Panel("A"), Panel("B"), NewPage("C"), BLACK_PANEL}));
    AddGate(fmt::format("{}", fmt::join(entries, ",")));
    // Game time stands still, so the comic and its overlay have to run on unscaled time.
    Time::SetScale(0);

    for (int level = 0; level < 3; ++level) {
        ASSERT_TRUE(Open(level));
        // Taps in each frame until the comic completes; 3000 frames bound the wait.
        for (int frame = 0; completions == level && frame < 3000; ++frame, Step()) Tap();
        StepSeconds(0.5);
        // Completion comes before the removal: after 0.5 s the object is still there.
        EXPECT_TRUE(Scene::Find("Comic"));
        // Kills the tweens once more while the overlay is on its way out, then taps. Neither may
        // keep the comic in the scene or complete it twice.
        Tweens::KillAll();
        Tap();
        StepSeconds(0.15);
        EXPECT_FALSE(Scene::Find("Comic")) << settings[level];
        EXPECT_EQ(completions, level + 1) << settings[level];
    }
}

TEST_F(ComicGateTest, AComicWhoseTweensAreKilledMidwayStillCompletesAndGoes) {
    // Neither setting waits for a click, so the comic must end by itself after the kill.
    const char* settings[] = {"{}", R"({"advanceUnit": "Frame"})"};
    WriteContent("comic.json", Comic({Panel("A"), NewPage("B"), BLACK_PANEL}));
    AddGate(fmt::format(R"({{"levelIndex": 0, "cutsceneTemplate": "comic.json", "advanceSettings": {}}},
                           {{"levelIndex": 1, "cutsceneTemplate": "comic.json", "advanceSettings": {}}})",
                        settings[0], settings[1]));

    for (int level = 0; level < 2; ++level) {
        ASSERT_TRUE(Open(level)) << settings[level];
        StepSeconds(1);
        // Makes sure that the kill below hits a comic still in progress.
        ASSERT_EQ(completions, level) << settings[level];
        Tweens::KillAll();
        StepSeconds(20);
        EXPECT_EQ(completions, level + 1) << settings[level];
        EXPECT_FALSE(Scene::Find("Comic")) << settings[level];
    }
}

TEST_F(ComicGateTest, ThePageKeepsToTheSafeAreaAndANarrowScreenFitsItsWidth) {
    host.Size = {1024, 768};
    WriteContent("comic.json", Comic({Panel("A")}));
    AddGate(R"({"cutsceneTemplate": "comic.json"})");
    Open(0);
    const auto page = Scene::Find("Page")->Get<LayoutRect>();
    // The screen is 1024 wide, yet the layout keeps its 1920 units and is scaled by 1024 / 1920,
    // about 0.53.
    EXPECT_FLOAT_EQ(page->Width(), 1920);

    host.Notch = {.Left = 128};
    Step();
    // 128 of 1024 pixels is 0.125, so the page starts an eighth in, while the backdrop still
    // covers the full width.
    EXPECT_EQ(page->AnchorMin, Vec2(0.125f, 0));
    EXPECT_FLOAT_EQ(Scene::Find("SafeAreaBackdrop")->Get<LayoutRect>()->Width(), 1920);
}

TEST_F(ComicTest, APreviewPlaysEachTemplateInTurn) {
    using Runner = ComicCutscenePreviewRunner;
    WriteContent("automatic.json", Comic({Panel("A")}));
    WriteContent("driven.json", Comic({Panel("A"), BLACK_PANEL}, R"({"advanceUnit": "Frame"})"));
    const auto automatic = Assets::Load<SceneTemplate>("automatic.json");
    const auto driven = Assets::Load<SceneTemplate>("driven.json");

    Runner::PlayAll({automatic, nullptr, driven}, nullptr);
    // Falls in the pause between two comics: the first has gone, but its label remains.
    StepSeconds(4.2);
    EXPECT_EQ(Runner::CurrentLabel(), "Cutscene 1 / 3");
    EXPECT_FALSE(Scene::Find("Comic"));
    StepSeconds(0.3);
    // The null template is skipped but keeps its number, so the label goes from 1 to 3.
    EXPECT_EQ(Runner::CurrentLabel(), "Cutscene 3 / 3");
    StepSeconds(10);
    EXPECT_FALSE(Runner::IsSessionActive());

    Runner::PlaySingle(driven, 7, nullptr);
    EXPECT_EQ(Runner::CurrentLabel(), "Cutscene 7");
    Runner::Stop();
    Step();
    EXPECT_FALSE(Scene::Find("Comic"));
}

} // namespace
