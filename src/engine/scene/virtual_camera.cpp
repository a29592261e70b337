/*
 * Steers the real camera by the active virtual camera of highest priority. CurrentShot says what a
 * virtual camera wants to show, after its confiner and noise have adjusted it. CameraDirector
 * picks the camera in LateUpdate and goes to its shot at once or, if the settings list a blend
 * between the two, over time.
 */
#include "engine/scene/virtual_camera.h"

#include <glm/common.hpp>

#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_template.h"

REGISTER_COMPONENT(VirtualCamera);
REGISTER_COMPONENT(CameraConfiner);
REGISTER_COMPONENT(CameraNoise);
REGISTER_COMPONENT(CameraDirector);

namespace {
Ref<VirtualCamera> HighestPriority() {
    Ref<VirtualCamera> best;
    for (const Ref<VirtualCamera>& camera : Scene::FindAll<VirtualCamera>()) {
        // The strict comparison leaves a tie to the camera that FindAll lists first.
        if (camera->IsActiveAndEnabled() && (!best || camera->Priority > best->Priority)) best = camera;
    }
    return best;
}
} // namespace

Shot VirtualCamera::CurrentShot() const {
    Shot shot{(Follow ? *Follow : Object()).Position(), OrthographicSize};
    if (const auto confiner = Get<CameraConfiner>()) shot.Center = confiner->Confine(shot);
    // Added after confining, so the shake may carry the view past the bounds.
    if (const auto noise = Object().GetInChildren<CameraNoise>()) shot.Center += noise->Offset();
    return shot;
}

void VirtualCamera::Read(const Data& data) {
    data.Read("priority", Priority);
    data.Read("orthographicSize", OrthographicSize);
    data.Read("follow", Follow);
}

Vec2 CameraConfiner::Confine(const Shot& shot) const {
    if (!BoundingShape) return shot.Center;
    const Rect bounds = BoundingShape->Bounds();
    // How far the centre may stray each way: bounds 20 wide and a half view of 8 leave 10 - 8 = 2.
    // A view wider than the bounds leaves 0, which centres it.
    const Vec2 play = glm::max(bounds.Size() / 2.0f - Camera::HalfView(shot.OrthographicSize), 0.0f);
    return glm::clamp(shot.Center, bounds.Center() - play, bounds.Center() + play);
}

void CameraConfiner::Read(const Data& data) {
    data.Read("boundingShape", BoundingShape);
}

Vec2 CameraNoise::Offset() const {
    // Waves whose lengths share no measure, so that the path doesn't visibly repeat.
    const double t = Time::Now() * FrequencyGain;
    const Vec2 waves(std::sin(t * 37) + std::sin(t * 59 + 1), std::sin(t * 43 + 2) + std::sin(t * 67 + 3));
    // Each sum lies between -2 and 2, so half the gain keeps each axis within AmplitudeGain.
    return waves * (AmplitudeGain / 2);
}

void CameraNoise::Read(const Data& data) {
    data.Read("amplitudeGain", AmplitudeGain);
    data.Read("frequencyGain", FrequencyGain);
}

void CameraBlend::Read(const Data& data) {
    From = data["from"].As<std::string>();
    To = data["to"].As<std::string>();
    data.Read("time", Time);
    data.Read("ease", Curve);
}

void CameraDirector::LateUpdate() {
    const Ref<Camera> camera = Get<Camera>();
    const Ref<VirtualCamera> wanted = HighestPriority();
    if (!camera || !wanted) return;

    if (wanted != current) {
        previous = current;
        current = wanted;
        // The blend starts from where the camera is now, not from the former camera's shot, so a
        // change in the middle of a blend causes no jump.
        blendStart = {Object().Position(), camera->OrthographicSize};
        blendStartTime = Time::Now();
    }

    const float progress = BlendProgress();
    if (progress == 1) previous = nullptr;
    const Shot shot = current->CurrentShot();
    Object().SetPosition({glm::mix(blendStart.Center, shot.Center, progress), Object().Position().z});
    camera->OrthographicSize = glm::mix(blendStart.OrthographicSize, shot.OrthographicSize, progress);
}

float CameraDirector::BlendProgress() const {
    if (!previous || !blenderSettings) return 1;
    for (const CameraBlend& blend : blenderSettings->CustomBlends) {
        // A blend counts in one direction, and the first match is taken. Its time must be above 0
        // because it divides: 0.5 seconds into a blend of 2 give the curve 0.25.
        if (blend.From == previous->Object().Name && blend.To == current->Object().Name && blend.Time > 0) {
            return Evaluate(blend.Curve, float(Time::Now() - blendStartTime) / blend.Time);
        }
    }
    return 1;
}
