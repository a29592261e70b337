/*
 * Runs a Bootstrapper over scripted steps and checks their order, their timing in frames and what
 * stops the start-up. Begin builds a scene whose First step ends as the test wants, and the steps
 * note the frame in which they began. The tests then advance frames and read those notes, the
 * logo's class, the log and the count of completions.
 */
#include "game/platform/bootstrapper.h"

#include "engine/core/clock.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/ui_document.h"
#include "game/platform/bootstrap.h"
#include "support/engine_test.h"

namespace {

/// Takes two frames, and ends as its "outcome" says.
struct ScriptedStep : Component, IBootstrap {
    std::string Outcome = "success";
    // Stays 0 until Bootstrap runs, which is how a test sees that a step was not reached.
    std::int64_t StartFrame = 0;

    void Read(const Data& data) override { data.Read("outcome", Outcome); }
    // "throws" reports Success here, so in that case the exception alone can stop the start-up.
    BootstrapResult Result() const override {
        return Outcome == "failed"       ? BootstrapResult::Failed
               : Outcome == "unfinished" ? BootstrapResult::InProgress
                                         : BootstrapResult::Success;
    }
    Task<> Bootstrap() override {
        StartFrame = Time::Frame();
        co_await NextFrame();
        co_await NextFrame();
        if (Outcome == "throws") throw std::runtime_error("step threw");
    }
};
REGISTER_COMPONENT(ScriptedStep);

class BootstrapperTest : public EngineTest {
protected:
    void Begin(std::string_view firstOutcome) {
        // The children stand in another order than systemsToLoad, so a run that followed the scene
        // instead of the list would show. Bare has no step at all. Double braces are fmt's escape
        // for single ones.
        root = Instantiate(fmt::format(R"({{
            "components": {{
                "UiDocument": {{"source": "ui/splash.xml", "panelSettings": "ui/panels.json#default"}},
                "Bootstrapper": {{"splashScreen": ".", "systemsToLoad": ["First", "Bare", "Second"]}}}},
            "children": [
                {{"name": "Second", "components": {{"ScriptedStep": {{}}}}}},
                {{"name": "Bare"}},
                {{"name": "First", "components": {{"ScriptedStep": {{"outcome": "{}"}}}}}}]}})",
                                       firstOutcome));
        root->Get<Bootstrapper>()->OnBootstrapComplete.Add(&*root, [this] { ++completions; });
    }
    std::int64_t StartFrameOf(std::string_view step) { return root->Find(step)->Get<ScriptedStep>()->StartFrame; }
    bool IsLogoHidden() { return root->Get<UiDocument>()->Root()->Find("Logo")->HasClass("hide-logo"); }

    Ref<SceneObject> root;
    int completions = 0;
};

TEST_F(BootstrapperTest, RunsTheStepsInTurnThenHidesTheLogoAndCompletes) {
    Begin("success");
    // First runs in frames 2 to 4 and Second in frames 5 to 7, so after seven steps the logo still
    // stands, and the eighth hides it.
    Step(7);
    EXPECT_EQ(StartFrameOf("First"), 2);
    EXPECT_EQ(StartFrameOf("Second"), 5) << "one frame after the first has ended, and none for the bare object";
    EXPECT_FALSE(IsLogoHidden());
    Step();
    EXPECT_TRUE(IsLogoHidden());

    // With the clock at half speed, the completion has to fall between 0.9 and 1.1 of the seconds
    // that StepSeconds counts.
    Time::SetScale(0.5f);
    StepSeconds(0.9);
    EXPECT_EQ(completions, 0);
    StepSeconds(0.2);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(TestLog::Lines(),
                testing::ElementsAre("Bootstrap First completed", "Bootstrap component not found on Bare",
                                     "Bootstrap Second completed", "Bootstrap complete"));
    TestLog::Take("Bare");
}

TEST_F(BootstrapperTest, AnythingButSuccessStopsStartUpForGood) {
    for (const std::string_view outcome : {"failed", "unfinished", "throws"}) {
        SCOPED_TRACE(outcome);
        Begin(outcome);
        StepSeconds(2);
        EXPECT_EQ(TestLog::Take("Bootstrap failed for First"), 1);
        // The count is compared with a bool: one line when the step threw, none otherwise.
        EXPECT_EQ(TestLog::Take("step threw"), outcome == "throws");
        EXPECT_EQ(StartFrameOf("Second"), 0);
        EXPECT_FALSE(IsLogoHidden());
        EXPECT_EQ(completions, 0);
    }
}

} // namespace
