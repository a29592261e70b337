/*
 * Checks the scene side of the engine: drawing order, templates, collider queries, animation,
 * splines and cameras. Each test builds its objects from JSON with Instantiate, lets frames pass
 * where time matters, and reads the components back. StepCounter is registered so that such data
 * can create it by name and an animation event can call its method.
 */
#include "engine/core/application.h"
#include "engine/scene/animator.h"
#include "engine/scene/camera.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/spline.h"
#include "engine/scene/virtual_camera.h"
#include "engine/scene/world_drawing.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

using WorldTest = EngineTest;

class StepCounter : public Component {
public:
    void Count() { ++steps; }
    int steps = 0;
};
REGISTER_COMPONENT(StepCounter);
REGISTER_METHOD(StepCounter, Count);

std::vector<std::string> DrawnNames() {
    std::vector<std::string> names;
    // The order is worked out anew on each call, so a moved object shows up without a frame in
    // between. The rearmost sprite comes first.
    for (const SpriteRenderer* renderer : SpritesInDrawingOrder()) names.push_back(renderer->Object().Name);
    return names;
}

TEST_F(WorldTest, AGroupPassesBehindAndBeforeFurnitureAsOne) {
    Instantiate(R"({"children": [
        {"name": "Walker", "position": [0, 1], "components": {"SortingGroup": {}}, "children": [
            {"name": "Hat", "position": [0, 3], "components": {"SpriteRenderer": {"order": 5}}},
            {"name": "Body", "components": {"SpriteRenderer": {}}}]},
        {"name": "Cup", "position": [0, 2], "components": {"SpriteRenderer": {"sortOffset": -2.01}}},
        {"name": "Table", "components": {"SpriteRenderer": {}}},
        {"name": "Floor", "position": [0, -9], "components": {"SpriteRenderer": {"order": -1}}},
        {"name": "Off", "components": {"SpriteRenderer": {"enabled": false}}},
        {"name": "Away", "active": false, "components": {"SpriteRenderer": {}}}]})");
    // Order decides first, which puts Floor at the back, and then height: the higher an object
    // stands, the earlier it is drawn. Walker counts as one thing at y 1, so the 5 of Hat matters
    // only inside the group. The offset of Cup gives 2 - 2.01 = -0.01, just in front of Table at
    // 0.
    EXPECT_THAT(DrawnNames(), ElementsAre("Floor", "Body", "Hat", "Table", "Cup"));

    Scene::Find("Walker")->LocalPosition.y = -1;
    EXPECT_THAT(DrawnNames(), ElementsAre("Floor", "Table", "Cup", "Body", "Hat"));
}

TEST_F(WorldTest, TemplateParametersAreFilledInAndTheirFaultsPlaced) {
    WriteContent("things/inner.json",
                 R"({"parameters": {"label": "Plain", "at": [1, 2]}, "name": "$label", "position": "$at"})");
    // The null declares a parameter without a value. Handed on to inner.json it leaves the default
    // there in force, so the name becomes "Plain".
    WriteContent("things/outer.json", R"({"parameters": {"label": null},
        "children": [{"template": "./inner.json", "with": {"label": "$label"}}]})");
    const auto named = Instantiate(R"({"template": "things/outer.json", "with": {"label": "Fancy"}})");
    EXPECT_EQ(named->Find("Fancy")->LocalPosition, Vec3(1, 2, 0));
    EXPECT_TRUE(Instantiate(R"({"template": "things/outer.json"})")->Find("Plain"));

    // A fault in the parameters yields no object at all. It is reported at the place where the
    // value was given, not inside the template that uses it.
    EXPECT_FALSE(Instantiate(R"({"template": "things/outer.json", "with": {"lable": "Typo"}})"));
    EXPECT_EQ(TestLog::Take("/with/lable: things/outer.json has no such parameter"), 1);
    EXPECT_FALSE(Instantiate(R"({"template": "things/outer.json", "with": {"label": 7}})"));
    EXPECT_EQ(TestLog::Take("/with/label: expected"), 1);
}

TEST_F(WorldTest, APointQueryFindsTheFrontMostColliderOfItsLayer) {
    Instantiate(R"({"children": [
        {"name": "Near", "layer": "Things", "components": {"BoxCollider": {"size": [2, 4]}}},
        {"name": "Far", "layer": "Things", "position": [0, 1], "scale": 2, "components": {"BoxCollider": {"size": [2, 2]}}},
        {"name": "Notched", "layer": "Things", "position": [0, 9], "components": {"PolygonCollider":
            {"order": 1, "points": [[-1, -10], [0, -9.5], [1, -10], [0, -9]]}}},
        {"name": "Other", "components": {"BoxCollider": {"order": 9, "size": [99, 99]}}},
        {"name": "Off", "layer": "Things", "components": {"BoxCollider": {"order": 9, "enabled": false}}}]})");
    // In world units Near covers x -1 to 1 and y -2 to 2, and Far, doubled by its scale, x -2 to 2
    // and y -1 to 3. Notched has its tip at 0 and its notch at -0.5, so y -0.25 is inside it and
    // -0.75 falls through to Near. Other covers all five points but is on another layer.
    const std::pair<Vec2, std::string> cases[] = {
        {{0, 1}, "Near"}, {{1.5f, 1}, "Far"}, {{0, -0.25f}, "Notched"}, {{0, -0.75f}, "Near"}, {{5, 5}, ""}};
    for (const auto& [point, name] : cases) {
        const Ref<Collider> hit = Collider::At(point, "Things");
        EXPECT_EQ(hit ? hit->Object().Name : "", name);
    }
}

TEST_F(WorldTest, AnAnimatorRaisesItsEventsOnEveryLoop) {
    WriteContent("art/pose.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="400"/>)");
    const auto object = Instantiate(R"({"components": {"SpriteRenderer": {}, "StepCounter": {}, "Animator": {
        "initial": "Idle", "states": {"Idle": {}, "Walk": {"framesPerSecond": 4,
            "tracks": [{"renderer": ".", "frames": [null, "pose"]}],
            "events": [{"frames": [1], "listeners": ["StepCounter.Count"]}]}}}}})");
    const auto animator = object->Get<Animator>();
    StepSeconds(1);
    animator->Play("Walk");
    StepSeconds(0.2);
    // Playing the current state again must not restart it. Frame 1 comes at 0.25 s and, after a
    // loop of two frames at 4 per second, at 0.75 s. By 0.8 s that makes two events, where a
    // restart would leave one.
    animator->Play("Walk");
    StepSeconds(0.6);
    EXPECT_EQ(object->Get<StepCounter>()->steps, 2);
    // The 200 x 400 image becomes 2 x 4 units, centred on the object.
    EXPECT_EQ(object->Get<SpriteRenderer>()->LocalBounds(), (Rect{-1, -2, 2, 4}));

    animator->Play("Dance");
    EXPECT_EQ(TestLog::Take("no state \"Dance\""), 1);
    EXPECT_EQ(animator->CurrentState(), "Walk");
}

TEST_F(WorldTest, ASplineIsWalkedEvenlyToItsVeryEnd) {
    const auto walker = Instantiate(R"({"position": [10, 0],
        "components": {"SplineContainer": {"splines": [[[0, 0], [3, 0], [3, 3]]]}},
        "children": [{"name": "Walker", "components": {"SplineAnimator": {"speed": 3}}}]})")
                            ->Find("Walker");
    const auto animator = walker->Get<SplineAnimator>();
    int completions = 0;
    animator->Completed.Add(animator.Get(), [&] { ++completions; });
    // The data names no container, so it has to be set before Play.
    animator->Container = walker->GetInParent<SplineContainer>();
    animator->Play();

    // Speed 3 at 60 frames a second is 0.05 a frame. 110 frames cover 5.5, short of the 3 + 3 = 6
    // between the points, so the walker is still moving throughout.
    for (int frame = 0; frame < 110; ++frame) {
        const Vec3 before = walker->Position();
        Step();
        ASSERT_NEAR(Distance(before, walker->Position()), 0.05, 0.002) << frame;
    }
    // More time than the rest of the way needs: the walker has to stop exactly on the last point
    // and complete only once.
    StepSeconds(1);
    EXPECT_EQ(walker->Position(), Vec3(13, 3, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(WorldTest, TheCameraBlendsToTheHighestPriorityInsideItsBounds) {
    Instantiate(R"({"components": {"BoxCollider": {"size": [100, 20]}}, "name": "Bounds", "children": [
        {"components": {"Camera": {}, "CameraDirector": {"blenderSettings": {"customBlends": [
            {"from": "Far", "to": "Close", "time": 1, "ease": "Linear"}]}}}},
        {"name": "Far", "components": {"VirtualCamera": {"orthographicSize": 10}}},
        {"name": "Close", "position": [4, 50], "components": {
            "VirtualCamera": {"priority": -1, "orthographicSize": 4}, "CameraConfiner": {"boundingShape": "Bounds"}}}]})");
    const auto camera = Camera::Main();
    const auto close = Scene::Find("Close")->Get<VirtualCamera>();
    // Makes Far the current camera first, so that the change of priority starts a blend from it.
    Step();
    close->Priority = 1;
    // The first frame starts the blend and the other 30 make half of its second: 10 + (4 - 10) *
    // 0.5 = 7.
    Step(31);
    EXPECT_NEAR(camera->OrthographicSize, 7, 0.01);
    Step(31);
    // Bounds ends at y 10 and the view reaches 4 above its centre, so the camera is held at y 6
    // instead of 50. The top middle of the screen then shows 4, 10.
    EXPECT_LT(Distance(camera->ScreenToWorld({Screen::Width() / 2, Screen::Height()}), Vec3(4, 10, 0)), 1e-4);
    EXPECT_LT(Distance(camera->WorldToScreen(camera->ScreenToWorld({12, 34})), Vec2(12, 34)), 1e-2);

    close->Priority = -1;
    Step();
    EXPECT_EQ(camera->OrthographicSize, 10) << "with no blend listed, it cuts";
}

} // namespace
