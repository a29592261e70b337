/*
 * Converts between world units and screen pixels with a single scale, which follows from the
 * screen's height, so that the camera's object falls on the middle of the screen.
 */
#include "engine/scene/camera.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"

REGISTER_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : Scene::FindAll<Camera>()) {
        if (camera->IsActiveAndEnabled()) return camera;
    }
    return nullptr;
}

Vec3 Camera::ScreenToWorld(Vec2 screenPosition) const {
    return {Vec2(Object().Position()) + (screenPosition - Screen::Size() / 2.0f) / PixelsPerUnit(), 0};
}

Vec2 Camera::WorldToScreen(Vec3 worldPosition) const {
    return WorldToScreenTransform() * Vec2(worldPosition);
}

Affine Camera::WorldToScreenTransform() const {
    // Applied from right to left. On a screen of 800 by 600 with size 5, a point one unit right of
    // the camera is scaled to 60 pixels and lands at 460, 300.
    return Affine::Translation(Screen::Size() / 2.0f) * Affine::Scaling(Vec2(PixelsPerUnit())) *
           Affine::Translation(-Object().Position());
}

Vec2 Camera::HalfView(float orthographicSize) {
    return {orthographicSize * float(Screen::Width()) / float(std::max(Screen::Height(), 1)), orthographicSize};
}

float Camera::PixelsPerUnit() const {
    // A height of 1080 and a size of 5 give 108. The minimum of 1 keeps the scale above 0 on a
    // screen without height, as ScreenToWorld divides by it.
    return float(std::max(Screen::Height(), 1)) / (2 * OrthographicSize);
}

void Camera::Read(const Data& data) {
    data.Read("orthographicSize", OrthographicSize);
    data.Read("background", Background);
    if (OrthographicSize <= 0) data.Fail("the orthographic size must be above 0");
}
