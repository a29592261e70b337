#pragma once

#include "engine/core/event.h"
#include "game/puzzle/mission_data.h"

/// What passes between a level's scene and the systems that play the level.
struct LevelEvents {
    /// Raised by the level controller, for the scene's objects, after its own event of this name.
    static inline Event<> OnLevelLoaded;

    // What the detective has found, for the level controller, the hints and the missions to act on at once.
    /// Uncover the clue of that index, opening the table.
    static inline Event<int> OnClueFound;
    static inline Event<int> OnHintsFound;
    static inline Event<const Asset<MissionData>&> OnMissionFound;

    // For the tutorials. Positions are in the world.
    static inline Event<Vec3> OnShowHiddenObjectTutorial;
    static inline Event<> OnHideHiddenObjectTutorial;
    static inline Event<Vec3> OnShowStickerTutorial;
    static inline Event<> OnHideStickerTutorial;
};
