#pragma once

#include "engine/ui/element.h"

/// Moves the missions panel of the document it is attached to away from the side where the player points.
class MissionsSideRule : public Manipulator {
protected:
    void Attach(Element& target) override;

private:
    void OnClick();
    void RepositionMissionsElement(Vec2 screenPosition);

    Ref<Element> root;
};
