#pragma once

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

class InteractionController;

/// Tells the first-steps tutorial where to point, once the level has loaded.
class TutorialInteractionReporter : public Component {
public:
    /// With a position in the world.
    static inline Event<Vec3> OnReport;

    void Read(const Data& data) override;

protected:
    void Awake() override;

private:
    Task<> Report();

    Ref<InteractionController> interactionController;
};
