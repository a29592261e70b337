#include "engine/scene/object_tweens.h"

namespace {
using Field = Vec3 SceneObject::*;

Tween FieldTo(Ref<SceneObject> object, Field field, Vec3 end, float duration, Ease ease) {
    if (!object) return {};
    return Tween::To<Vec3>(
        object, [=] { return (*object).*field; }, [=](Vec3 value) { (*object).*field = value; }, end, duration, ease);
}

Tween ShakeField(Ref<SceneObject> object, Field field, float duration, Vec3 strength, int vibrato, float randomness) {
    if (!object) return {};
    const auto rest = std::make_shared<Vec3>();
    return Tween::Shake(
        object, [=] { *rest = (*object).*field; }, [=](Vec3 offset) { (*object).*field = *rest + offset; }, duration,
        strength, vibrato, randomness);
}
} // namespace

Tween MoveTo(Ref<SceneObject> object, Vec3 position, float duration, Ease ease) {
    if (!object) return {};
    return Tween::To<Vec3>(
        object, [=] { return object->Position(); }, [=](Vec3 value) { object->SetPosition(value); }, position, duration,
        ease);
}

Tween LocalMoveTo(Ref<SceneObject> object, Vec3 position, float duration, Ease ease) {
    return FieldTo(object, &SceneObject::LocalPosition, position, duration, ease);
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
    return ShakeField(object, &SceneObject::LocalRotation, duration, degrees, vibrato, randomness);
}

Tween ShakePosition(Ref<SceneObject> object, float duration, Vec3 strength, int vibrato, float randomness) {
    return ShakeField(object, &SceneObject::LocalPosition, duration, strength, vibrato, randomness);
}
