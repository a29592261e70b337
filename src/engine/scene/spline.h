#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// A curve from its first knot to its last: straight between knots, and rounded at each one that it passes.
class Spline {
public:
    Spline() = default;
    explicit Spline(std::vector<Vec3> knots);

    const std::vector<Vec3>& Knots() const { return knots; }
    float Length() const { return distances.empty() ? 0 : distances.back(); }
    /// The point that far along the curve, or its nearer end.
    Vec3 PointAt(float distance) const;

private:
    void Extend(Vec3 point);

    std::vector<Vec3> knots;
    std::vector<Vec3> points;
    /// From the start to each of the points.
    std::vector<float> distances;
};

/// A list of knots.
void FromData(const Data& data, Spline& spline);

/// Holds curves, in its object's own space.
class SplineContainer : public Component {
public:
    std::vector<Spline> Splines;

    Vec3 ToWorld(Vec3 point) const;

    void Read(const Data& data) override { data.Read("splines", Splines); }
};

/// Moves its object at an even speed along the first curve of a container.
class SplineAnimator : public Component {
public:
    Ref<SplineContainer> Container;
    /// World units a second.
    float Speed = 1;
    Event<> Completed;

    /// Goes to the start of the curve and waits there.
    void Restart();
    void Play() { playing = true; }
    bool IsPlaying() const { return playing; }

    void Read(const Data& data) override;

protected:
    void Update() override;

private:
    /// Answers whether the curve goes on from there.
    bool MoveAlong(float distance);

    float travelled = 0;
    bool playing = false;
};
