#pragma once

#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/scene/collider.h"
#include "engine/tween/ease.h"

/// What a camera shows.
struct Shot {
    Vec2 Center{0, 0};
    float OrthographicSize = 5;
};

/// A view that the real camera takes while no other has a higher priority.
class VirtualCamera : public Component {
public:
    int Priority = 0;
    float OrthographicSize = 5;
    /// Without it the view is centred on the camera's own object.
    Ref<SceneObject> Follow;

    /// With the confiner on its object and the noise on or below it.
    Shot CurrentShot() const;

    void Read(const Data& data) override;
};

/// Keeps its virtual camera's view inside the bounds of a collider.
class CameraConfiner : public Component {
public:
    Ref<Collider> BoundingShape;

    /// Along an axis where the view is the larger, it is centred.
    Vec2 Confine(const Shot& shot) const;

    void Read(const Data& data) override;
};

/// Makes its virtual camera tremble.
class CameraNoise : public Component {
public:
    /// The farthest that the view strays, in world units.
    float AmplitudeGain = 0;
    float FrequencyGain = 1;

    Vec2 Offset() const;

    void Read(const Data& data) override;
};

/// How the view goes from one virtual camera to another, by their objects' names.
struct CameraBlend {
    std::string From;
    std::string To;
    float Time = 0;
    Ease Curve = Ease::InOutSine;

    void Read(const Data& data);
};

struct BlenderSettings {
    /// Between cameras that have none, the view cuts.
    std::vector<CameraBlend> CustomBlends;

    void Read(const Data& data) { data.Read("customBlends", CustomBlends); }
};

/// Steers the Camera on its object after the virtual camera of the highest priority.
class CameraDirector : public Component {
public:
    void Read(const Data& data) override { data.Read("blenderSettings", blenderSettings); }

protected:
    // After everything that may move what the cameras follow.
    int ExecutionOrder() const override { return 100; }
    void LateUpdate() override;

private:
    float BlendProgress() const;

    Asset<BlenderSettings> blenderSettings;
    Ref<VirtualCamera> current;
    Ref<VirtualCamera> previous;
    /// The view at the moment of the change, so that a blend never jumps, even out of another.
    Shot blendStart;
    double blendStartTime = 0;
};
