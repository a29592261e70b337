/*
 * Turns level text into a shared LevelModel in two steps, first a LevelJsonData, then the model.
 * One try block surrounds both, so a failure in parsing or in building the grid ends in a null
 * result, which callers must test for.
 */
#include "game/puzzle/level_json_deserializer.h"

Asset<LevelModel> LevelJsonDeserializer::CreateLevelModelFromJson(std::string_view jsonText,
                                                                  const SuspectData& defaultSuspect) {
    try {
        return ConvertToLevelModel(LevelJsonData::Parse(jsonText, "level"), defaultSuspect);
    } catch (const std::exception& failure) {
        Log::Error("Failed to deserialize level JSON: {}", failure.what());
        Log::Error("JSON Content: {}", jsonText);
        return nullptr;
    }
}

Asset<LevelModel> LevelJsonDeserializer::ConvertToLevelModel(const LevelJsonData& data,
                                                             const SuspectData& defaultSuspect) {
    auto level = std::make_shared<LevelModel>();
    level->SetData(data, defaultSuspect);
    return level;
}
