/*
 * Checks the rules of unlocking and completing on a small made-up set of interactions, without
 * loading a level. The constructor writes the rules, hands them to Progress() and turns each event
 * into a line of text in `events`. Tests then compare that list in order, together with the clues
 * and the saved record, so both the sequence and the number of events count.
 */
#include "exploration/exploration_test.h"

using testing::ElementsAre;

namespace {

class ProgressTest : public ExplorationTest {
protected:
    ProgressTest() {
        // "both" waits for "a" and "b", while "key" is unlocked by the result of "b". Nothing
        // unlocks "never".
        WriteContent("rules.json", R"({
            "a": {"id": "a", "initiallyUnlocked": true, "result": {"type": "Clue", "clueIndices": [2, 5]}},
            "b": {"id": "b", "initiallyUnlocked": true, "result": {"type": "Interaction", "interactionRequirements": ["#key"]}},
            "both": {"id": "both", "prerequisites": ["#a", "#b"]},
            "key": {"id": "key", "result": {"type": "HiddenObjectLocation", "interaction": "#a"}},
            "never": {"id": "never"},
            "odd": {"id": "odd", "result": {"type": "Cake"}}})");
        // "odd" stays out, because its result type keeps it from loading.
        for (const char* id : {"a", "b", "both", "key", "never"}) configs.push_back(Config(id));
        Progress().InitializeLevel(configs);

        const auto note = [this](std::string what) {
            // Copies `what`, since the listener outlives the call that makes it.
            return [this, what](const std::string& id) { events.push_back(what + " " + id); };
        };
        Progress().OnInteractionCompleted.Add(this, note("completed"));
        Progress().OnInteractionUnlocked.Add(this, note("unlocked"));
        Progress().OnInteractionLoadCompleted.Add(this, note("was completed"));
        Progress().OnInteractionLoadUnlocked.Add(this, note("was unlocked"));
        HiddenObjectLocationResult::OnHiddenObjectLocationResult.Add(this, note("marked"));
        Progress().OnTargetHighlighted.Add(
            this, [note](const InteractionConfig& config) { note("highlighted")(config.Id()); });
    }

    static Asset<InteractionConfig> Config(const std::string& id) {
        return Assets::Load<InteractionConfig>("rules.json#" + id);
    }

    InteractionConfig::List configs;
    std::vector<std::string> events;
};

TEST_F(ProgressTest, CompletingAppliesTheResultAndThenUnlocksWhatWaited) {
    // "key" is completed twice, first while still locked. The second time raises "completed key"
    // again but neither marks "a" again nor adds to the record.
    for (const char* id : {"key", "a", "b", "key"}) Progress().ProcessInteractionCompletion(Config(id));

    EXPECT_THAT(events, ElementsAre("completed key", "marked a", "completed a", "completed b", "unlocked key",
                                    "unlocked both", "highlighted both", "completed key"));
    EXPECT_THAT(clues, ElementsAre(2, 5));
    EXPECT_THAT(Record().completedInteractions, ElementsAre("key", "a", "b"));
    EXPECT_THAT(Record().unlockedInteractions, ElementsAre("key", "both"));
    EXPECT_FALSE(Progress().IsInteractionUnlocked("never"));
}

TEST_F(ProgressTest, ALoadAppliesNoResultsButCatchesUpOnUnlocks) {
    // "both" is missing from the unlocked list although "a" and "b" are done. The load notices,
    // raises the ordinary unlock event for it and adds it to the record, while the clues of "a"
    // are not given again.
    Record() = {{"a", "b"}, {"key"}};
    Progress().LoadInteractionState(Record());

    EXPECT_THAT(events, ElementsAre("was completed a", "was completed b", "was unlocked key", "unlocked both",
                                    "highlighted both"));
    EXPECT_THAT(clues, ElementsAre());
    EXPECT_THAT(Record().unlockedInteractions, ElementsAre("key", "both"));
}

TEST_F(ProgressTest, AChainOffersOneLinkAtATimeAndOnlyWhatIsUnlocked) {
    const auto controller = Instantiate(R"({"components": {"InteractionController": {
        "interactions": ["rules.json#b", "rules.json#key", "rules.json#both"]}}})")
                                ->Get<InteractionController>();
    int refusals = 0;
    InteractionController::OnNoInteractionAvailable.Add(this, [&] { ++refusals; });
    Step();
    LevelEvents::OnLevelLoaded();
    // EndInteraction completes the link through the fixture's listener, which may unlock the next
    // one before `play` is called again.
    const auto play = [&] {
        controller->StartInteraction(nullptr);
        controller->EndInteraction();
        return controller->CurrentInteraction()->Id();
    };

    // A disabled controller refuses even though "b" is unlocked.
    controller->DisableInteraction();
    controller->StartInteraction(nullptr);
    EXPECT_EQ(refusals, 1);
    controller->EnableInteraction();

    EXPECT_EQ(play(), "b");
    EXPECT_EQ(play(), "key");
    // "both" is next but still lacks "a"; completing that elsewhere makes the chain available
    // again.
    EXPECT_FALSE(controller->IsAvailable());
    Progress().ProcessInteractionCompletion(Config("a"));
    EXPECT_EQ(play(), "both");
    EXPECT_FALSE(controller->IsAvailable());
    EXPECT_EQ(refusals, 1);
}

TEST_F(ProgressTest, AnUnknownResultIsReportedWithItsPlace) {
    EXPECT_FALSE(Config("odd"));
    EXPECT_EQ(TestLog::Take("rules.json: at /odd/result/type"), 1);
}

} // namespace
