#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"

/// Lines that can be walked along. They join wherever a point of one lies on another.
class Walkways {
public:
    using Line = std::vector<Vec2>;

    /// How far from the nearest line a walk may start or end.
    static constexpr float REACH = 1.6f;

    explicit Walkways(const std::vector<Line>& lines);

    /// The shortest way: onto the nearest line, along the lines, and off again. None when there is no way.
    std::optional<Line> Route(Vec2 from, Vec2 to) const;

private:
    struct Stretch {
        std::size_t a;
        std::size_t b;
    };

    std::size_t NodeAt(Vec2 point);
    /// Makes a node on the stretch nearest to the point, if one is within reach.
    std::optional<std::size_t> StepOn(Vec2 point);
    void Split(std::size_t stretch, std::size_t node);
    Vec2 NearestOn(const Stretch& stretch, Vec2 point) const;
    std::optional<Line> ShortestWay(std::size_t from, std::size_t to) const;

    std::vector<Vec2> nodes;
    std::vector<Stretch> stretches;
};
