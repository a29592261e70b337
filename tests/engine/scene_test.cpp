/*
 * Builds objects from JSON templates and scenes and checks when their hooks run, which objects
 * survive and which errors are logged. Probe writes the hooks and events it receives into one
 * global list of notes, which the fixture empties before each test. After stepping the engine, the
 * tests compare those notes or look up objects in the scene.
 */
#include "engine/core/background.h"
#include "engine/scene/scene_template.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

std::vector<std::string> notes;

struct Probe : Component {
    int order = 0;
    std::string word;
    Ref<Probe> other;
    Event<int> onPoke;

    void Read(const Data& data) override {
        data.Read("order", order);
        data.Read("word", word);
        data.Read("other", other);
        data.Read("onPoke", onPoke);
    }
    void Note(const std::string& what) { notes.push_back(Object().Name + " " + what); }
    void Poke(int times) { Note("poked " + std::to_string(times)); }
    Task<> DestroySelf() {
        co_await NextFrame();
        // The object dies only when the frame is over, so the routine still runs through the end
        // of this frame; just the wait after that is never resumed.
        Object().Destroy();
        Note("routine");
        co_await EndOfFrame();
        Note("end of frame");
        co_await NextFrame();
        Note("after death");
    }
    Task<> Save() {
        co_await Background::Run([] {});
        co_await RealSeconds(1);
        Note("saved");
    }

    int ExecutionOrder() const override { return order; }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    // Starts the routine and returns at once. Waiting for its background job and its second of
    // real time is left to the shutdown.
    void OnApplicationQuit() override { Save(); }
};
REGISTER_COMPONENT(Probe);
REGISTER_METHOD(Probe, Poke);

struct Only : Singleton<Only> {};
REGISTER_COMPONENT(Only);

struct SceneTest : EngineTest {
    SceneTest() { notes.clear(); }
};

TEST_F(SceneTest, HooksRunInFrameOrderAndARoutineEndsWithItsOwner) {
    // The child's hooks come first because its order is -1 against the parent's 0. Both live for a
    // single frame, and the remaining steps show that nothing is noted afterwards.
    const auto object = Instantiate(R"({"name": "a", "components": {"Probe": {}},
        "children": [{"name": "b", "components": {"Probe": {"order": -1}}}]})");
    object->Get<Probe>()->DestroySelf();
    Step(3);
    EXPECT_THAT(notes, ElementsAre("b awake", "b enable", "a awake", "a enable", "b start", "a start", "b update",
                                   "a update", "a routine", "b late", "a late", "a end of frame", "b disable",
                                   "a disable", "a destroy", "b destroy"));
    EXPECT_FALSE(object);
}

TEST_F(SceneTest, TemplatesAreOverriddenFieldByFieldAndReferToTheNearestObject) {
    WriteContent("pair.json",
                 R"({"components": {"Probe": {"word": "base", "other": "Hat", "onPoke": ["Probe.Poke@Hat"]}},
        "children": [{"name": "Hat", "position": [0, 2], "components": {"Probe": {"word": "felt", "order": 4}}}]})");
    Instantiate(R"({"children": [{"name": "One", "template": "pair.json"},
        {"name": "Two", "template": "pair.json", "position": [3, 1], "scale": 2,
         "children": [{"name": "Hat", "components": {"Probe": {"word": "straw"}}}]}]})");

    const auto two = Scene::Find("Two")->Get<Probe>();
    EXPECT_EQ(Scene::Find("One")->Get<Probe>()->other->word, "felt");
    // The child named Hat is merged with the template's Hat: word is replaced, while order keeps
    // the template's 4. Each pair also finds its own Hat, although the scene holds two.
    EXPECT_EQ(two->other->word, "straw");
    EXPECT_EQ(two->other->order, 4);
    // The parent's scale applies to the child's place: x is 3 + 2 * 0 and y is 1 + 2 * 2 = 5.
    EXPECT_EQ(two->other->Object().Position(), Vec3(3, 5, 0));
    two->onPoke(2);
    EXPECT_EQ(notes.back(), "Hat poked 2");
}

TEST_F(SceneTest, ABadTemplateGivesOneErrorAndWakesNothing) {
    WriteContent("loop.json", R"({"children": [{"template": "loop.json"}]})");
    // The first case pairs a valid Probe with an unknown component: the valid one must not wake
    // either, and no half-built object may stay under the root.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"components": {"Probe": {}, "Prober": {}}})", "test.json: at /components/Prober: there is no component"},
        {R"({"components": {"Probe": {"other": "Nobody"}}})", "at /components/Probe/other: there is no object"},
        {R"({"components": {"Probe": {"onPoke": ["Probe.Prod"]}}})", "/onPoke/0: there is no method"},
        {R"({"template": "loop.json"})", "the template contains itself"},
    };
    for (const auto& [json, error] : cases) {
        EXPECT_FALSE(Instantiate(json));
        EXPECT_EQ(TestLog::Take(error), 1) << error;
    }
    Step();
    EXPECT_TRUE(notes.empty());
    EXPECT_TRUE(Scene::Root().Children().empty());
}

TEST_F(SceneTest, LoadingASceneSparesKeptObjectsAndABadSceneSparesAll) {
    WriteContent("scenes/room.json", R"({"children": [{"name": "Chair"}, {"components": {"Only": {}}}]})");
    Scene::Load("room");
    Step();
    const auto chair = Scene::Find("Chair");
    const auto first = Only::Instance();
    first->Object().KeepAcrossScenes();

    Scene::Load("nowhere");
    Step();
    EXPECT_EQ(TestLog::Take("scenes/nowhere.json"), 1);
    EXPECT_TRUE(chair);

    Scene::Load("room");
    Step();
    // The reference is to the chair of the first load, which the second load removes. The room
    // also brings another Only, which has to give way to the kept one.
    EXPECT_FALSE(chair);
    EXPECT_THAT(Scene::FindAll<Only>(), ElementsAre(first));
}

TEST_F(SceneTest, QuittingWaitsForTheWorkThatTheNotificationStarts) {
    Instantiate(R"({"name": "a", "components": {"Probe": {}}})");
    engine.Shutdown();
    // The note is written after all of Save's waits, so finding it here shows that Shutdown did
    // not return before them.
    EXPECT_EQ(notes.back(), "a saved");
}

} // namespace
