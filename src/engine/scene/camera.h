#pragma once

#include "engine/scene/component.h"

/// The orthographic view of the world, centred on its object.
class Camera : public Component {
public:
    /// Half the height of the view, in world units.
    float OrthographicSize = 5;
    Color Background = BLACK;

    /// The first one that is switched on; none when there is none.
    static Ref<Camera> Main();

    /// Screen positions are pixels from the bottom left. The world point has z 0.
    Vec3 ScreenToWorld(Vec2 screenPosition) const;
    Vec2 WorldToScreen(Vec3 worldPosition) const;
    Affine WorldToScreenTransform() const;

    /// Half the width and height that a view of that size shows on the present screen.
    static Vec2 HalfView(float orthographicSize);

    void Read(const Data& data) override;

private:
    float PixelsPerUnit() const;
};
