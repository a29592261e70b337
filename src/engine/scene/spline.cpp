/*
 * Turns knots into a chain of short straight pieces with rounded corners, and moves objects along
 * it. Extend stores each point with its distance from the start, and PointAt looks a distance up
 * in that table, which keeps SplineAnimator's speed even through the turns. The animator adds to
 * its distance in each Update while playing and places its object through the container's
 * transform.
 */
#include "engine/scene/spline.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/scene/scene_template.h"

REGISTER_COMPONENT(SplineContainer);
REGISTER_COMPONENT(SplineAnimator);

namespace {
/// How far before a knot the curve begins to turn, in world units.
constexpr float TURN_REACH = 0.6f;
constexpr int STEPS_PER_TURN = 8;

Vec3 TurnEdge(Vec3 knot, Vec3 neighbour) {
    const float leg = Distance(knot, neighbour);
    // A leg of 3 units gives 0.6 / 3 = 0.2 of the way. One of 1 unit is cut at its middle, so that
    // the turns at its two ends meet and don't overlap.
    return Lerp(knot, neighbour, leg > 2 * TURN_REACH ? TURN_REACH / leg : 0.5f);
}
} // namespace

Spline::Spline(std::vector<Vec3> allKnots) : knots(std::move(allKnots)) {
    if (knots.empty()) return;
    Extend(knots.front());
    for (std::size_t i = 1; i + 1 < knots.size(); ++i) {
        const Vec3 entry = TurnEdge(knots[i], knots[i - 1]);
        const Vec3 exit = TurnEdge(knots[i], knots[i + 1]);
        for (int step = 0; step <= STEPS_PER_TURN; ++step) {
            const float t = float(step) / STEPS_PER_TURN;
            Extend(Lerp(Lerp(entry, knots[i], t), Lerp(knots[i], exit, t), t));
        }
    }
    Extend(knots.back());
}

void Spline::Extend(Vec3 point) {
    distances.push_back(points.empty() ? 0 : Length() + Distance(points.back(), point));
    points.push_back(point);
}

Vec3 Spline::PointAt(float distance) const {
    if (points.empty()) return Vec3(0);
    if (distance <= 0) return points.front();
    if (distance >= Length()) return points.back();

    // The guards above keep next between two points, and the divisor is above zero even where
    // points coincide. With distances 0, 2, 5, a distance of 3 gives next = 2 and t = 1/3.
    const auto next = std::size_t(std::ranges::upper_bound(distances, distance) - distances.begin());
    const float t = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
    return Lerp(points[next - 1], points[next], t);
}

void FromData(const Data& data, Spline& spline) {
    spline = Spline(data.As<std::vector<Vec3>>());
    if (spline.Knots().size() < 2) data.Fail("a spline needs two knots or more");
}

Vec3 SplineContainer::ToWorld(Vec3 point) const {
    return {Object().LocalToWorld() * Vec2(point), Object().Position().z + point.z};
}

void SplineAnimator::Restart() {
    playing = false;
    MoveAlong(0);
}

void SplineAnimator::Read(const Data& data) {
    data.Read("container", Container);
    data.Read("speed", Speed);
}

void SplineAnimator::Update() {
    if (!playing || MoveAlong(travelled + Speed * Time::Delta())) return;
    // Cleared before the event, so that a listener can call Play again. Without a container or
    // curve MoveAlong answers false, and the event comes at the first Update.
    playing = false;
    Completed();
}

bool SplineAnimator::MoveAlong(float distance) {
    travelled = distance;
    if (!Container || Container->Splines.empty()) return false;
    const Spline& spline = Container->Splines.front();
    Object().SetPosition(Container->ToWorld(spline.PointAt(distance)));
    return distance < spline.Length();
}
