#pragma once

#include <vector>

#include "engine/scene/spline.h"

/// On the walker: passes a walk's start and end on to the listeners that the scene names.
class PathingControls : public Component {
public:
    void DispatchPathStarted(Vec3 destination) const { onPathStarted(destination); }
    void DispatchPathUpdated(Vec3 position) const { onPathUpdated(position); }
    void DispatchPathEnded(Vec3 position) const { onPathEnded(position); }

    void Read(const Data& data) override;

private:
    Event<Vec3> onPathStarted;
    Event<Vec3> onPathUpdated;
    Event<Vec3> onPathEnded;
};

/// Walks its target along the level's paths. A path is a container's first spline, and goes one way only.
class PathingSystem : public Component {
public:
    /// Places this close together are the same.
    static constexpr float TOLERANCE = 0.05f;

    Event<> OnPathEnded;

    Ref<SceneObject> Target() const { return target; }

    /// Without a path from where the walker stands, that is logged and it walks straight there.
    void PathTo(Vec3 destination);
    /// The first that fits; may be none.
    Ref<SplineContainer> FindPath(Vec3 from, Vec3 to) const;

    void AddPath(Ref<SplineContainer> container) { possiblePaths.push_back(container); }
    /// A new container, for knots in the world, that lives as long as this system.
    Ref<SplineContainer> CreatePath(std::vector<Vec3> knots);
    void ClearPaths() { possiblePaths.clear(); }
    /// Destroys their objects too.
    void RemovePathIfExists(Vec3 start, Vec3 end);

    void Read(const Data& data) override;

protected:
    void Start() override;

private:
    void OnWalkCompleted();

    Ref<SceneObject> target;
    std::vector<Ref<SplineContainer>> possiblePaths;
    Ref<PathingControls> pathingControls;
    Ref<SplineAnimator> splineAnimate;
};
