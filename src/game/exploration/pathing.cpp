/*
 * Moves a target along a spline picked by where it begins and ends. PathTo looks for a known path,
 * builds a straight one if none fits, and hands the result to the target's SplineAnimator, whose
 * completion comes back through OnPathEnded and the walker's own events. Start has to run before
 * PathTo, because it fetches the animator.
 */
#include "game/exploration/pathing.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_template.h"

REGISTER_COMPONENT(PathingControls);
REGISTER_COMPONENT(PathingSystem);

namespace {
// Direction counts: a path from A to B doesn't serve a walk from B to A. Ends are compared in the
// world, so one 0.03 away fits and one 0.06 away doesn't. A missing or empty path fits nothing.
bool Leads(const SplineContainer* path, Vec3 from, Vec3 to) {
    if (!path || path->Splines.empty() || path->Splines.front().Knots().empty()) return false;
    const std::vector<Vec3>& knots = path->Splines.front().Knots();
    return Distance(path->ToWorld(knots.front()), from) < PathingSystem::TOLERANCE &&
           Distance(path->ToWorld(knots.back()), to) < PathingSystem::TOLERANCE;
}

std::string Describe(Vec3 point) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}
} // namespace

void PathingControls::Read(const Data& data) {
    data.Read("onPathStarted", onPathStarted);
    data.Read("onPathUpdated", onPathUpdated);
    data.Read("onPathEnded", onPathEnded);
}

void PathingSystem::Read(const Data& data) {
    data.Read("target", target);
    data.Read("possiblePaths", possiblePaths);
}

void PathingSystem::Start() {
    pathingControls = target->Get<PathingControls>();
    splineAnimate = target->Get<SplineAnimator>();
    splineAnimate->Completed.Add(this, &PathingSystem::OnWalkCompleted);
}

void PathingSystem::PathTo(Vec3 destination) {
    Ref<SplineContainer> path = FindPath(target->Position(), destination);
    if (!path) {
        Log::Error("Path from {0} to {1} not found", Describe(target->Position()), Describe(destination));
        // Serves this walk alone, as it isn't put into possiblePaths.
        path = CreatePath({target->Position(), destination});
    }
    splineAnimate->Container = path;
    splineAnimate->Restart();
    splineAnimate->Play();
    if (pathingControls) pathingControls->DispatchPathStarted(destination);
}

void PathingSystem::OnWalkCompleted() {
    OnPathEnded();
    if (pathingControls) pathingControls->DispatchPathEnded(target->Position());
}

Ref<SplineContainer> PathingSystem::FindPath(Vec3 from, Vec3 to) const {
    for (const Ref<SplineContainer>& path : possiblePaths) {
        if (Leads(path, from, to)) return path;
    }
    return nullptr;
}

Ref<SplineContainer> PathingSystem::CreatePath(std::vector<Vec3> knots) {
    // Inactive, so that a level's hundreds of paths cost its frames nothing.
    const Ref<SceneObject> object = Scene::Create("Path", &Object());
    object->SetActive(false);
    // Knots are kept in the new object's space, so that ToWorld gives the passed points back. With
    // the object unrotated and unscaled at (10, 0, 0), the knot (12, 3, 0) is stored as (2, 3, 0).
    const Affine toLocal = object->LocalToWorld().Inverse().value_or(Affine());
    for (Vec3& knot : knots) knot = {toLocal * Vec2(knot), knot.z - object->Position().z};

    const Ref<SplineContainer> path = object->Add<SplineContainer>();
    path->Splines.emplace_back(std::move(knots));
    return path;
}

void PathingSystem::RemovePathIfExists(Vec3 start, Vec3 end) {
    // Takes out every match, not just the first. The comparison comes before Destroy because it
    // reads the path's knots.
    std::erase_if(possiblePaths, [&](const Ref<SplineContainer>& path) {
        const bool matches = Leads(path, start, end);
        if (matches) path->Object().Destroy();
        return matches;
    });
}
