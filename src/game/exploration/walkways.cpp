/*
 * Builds a network of nodes and stretches from lines of points and finds the shortest way through
 * it. The constructor merges nearby points and splits stretches where a node touches them. Route
 * then works on a copy, in which both ends step onto their nearest stretch before ShortestWay
 * searches it. Nodes are only ever appended, so an index stays valid through later splits.
 */
#include "game/exploration/walkways.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace {
/// Points this close to each other, or to a line, are meant to meet.
constexpr float JOIN_DISTANCE = 0.15f;
/// From a spot this close to its line, stepping onto the line first would only look like a stumble.
constexpr float CORNER_CUT = 0.7f;
// Infinity plus a length is still infinity, so a node that isn't reached yet never improves its
// neighbour.
constexpr float UNREACHED = std::numeric_limits<float>::infinity();
} // namespace

Walkways::Walkways(const std::vector<Line>& lines) {
    for (const Line& line : lines) {
        for (std::size_t i = 1; i < line.size(); ++i) {
            const Stretch stretch{NodeAt(line[i - 1]), NodeAt(line[i])};
            // Points merged into one node make no stretch; NearestOn would divide by its zero
            // length.
            if (stretch.a != stretch.b) stretches.push_back(stretch);
        }
    }
    // Joins lines that meet in mid-stretch. With a stretch from (0, 0) to (10, 0) and another line
    // ending at (4, 0.1), the first is split there in two. Lines that merely cross, with no point
    // near the crossing, stay unconnected.
    for (std::size_t node = 0; node < nodes.size(); ++node) {
        for (std::size_t i = 0, count = stretches.size(); i < count; ++i) {
            if (Distance(NearestOn(stretches[i], nodes[node]), nodes[node]) < JOIN_DISTANCE) Split(i, node);
        }
    }
}

std::optional<Walkways::Line> Walkways::Route(Vec2 from, Vec2 to) const {
    Walkways joined = *this;
    const auto first = joined.StepOn(from);
    const auto last = joined.StepOn(to);
    std::optional<Line> way = first && last ? joined.ShortestWay(*first, *last) : std::nullopt;
    if (!way) return std::nullopt;

    // Drops points close to either end, possibly all of them, which leaves a straight line. The
    // exact ends are put back afterwards, so the route begins and ends on the spots themselves.
    std::erase_if(*way, [&](Vec2 point) { return std::min(Distance(point, from), Distance(point, to)) < CORNER_CUT; });
    way->insert(way->begin(), from);
    way->push_back(to);
    return way;
}

std::size_t Walkways::NodeAt(Vec2 point) {
    // The first node near enough is taken and keeps its place; the new point isn't averaged in.
    const auto known = std::ranges::find_if(nodes, [&](Vec2 node) { return Distance(node, point) < JOIN_DISTANCE; });
    const auto index = std::size_t(known - nodes.begin());
    if (index == nodes.size()) nodes.push_back(point);
    return index;
}

std::optional<std::size_t> Walkways::StepOn(Vec2 point) {
    const auto distanceTo = [&](const Stretch& stretch) { return Distance(NearestOn(stretch, point), point); };
    const auto nearest = std::ranges::min_element(stretches, {}, distanceTo);
    // The check for an empty network has to come first, as there is no stretch to measure then.
    if (nearest == stretches.end() || distanceTo(*nearest) > REACH) return std::nullopt;

    const std::size_t node = NodeAt(NearestOn(*nearest, point));
    // The index is taken before Split appends to the stretches, which may invalidate the iterator.
    Split(std::size_t(nearest - stretches.begin()), node);
    return node;
}

void Walkways::Split(std::size_t stretch, std::size_t node) {
    // Copied, because the next lines overwrite the stretch they came from. A node that is already
    // an end is left alone, or a stretch of no length would result.
    const auto [a, b] = stretches[stretch];
    if (node == a || node == b) return;
    stretches[stretch] = {a, node};
    stretches.push_back({node, b});
}

Vec2 Walkways::NearestOn(const Stretch& stretch, Vec2 point) const {
    const Vec2 start = nodes[stretch.a];
    const Vec2 along = nodes[stretch.b] - start;
    // Projects the point onto the stretch and clamps to its ends. From (0, 0) to (4, 0), the point
    // (1, 2) gives 4 / 16 = 0.25 and so (1, 0), while (6, 1) gives 1.5, clamped to the end (4, 0).
    return start + along * std::clamp(glm::dot(point - start, along) / glm::dot(along, along), 0.0f, 1.0f);
}

std::optional<Walkways::Line> Walkways::ShortestWay(std::size_t from, std::size_t to) const {
    // A room has a dozen stretches: relaxing them all until nothing improves is as quick as anything.
    std::vector<float> remaining(nodes.size(), UNREACHED);
    std::vector<std::size_t> next(nodes.size());
    // Distances are counted back from the goal, so that next points forward along the way. With A
    // to B 3 long, B to C 4 long and C the goal, B gets 4 and A gets 7, and following next gives
    // A, B, C.
    remaining[to] = 0;
    for (bool improved = true; improved;) {
        improved = false;
        for (const auto& [a, b] : stretches) {
            for (const auto& [here, there] : {std::pair(a, b), std::pair(b, a)}) {
                const float distance = Distance(nodes[here], nodes[there]) + remaining[there];
                // Only a strictly shorter way counts as an improvement, so equal ways can't keep
                // the loop going.
                if (distance >= remaining[here]) continue;
                remaining[here] = distance;
                next[here] = there;
                improved = true;
            }
        }
    }
    if (remaining[from] == UNREACHED) return std::nullopt;

    Line way{nodes[from]};
    // When both ends are the same node, the way is that single point.
    for (std::size_t node = from; node != to;) way.push_back(nodes[node = next[node]]);
    return way;
}
