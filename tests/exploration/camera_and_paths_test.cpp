/*
 * Steps the camera rig through simulated time to check blend lengths, view limits, framing and
 * shakes, then checks route finding on bare walkways. CameraTest takes its scene from
 * ExplorationTest, and its tests alternate a command to `rig` with steps, because the view changes
 * as frames pass. Drags are in pixels, everything else in world units.
 */
#include "exploration/exploration_test.h"
#include "game/exploration/camera_system.h"
#include "game/exploration/walkways.h"

using testing::ElementsAre;

namespace {

class CameraTest : public ExplorationTest {
protected:
    static Ref<SceneObject> At(float x) {
        const Ref<SceneObject> object = Scene::Create("Spot");
        object->LocalPosition.x = x;
        return object;
    }

    // Steps after each sample so that each gets a frame of its own. The first move brings the
    // pointer to the start before the press, so only `by` counts as dragging.
    void Drag(Vec2 by) {
        Devices::ReportPointer({.What = PointerSample::Kind::Move, .Position = {500, 400}});
        Step();
        Devices::ReportPointer({.What = PointerSample::Kind::Down, .Position = {500, 400}});
        Step();
        Devices::ReportPointer({.What = PointerSample::Kind::Move, .Position = Vec2(500, 400) + by});
        Step();
        Devices::ReportPointer({.What = PointerSample::Kind::Up, .Position = Vec2(500, 400) + by});
        Step();
    }

    CameraSystem& rig = *CameraSystem::Instance();
    Camera& camera = *Camera::Main();
};

TEST_F(CameraTest, MovesTakeLongerWithDistanceWithinLimits) {
    const float zoom = 6.749f * 0.3f;
    // The time is distance plus zoom change, over 6, held between 0.75 and 2: x = 1 gives (1 +
    // 2.02) / 6, about 0.5, raised to 0.75; x = 12 gives about 2.34, cut to 2.
    for (const auto& [x, seconds] : {std::pair(1.0f, 0.75f), std::pair(6.0f, (6 + zoom) / 6), std::pair(12.0f, 2.0f)}) {
        rig.ZoomOut();
        rig.FocusOnObject(*At(x));
        EXPECT_EQ(rig.LastBlendDuration(), 0) << "zoomed out, the focus snaps";
        rig.ZoomIn();
        EXPECT_NEAR(rig.LastBlendDuration(), seconds, 1e-3);
    }

    const Task<> pan = rig.FocusOnObjectRoutine(At(6.5f));
    EXPECT_FLOAT_EQ(rig.LastBlendDuration(), 1);
    StepSeconds(1.05);
    // At creates another object here, so focus is judged by place, not identity.
    EXPECT_TRUE(pan.IsRunning() && rig.IsFocusedOnObject(*At(6.5f)));
    StepSeconds(0.15);
    EXPECT_TRUE(pan.HasSucceeded());
}

TEST_F(CameraTest, AnInstantZoomOutCutsAZoomShort) {
    rig.ZoomIn();
    StepSeconds(0.4);
    rig.ZoomOut();
    StepSeconds(0.1);
    EXPECT_LT(camera.OrthographicSize, 6.5);
    rig.ZoomOut(CameraSystem::DEFAULT_SPEED, true, true);
    Step();
    EXPECT_FLOAT_EQ(camera.OrthographicSize, 6.749f);
}

TEST_F(CameraTest, TheFarViewFitsEachScreenAndIsDraggedOnlyInsideTheRoom) {
    host.SetResolution(1024, 768, false);
    Step(2);
    Drag({-100, 50});
    EXPECT_NEAR(camera.Object().Position().x, 100 * 13.5 / 768, 0.01);
    EXPECT_NEAR(camera.Object().Position().y, 0, 0.01);
    // Another 450 px would be 7.9 units, but the right edge stops at the wall, x = 12. With a half
    // width of 6.749 * 4 / 3, about 9, the centre ends at 3.
    Drag({-450, 0});
    EXPECT_NEAR(camera.ScreenToWorld({1024, 0}).x, 12, 0.001);

    rig.ZoomIn();
    Drag({300, 0});
    EXPECT_NEAR(Scene::Find("FarFocus")->Position().x, 3, 0.01);

    rig.ZoomOut(CameraSystem::DEFAULT_SPEED, true, true);
    host.SetResolution(2400, 1080, false);
    Step(2);
    // On the wide screen the width decides: 12 / (2400 / 1080) = 5.4.
    EXPECT_NEAR(camera.OrthographicSize, 5.399, 1e-4);
    EXPECT_NEAR(camera.ScreenToWorld({0, 0}).x, -12, 0.01);
}

TEST_F(CameraTest, AFramedThingStandsInItsPartOfTheScreenAndTheViewStaysInTheRoom) {
    const float usualCloseSize = 6.749f * 0.7f;
    const Rect area = Rect::FromCorners({0.4f, 0.35f}, {1, 1});
    // The second place is 2 units above the floor. To stand at 0.35 of the height or more, the
    // view may be at most 2 / 0.35 = 5.7 high, a size of about 2.86.
    for (const Vec2 place : {Vec2(1, 0), Vec2(-7.8f, -4.75f)}) {
        const Ref<SceneObject> thing = At(place.x);
        thing->LocalPosition.y = place.y;
        const Task<> framing = rig.FrameRoutine(thing, area);
        StepSeconds(3);
        EXPECT_TRUE(framing.HasSucceeded());
        EXPECT_TRUE(area.Contains(camera.WorldToScreen({place, 0}) / Screen::Size())) << place.x;
        EXPECT_GE(camera.ScreenToWorld({0, 0}).x, -12.001f);
        EXPECT_GE(camera.ScreenToWorld({0, 0}).y, -6.751f);
    }
    EXPECT_LT(camera.OrthographicSize, usualCloseSize) << "the corner of the room is framed from nearer";

    rig.ResetCameraFocusPoint();
    StepSeconds(3);
    EXPECT_NEAR(camera.OrthographicSize, usualCloseSize, 1e-3);
}

TEST_F(CameraTest, AShakeDiesAway) {
    rig.ShakeCamera(0.5f, 1);
    Step(5);
    EXPECT_GT(Distance(camera.Object().Position(), Vec3(0)), 0.01);
    StepSeconds(0.5);
    EXPECT_LT(Distance(camera.Object().Position(), Vec3(0)), 0.01);
}

TEST(WalkwaysTest, ARouteTakesTheShortestJoinedWay) {
    // A corridor with a side passage that ends on it, a long way round, and an island.
    const Walkways ways({{{0, 0}, {10, 0}}, {{5, 0}, {5, 5}}, {{0, 0}, {-9, 9}, {5, 5}}, {{20, 0}, {25, 0}}});
    // The side passage joins the corridor at (5, 0), in mid-segment, so a joint need not be an
    // endpoint.
    EXPECT_THAT(*ways.Route({1, -1}, {5.2f, 4}), ElementsAre(Vec2(1, -1), Vec2(1, 0), Vec2(5, 0), Vec2(5.2f, 4)));
    EXPECT_THAT(*ways.Route({7, 0}, {9, 0}), ElementsAre(Vec2(7, 0), Vec2(9, 0)));
    EXPECT_FALSE(ways.Route({1, 0}, {22, 0}));
    EXPECT_FALSE(ways.Route({1, 0}, {10, 9}));
}

} // namespace
