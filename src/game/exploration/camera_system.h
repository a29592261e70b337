#pragma once

#include <vector>

#include "engine/scene/virtual_camera.h"
#include "engine/tween/tween.h"

/// Also the index of the transition's custom blend.
enum class CameraTransitionType { ZoomIn = 0, ZoomOut = 1 };

/// A level's two cameras: the far one, which the player can drag, and the close one that the game zooms to.
class CameraSystem : public Singleton<CameraSystem> {
public:
    /// Any negative speed stands for the authored one.
    static constexpr float DEFAULT_SPEED = -1;
    /// What callers wait beyond LastBlendDuration, for the view to be at rest.
    static constexpr float SETTLE_MARGIN = 0.2f;

    void ZoomIn(float speed = DEFAULT_SPEED);
    void ZoomOut(float speed = DEFAULT_SPEED, bool silent = false, bool instant = false);
    bool isZoomedIn() const { return closeVirtualCamera->Priority == 1; }

    /// These move the close camera's focus: a pan when zoomed in, else a snap.
    void FocusOnObject(const SceneObject& target);
    /// Ends once the camera has settled.
    Task<> FocusOnObjectRoutine(Ref<SceneObject> target);
    /// Brings what is drawn of a thing into a part of the screen, given in its fractions from the bottom left: the
    /// close view puts it in the middle of that part, and comes nearer where the room's edge would keep it out.
    /// A pan when zoomed in, else a zoom in. Ends once the camera has settled.
    Task<> FrameRoutine(Ref<SceneObject> target, Rect area);
    /// Also brings the close view back to its usual size.
    void ResetCameraFocusPoint();
    bool IsFocusedOnObject(const SceneObject& target) const;

    void ShakeCamera(float duration, float strength);
    /// Pans and shakes stop where they are.
    void StopAnimations();

    /// The seconds that the last zoom or pan takes; 0 after a snap.
    float LastBlendDuration() const { return lastBlendDuration; }
    bool SkipDetectivePan() const { return m_skipDetectivePan; }

    void Read(const Data& data) override;

protected:
    void Start() override;
    void Update() override;

private:
    static constexpr float c_FocusSnapThreshold = 0.05f;

    static float CalculateMovementDuration(float distance, float speed, float minimum, float maximum);
    static float ResolveSpeed(float speed, float standard) { return speed < 0 ? standard : speed; }
    float CalculateBlendDuration(Vec2 from, Vec2 to, float speed, bool instant) const;
    float CalculateFocusPanDuration(Vec2 from, Vec2 to) const;
    void ApplyBlendDuration(CameraTransitionType type, float duration);
    Tween StartFocusMove(Vec3 target, bool animate);
    /// Over the pan that has just started, or at once.
    void SizeCloseView(float size, bool animate);
    Tween Keep(Tween tween);

    Shot Framing(const SceneObject& target, Rect area) const;
    float UsualCloseSize() const { return farVirtualCamera->OrthographicSize * m_CloseCameraSizeMultiplier; }

    void InitializeFarCameraSize();
    void DragFarView();
    /// Where a view of that orthographic size may go: inside the bounds.
    Vec3 ClampToConfinerBounds(Vec3 position, float size) const;
    Ref<Collider> BoundingShape() const;

    Ref<VirtualCamera> farVirtualCamera;
    Ref<VirtualCamera> closeVirtualCamera;
    Ref<SceneObject> closeCameraFocus;
    Ref<SceneObject> farCameraFocus;
    Asset<BlenderSettings> blenderSettings;
    float m_CloseCameraSizeMultiplier = 0.7f;
    float m_ZoomInSpeed = 6;
    float m_ZoomOutSpeed = 7;
    float m_MinBlendDuration = 0.75f;
    float m_MaxBlendDuration = 2;
    bool m_skipDetectivePan = false;
    float m_FocusPanSpeed = 5.5f;
    float m_MinFocusPanDuration = 0.75f;
    float m_MaxFocusPanDuration = 2;
    float m_CameraSettleBuffer = 0.1f;

    Vec3 originalCloseCameraFocusPos{0, 0, 0};
    Vec2 sizedForScreen{0, 0};
    Tween m_FocusTween;
    std::vector<Tween> activeTweens;
    float lastBlendDuration = 0;
};
