#pragma once

#include <string_view>

#include "game/puzzle/level_model.h"

/// Builds levels from level files.
class LevelJsonDeserializer {
public:
    /// Every column gets `defaultSuspect`. A bad text is logged and yields none.
    static Asset<LevelModel> CreateLevelModelFromJson(std::string_view jsonText,
                                                      const SuspectData& defaultSuspect = {});

private:
    static Asset<LevelModel> ConvertToLevelModel(const LevelJsonData& data, const SuspectData& defaultSuspect);
};
