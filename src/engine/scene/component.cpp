/*
 * Turns changes of the enabled flag and of the object's activity into hooks, with Awake coming
 * once, even for a disabled component.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/scene/scene.h"

void Component::SetEnabled(bool value) {
    enabled = value;
    if (awake) Refresh();
}

void Component::StopAllRoutines() {
    Scheduler::StopAllOf(this);
}

void Component::Refresh() {
    if (!awake && object->IsActiveInHierarchy()) {
        awake = true;
        Scene::Enlist(*this);
        Guarded([this] { Awake(); });
    }
    const bool shouldBeLive = awake && enabled && object->IsActiveInHierarchy();
    if (live == shouldBeLive) return;
    // Set before the hook, so that a Refresh from within it does not repeat it.
    live = shouldBeLive;
    Guarded([this] { live ? OnEnable() : OnDisable(); });
}
