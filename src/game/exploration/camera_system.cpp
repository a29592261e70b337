/*
 * Switches a level between a far and a close virtual camera by changing the close one's priority,
 * and moves the focus points they use. Zooms take their duration from distance and size
 * difference; focus moves pan when zoomed in and snap otherwise. Both leave their duration in
 * lastBlendDuration, which the waiting routines and the size tween read, so the order of these
 * calls matters. The far size is fitted to the confiner's bounds whenever the screen size changes,
 * and the close size is derived from it.
 */
#include "game/exploration/camera_system.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/application.h"
#include "engine/input/devices.h"
#include "engine/scene/camera.h"
#include "engine/scene/object_tweens.h"
#include "engine/scene/scene_template.h"
#include "engine/scene/sprite_renderer.h"
#include "game/sound/audio_event_cache.h"

REGISTER_COMPONENT(CameraSystem);

namespace {
/// Keeps the far view strictly inside the bounds.
constexpr float FIT_MARGIN = 0.001f;
// Compared with a squared length, so it stands for a pointer movement of 0.01.
constexpr float LEAST_DRAG_SQUARED = 0.0001f;
/// What a framed thing keeps between itself and the edges of its part of the screen, in the screen's fractions.
constexpr float FRAMING_MARGIN = 0.06f;
/// Framing comes nearer in these steps, down to this share of the usual close view.
constexpr float FRAMING_STEP = 0.95f;
constexpr float NEAREST_FRAMING = 0.45f;
} // namespace

void CameraSystem::Read(const Data& data) {
    data.Read("farVirtualCamera", farVirtualCamera);
    data.Read("closeVirtualCamera", closeVirtualCamera);
    data.Read("closeCameraFocus", closeCameraFocus);
    data.Read("farCameraFocus", farCameraFocus);
    data.Read("blenderSettings", blenderSettings);
    data.Read("closeCameraSizeMultiplier", m_CloseCameraSizeMultiplier);
    data.Read("zoomInSpeed", m_ZoomInSpeed);
    data.Read("zoomOutSpeed", m_ZoomOutSpeed);
    data.Read("minBlendDuration", m_MinBlendDuration);
    data.Read("maxBlendDuration", m_MaxBlendDuration);
    data.Read("skipDetectivePan", m_skipDetectivePan);
    data.Read("focusPanSpeed", m_FocusPanSpeed);
    data.Read("minFocusPanDuration", m_MinFocusPanDuration);
    data.Read("maxFocusPanDuration", m_MaxFocusPanDuration);
    data.Read("cameraSettleBuffer", m_CameraSettleBuffer);
    // ApplyBlendDuration indexes the blends by transition type, 0 or 1, without a check of its
    // own.
    if (!blenderSettings || blenderSettings->CustomBlends.size() < 2) data.Fail("the rig needs two custom blends");
}

void CameraSystem::Start() {
    originalCloseCameraFocusPos = closeCameraFocus->Position();
    InitializeFarCameraSize();
}

void CameraSystem::Update() {
    if (Screen::Size() != sizedForScreen) InitializeFarCameraSize();
    DragFarView();
}

void CameraSystem::ZoomIn(float speed) {
    PlaySound(AudioEventCache::GameplayZoomIn());
    const float duration = CalculateBlendDuration(farCameraFocus->Position(), closeCameraFocus->Position(),
                                                  ResolveSpeed(speed, m_ZoomInSpeed), false);
    // The duration is written before the priority changes, so that the blend set off by the change
    // finds it.
    ApplyBlendDuration(CameraTransitionType::ZoomIn, duration);
    closeVirtualCamera->Priority = 1;
}

void CameraSystem::ZoomOut(float speed, bool silent, bool instant) {
    if (!silent) PlaySound(AudioEventCache::GameplayZoomOut());
    const float duration = CalculateBlendDuration(closeCameraFocus->Position(), farCameraFocus->Position(),
                                                  ResolveSpeed(speed, m_ZoomOutSpeed), instant);
    ApplyBlendDuration(CameraTransitionType::ZoomOut, duration);
    closeVirtualCamera->Priority = -1;
}

// A speed of zero or less means no movement time, which also avoids the division. With a speed of
// 5.5 and limits of 0.75 and 2, a distance of 1 is raised to 0.75 seconds and one of 22 is cut to
// 2.
float CameraSystem::CalculateMovementDuration(float distance, float speed, float minimum, float maximum) {
    return speed <= 0 ? 0 : glm::clamp(distance / speed, minimum, maximum);
}

float CameraSystem::CalculateBlendDuration(Vec2 from, Vec2 to, float speed, bool instant) const {
    if (instant) return 0;
    // The change of size counts as distance too: focus points 5 apart and sizes 10 and 7 make 8,
    // which takes 1.33 seconds at speed 6.
    const float zoom = std::abs(farVirtualCamera->OrthographicSize - closeVirtualCamera->OrthographicSize);
    return CalculateMovementDuration(Distance(from, to) + zoom, speed, m_MinBlendDuration, m_MaxBlendDuration);
}

float CameraSystem::CalculateFocusPanDuration(Vec2 from, Vec2 to) const {
    return CalculateMovementDuration(Distance(from, to), m_FocusPanSpeed, m_MinFocusPanDuration, m_MaxFocusPanDuration);
}

void CameraSystem::ApplyBlendDuration(CameraTransitionType type, float duration) {
    lastBlendDuration = duration;
    blenderSettings->CustomBlends[std::size_t(type)].Time = duration;
}

void CameraSystem::FocusOnObject(const SceneObject& target) {
    StartFocusMove(target.Position(), isZoomedIn());
}

Task<> CameraSystem::FocusOnObjectRoutine(Ref<SceneObject> target) {
    Wait panned = StartFocusMove(target->Position(), isZoomedIn()).Finished();
    co_await panned;
    co_await EndOfFrame();
    if (m_CameraSettleBuffer > 0) co_await Seconds(m_CameraSettleBuffer);
}

Task<> CameraSystem::FrameRoutine(Ref<SceneObject> target, Rect area) {
    const Shot shot = Framing(*target, area);
    // Read before ZoomIn, which would make it true.
    const bool isPan = isZoomedIn();
    StartFocusMove({shot.Center, closeCameraFocus->Position().z}, isPan);
    // Follows StartFocusMove because it uses the duration set there, and precedes ZoomIn because
    // the blend duration depends on the close size.
    SizeCloseView(shot.OrthographicSize, isPan);
    if (!isPan) ZoomIn();
    co_await Seconds(lastBlendDuration);
    co_await EndOfFrame();
    if (m_CameraSettleBuffer > 0) co_await Seconds(m_CameraSettleBuffer);
}

// Tries sizes from the usual close one downwards and takes the first that shows the whole thing
// inside the area. A smaller view can move nearer to the bounds, so an off-centre position that
// was clamped away may become reachable. At most 16 sizes are tried, since 0.95 to the 15th is
// about 0.46 and the next step falls below 0.45. If none fits, the last and nearest shot is
// returned.
Shot CameraSystem::Framing(const SceneObject& target, Rect area) const {
    const Ref<SpriteRenderer> picture = target.Get<SpriteRenderer>();
    const Vec2 place = target.Position();
    // Without a sprite renderer the target counts as a point.
    const Rect seen =
        picture ? target.LocalToWorld().BoundsOf(picture->LocalBounds()) : Rect::FromCorners(place, place);
    Shot shot{};
    for (float size = UsualCloseSize(); size >= UsualCloseSize() * NEAREST_FRAMING; size *= FRAMING_STEP) {
        const Vec2 view = 2.0f * Camera::HalfView(size);
        // Shifts the view so that the thing lands in the middle of the area. For a view 16 wide
        // and an area centred at 0.75, the camera goes 4 units to the left of the thing, unless
        // the bounds hold it back.
        shot = {Vec2(ClampToConfinerBounds({seen.Center() - (area.Center() - 0.5f) * view, 0}, size)), size};
        // Where the thing really lands after clamping, as a fraction of the screen: 2 units right
        // of the centre of a view 16 wide is 0.625.
        const Vec2 at = (seen.Center() - shot.Center) / view + 0.5f;
        // Half the thing's own share of the view plus the margin, so testing its centre against
        // the shrunken area tests all of it. A thing 2 wide in a view of 16 needs 0.0625 + 0.06 =
        // 0.1225 on each side.
        const Vec2 margin = seen.Size() / (2.0f * view) + FRAMING_MARGIN;
        const Rect room = Rect::FromCorners(area.Min() + margin, area.Max() - margin);
        if (room.Contains(at)) break;
    }
    return shot;
}

void CameraSystem::ResetCameraFocusPoint() {
    StartFocusMove(originalCloseCameraFocusPos, isZoomedIn());
    // Must come after the focus move, whose duration it shares. If the focus is already home, that
    // duration is 0 and the size snaps.
    SizeCloseView(UsualCloseSize(), isZoomedIn());
}

bool CameraSystem::IsFocusedOnObject(const SceneObject& target) const {
    return Distance(closeCameraFocus->Position(), target.Position()) < c_FocusSnapThreshold;
}

Tween CameraSystem::StartFocusMove(Vec3 target, bool animate) {
    // An earlier pan would go on pulling the focus towards its old target.
    m_FocusTween.Kill();
    if (!animate || Distance(closeCameraFocus->Position(), target) < c_FocusSnapThreshold) {
        closeCameraFocus->SetPosition(target);
        lastBlendDuration = 0;
        return {};
    }
    lastBlendDuration = CalculateFocusPanDuration(closeCameraFocus->Position(), target);
    return m_FocusTween = Keep(MoveTo(closeCameraFocus, target, lastBlendDuration, Ease::Linear));
}

void CameraSystem::SizeCloseView(float size, bool animate) {
    if (!animate || lastBlendDuration <= 0) {
        closeVirtualCamera->OrthographicSize = size;
        return;
    }
    const Ref<VirtualCamera> view = closeVirtualCamera;
    Keep(Tween::To<float>(
        this, [view] { return view->OrthographicSize; }, [view](float value) { view->OrthographicSize = value; }, size,
        lastBlendDuration, Ease::Linear));
}

void CameraSystem::ShakeCamera(float duration, float strength) {
    // Both cameras get the same gain, so a shake carries on through a zoom. A camera without noise
    // is passed over.
    const auto setGain = [this](float gain) {
        for (const Ref<VirtualCamera>& camera : {farVirtualCamera, closeVirtualCamera}) {
            if (const auto noise = camera->Object().GetInChildren<CameraNoise>()) noise->AmplitudeGain = gain;
        }
    };
    setGain(strength);
    Keep(Tween::To<float>(
        this, [strength] { return strength; }, setGain, 0, duration));
}

Tween CameraSystem::Keep(Tween tween) {
    // Finished tweens are dropped on each addition, which keeps the list from growing with every
    // pan.
    std::erase_if(activeTweens, [](const Tween& kept) { return !kept.IsActive(); });
    return activeTweens.emplace_back(tween);
}

void CameraSystem::StopAnimations() {
    for (const Tween& tween : std::exchange(activeTweens, {})) tween.Kill();
}

void CameraSystem::InitializeFarCameraSize() {
    sizedForScreen = Screen::Size();
    if (!BoundingShape() || sizedForScreen.x <= 0) return;

    // The size at which the view would just fill the bounds, per axis; the smaller one fits both.
    // If HalfView(1) is (1.6, 1), bounds of 32 by 12 give 10 and 6, so the far size becomes 5.999.
    const Vec2 fitting = BoundingShape()->Bounds().Size() / (2.0f * Camera::HalfView(1));
    farVirtualCamera->OrthographicSize = std::min(fitting.x, fitting.y) - FIT_MARGIN;
    closeVirtualCamera->OrthographicSize = UsualCloseSize();
    if (farCameraFocus) {
        farCameraFocus->SetPosition(
            ClampToConfinerBounds(farCameraFocus->Position(), farVirtualCamera->OrthographicSize));
    }
}

void CameraSystem::DragFarView() {
    if (isZoomedIn() || !farCameraFocus || !Devices::IsPointerPressed()) return;
    const Vec2 delta = Devices::PointerDelta();
    const Ref<Camera> camera = Camera::Main();
    if (glm::dot(delta, delta) < LEAST_DRAG_SQUARED || !camera) return;

    // Subtracting the world point of the screen's origin leaves a pure offset, free of the
    // camera's position.
    const Vec3 worldDelta = camera->ScreenToWorld(delta) - camera->ScreenToWorld({0, 0});
    // The focus moves against the pointer, so the scene seems to follow it.
    farCameraFocus->SetPosition(
        ClampToConfinerBounds(farCameraFocus->Position() - worldDelta, farVirtualCamera->OrthographicSize));
}

Vec3 CameraSystem::ClampToConfinerBounds(Vec3 position, float size) const {
    if (!BoundingShape()) return position;
    const Rect bounds = BoundingShape()->Bounds();
    const Vec2 halfView = Camera::HalfView(size);
    const Vec2 low = bounds.Min() + halfView;
    const Vec2 high = bounds.Max() - halfView;
    // When the view is larger than the bounds, low exceeds high, and clamping needs them in order.
    // Bounds from 0 to 10 with a half view of 6 give 6 and 4, so the position stays between 4 and
    // 6.
    return {glm::clamp(Vec2(position), glm::min(low, high), glm::max(low, high)), position.z};
}

Ref<Collider> CameraSystem::BoundingShape() const {
    const Ref<CameraConfiner> confiner = farVirtualCamera->Get<CameraConfiner>();
    return confiner ? confiner->BoundingShape : nullptr;
}
