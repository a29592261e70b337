/*
 * Builds tweens that read and write a scene object's transform through a pair of callbacks. Scale
 * and rotation share FieldTo, which takes a pointer to the member, while MoveTo goes through the
 * world position. An empty object is turned away before a callback could dereference it.
 */
#include "engine/scene/object_tweens.h"

namespace {
using Field = Vec3 SceneObject::*;

Tween FieldTo(Ref<SceneObject> object, Field field, Vec3 end, float duration, Ease ease) {
    if (!object) return {};
    // The callbacks outlive this call, so they capture by value.
    return Tween::To<Vec3>(
        object, [=] { return (*object).*field; }, [=](Vec3 value) { (*object).*field = value; }, end, duration, ease);
}
} // namespace

Tween MoveTo(Ref<SceneObject> object, Vec3 position, float duration, Ease ease) {
    if (!object) return {};
    return Tween::To<Vec3>(
        object, [=] { return object->Position(); }, [=](Vec3 value) { object->SetPosition(value); }, position, duration,
        ease);
}

Tween ScaleTo(Ref<SceneObject> object, Vec3 scale, float duration, Ease ease) {
    return FieldTo(object, &SceneObject::LocalScale, scale, duration, ease);
}

Tween ScaleTo(Ref<SceneObject> object, float scale, float duration, Ease ease) {
    return ScaleTo(object, Vec3(scale), duration, ease);
}

Tween RotateTo(Ref<SceneObject> object, Vec3 degrees, float duration, Ease ease) {
    return FieldTo(object, &SceneObject::LocalRotation, degrees, duration, ease);
}

Tween ShakeRotation(Ref<SceneObject> object, float duration, Vec3 degrees, int vibrato, float randomness) {
    if (!object) return {};
    // Shared, because the first callback stores the resting rotation that the second adds its
    // offset to. Offsets thus never pile up on one another.
    const auto rest = std::make_shared<Vec3>();
    return Tween::Shake(
        object, [=] { *rest = object->LocalRotation; }, [=](Vec3 offset) { object->LocalRotation = *rest + offset; },
        duration, degrees, vibrato, randomness);
}
