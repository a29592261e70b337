#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

// Tweens of a scene object's transform. The object is their target; an empty one gives an inactive tween.

/// To a position in the world.
Tween MoveTo(Ref<SceneObject> object, Vec3 position, float duration, Ease ease = DEFAULT_EASE);
Tween ScaleTo(Ref<SceneObject> object, Vec3 scale, float duration, Ease ease = DEFAULT_EASE);
Tween ScaleTo(Ref<SceneObject> object, float scale, float duration, Ease ease = DEFAULT_EASE);
/// Local degrees, each axis straight from its present number to the new one.
Tween RotateTo(Ref<SceneObject> object, Vec3 degrees, float duration, Ease ease = DEFAULT_EASE);

/// About the value that the object has when the shake begins, where it also ends.
Tween ShakeRotation(Ref<SceneObject> object, float duration, Vec3 degrees, int vibrato = 10, float randomness = 90);
