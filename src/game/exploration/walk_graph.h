#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/exploration/walkways.h"

/// Gives the PathingSystem on its object a path between every two standing spots, from a few authored walkways
/// (lines of points in the world).
class WalkGraph : public Component {
public:
    /// The walker, and the interaction point of everything below this object that is walked to.
    std::vector<Ref<SceneObject>> StandingSpots() const;
    /// Leaves out the pairs that have an authored path, and those that the walkways don't connect.
    void DerivePaths() const;

    void Read(const Data& data) override { data.Read("walkways", walkways); }

protected:
    void Awake() override { DerivePaths(); }

private:
    std::vector<Walkways::Line> walkways;
};
