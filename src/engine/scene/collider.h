#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class SpriteRenderer;

/// An area of the world that points can be tested against.
class Collider : public Component {
public:
    /// Of overlapping colliders the higher order is in front, and then the one whose object is lower in the world.
    int Order = 0;

    /// The front-most collider at the point, of those that are switched on and whose object is on `layer`.
    static Ref<Collider> At(Vec2 worldPoint, std::string_view layer);

    bool Contains(Vec2 worldPoint) const;
    /// In the world.
    Rect Bounds() const;

    void Read(const Data& data) override { data.Read("order", Order); }

protected:
    virtual bool ContainsLocal(Vec2 point) const = 0;
    virtual Rect LocalBounds() const = 0;
};

/// A rectangle of "size" around "offset". With "fit" it covers those renderers' pictures, and "size" is the least.
class BoxCollider : public Collider {
public:
    void Read(const Data& data) override;

protected:
    bool ContainsLocal(Vec2 point) const override { return LocalBounds().Contains(point); }
    Rect LocalBounds() const override;

private:
    Vec2 offset{0, 0};
    Vec2 size{1, 1};
    std::vector<Ref<SpriteRenderer>> fit;
};

class PolygonCollider : public Collider {
public:
    void Read(const Data& data) override;

protected:
    bool ContainsLocal(Vec2 point) const override;
    Rect LocalBounds() const override;

private:
    std::vector<Vec2> points;
};
