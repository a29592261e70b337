#pragma once

#include <optional>

#include "engine/scene/component.h"

/// An object's rectangle on a canvas, with y up. It takes the place of the object's position; the
/// object's scale and turn apply about the pivot.
///
/// Besides its five fields, data may use shorthands. "stretch": true covers the parent. "box": [x, y, w, h]
/// and "at": [x, y] (the pivot) are measured as in a drawing: downwards from the parent's top left corner
/// or, with "frame": [w, h], from that of a frame in the middle of the parent.
class LayoutRect : public Component {
public:
    /// In fractions of the parent's rectangle.
    Vec2 AnchorMin{0.5f, 0.5f};
    Vec2 AnchorMax{0.5f, 0.5f};
    Vec2 Pivot{0.5f, 0.5f};
    /// Of the pivot, from its place between the anchors.
    Vec2 AnchoredPosition{0, 0};
    /// The size beyond that between the anchors.
    Vec2 SizeDelta{100, 100};

    /// Lays the edges on these anchors, with no offsets.
    void Stretch(Vec2 anchorMin = {0, 0}, Vec2 anchorMax = {1, 1});

    /// Around the pivot.
    Rect LocalRect() const;
    float Width() const { return LocalRect().Width; }
    Affine LocalToParent() const;
    /// The parent's LayoutRect, if it has one.
    Ref<LayoutRect> Parent() const;

    /// Of the pivot, in screen pixels.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 position);

    // The same for any object on a canvas: one without a LayoutRect is a point at its position.
    static Rect RectOf(const SceneObject& object);
    static Affine TransformOf(const SceneObject& object);

    void Read(const Data& data) override;

private:
    Rect ParentRect() const;
    void PlacePivot(Vec2 fromTopLeft);

    std::optional<Vec2> frame;
};
