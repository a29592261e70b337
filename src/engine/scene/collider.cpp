/*
 * Answers which collider lies under a world point, and how far colliders reach. The base class
 * carries the point into the object's local space, where the box and the polygon do their own
 * tests, so that scale and turn need no care there. LocalBounds goes the other way, through
 * Bounds, to the world.
 */
#include "engine/scene/collider.h"

#include <glm/common.hpp>

#include <utility>

#include "engine/scene/scene.h"
#include "engine/scene/scene_template.h"
#include "engine/scene/sprite_renderer.h"

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(PolygonCollider);

namespace {
Rect BoundsAround(const std::vector<Vec2>& points) {
    if (points.empty()) return {};
    Vec2 min = points.front();
    Vec2 max = min;
    for (const Vec2 point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}
} // namespace

Ref<Collider> Collider::At(Vec2 worldPoint, std::string_view layer) {
    const auto nearness = [](const Collider& collider) {
        // Pairs compare by Order first. The negated y puts the lower object in front: at equal
        // Order, y = -2 gives 2 and beats y = 3, which gives -3.
        return std::pair(collider.Order, -collider.Object().Position().y);
    };
    Ref<Collider> front;
    for (const Ref<Collider>& collider : Scene::FindAll<Collider>()) {
        const bool isHit =
            collider->IsActiveAndEnabled() && collider->Object().Layer == layer && collider->Contains(worldPoint);
        // With >=, the later one found wins a full tie.
        if (isHit && (!front || nearness(*collider) >= nearness(*front))) front = collider;
    }
    return front;
}

bool Collider::Contains(Vec2 worldPoint) const {
    const auto worldToLocal = Object().LocalToWorld().Inverse();
    // An object whose transform has no inverse, such as one scaled to zero, contains no point.
    return worldToLocal && ContainsLocal(*worldToLocal * worldPoint);
}

Rect Collider::Bounds() const {
    return Object().LocalToWorld().BoundsOf(LocalBounds());
}

void BoxCollider::Read(const Data& data) {
    Collider::Read(data);
    data.Read("offset", offset);
    data.Read("size", size);
    data.Read("fit", fit);
}

Rect BoxCollider::LocalBounds() const {
    std::vector<Vec2> corners;
    const auto worldToLocal = Object().LocalToWorld().Inverse();
    for (const Ref<SpriteRenderer>& renderer : fit) {
        if (!renderer || !worldToLocal) continue;
        // Goes from the renderer's space through the world into this object's. A turned picture is
        // covered by its upright bounds here, so two corners are enough.
        const Rect bounds = (*worldToLocal * renderer->Object().LocalToWorld()).BoundsOf(renderer->LocalBounds());
        corners.insert(corners.end(), {bounds.Min(), bounds.Max()});
    }
    const Rect picture = BoundsAround(corners);
    const Vec2 center = picture.Center() + offset;
    // Taken per axis: a picture of 3 by 0.5 with a size of 1 by 1 gives 3 by 1. Without pictures,
    // the size alone counts.
    const Vec2 half = glm::max(picture.Size(), size) / 2.0f;
    return Rect::FromCorners(center - half, center + half);
}

void PolygonCollider::Read(const Data& data) {
    Collider::Read(data);
    data.Read("points", points);
    // Only authored points are checked; a polygon left without them contains nothing.
    if (data["points"].Exists() && points.size() < 3) data["points"].Fail("a polygon needs three points or more");
}

bool PolygonCollider::ContainsLocal(Vec2 point) const {
    // Inside, a ray to the right crosses the outline an odd number of times.
    bool inside = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % points.size()];
        // Counting just one end of an edge as above keeps a corner at the ray's height from being
        // counted twice. It also skips level edges, for which the division would be by zero.
        if ((a.y > point.y) != (b.y > point.y)) inside ^= point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y));
    }
    return inside;
}

Rect PolygonCollider::LocalBounds() const {
    return BoundsAround(points);
}
