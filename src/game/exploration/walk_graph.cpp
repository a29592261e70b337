/*
 * Fills the pathing system beside it with paths between the standing spots, routed over the
 * authored walkways. Each ordered pair of spots is tried once, and a route that is found becomes a
 * new path.
 */
#include "game/exploration/walk_graph.h"

#include "engine/scene/component_registry.h"
#include "game/exploration/interactable.h"
#include "game/exploration/pathing.h"

REGISTER_COMPONENT(WalkGraph);

std::vector<Ref<SceneObject>> WalkGraph::StandingSpots() const {
    // The walker's present place counts as a spot, so its first walk has a path too.
    std::vector<Ref<SceneObject>> spots{Get<PathingSystem>()->Target()};
    for (const Ref<Interactable>& interactable : Object().GetAllInChildren<Interactable>()) {
        if (interactable->ShouldPathToInteractionPoint()) spots.push_back(interactable->GetTransform());
    }
    return spots;
}

void WalkGraph::DerivePaths() const {
    const Walkways network(walkways);
    const Ref<PathingSystem> pathing = Get<PathingSystem>();
    const std::vector<Ref<SceneObject>> spots = StandingSpots();
    for (const Ref<SceneObject>& from : spots) {
        // Both directions are needed because a path goes one way: 4 spots make up to 12 paths.
        for (const Ref<SceneObject>& to : spots) {
            // Paths added earlier in this loop are found as well, so spots that nearly coincide
            // don't get duplicates.
            if (from == to || pathing->FindPath(from->Position(), to->Position())) continue;
            const auto route = network.Route(from->Position(), to->Position());
            if (!route) continue;

            std::vector<Vec3> knots;
            for (const Vec2 point : *route) knots.emplace_back(point, 0);
            pathing->AddPath(pathing->CreatePath(std::move(knots)));
        }
    }
}
