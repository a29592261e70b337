/*
 * Turns the saved records into JSON and back. Each Read fills the fields by key over their
 * defaults and then repairs the numbers that could do harm, so a damaged or edited file still
 * gives a usable record. Each ToJson writes the same keys in a fixed order and leaves nested
 * records to their own ToJson. A key must be spelled alike in both directions, or its value is
 * lost on the next load.
 */
#include "game/saving/records.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

constexpr float LOUDEST_VOLUME = 100;
constexpr int LARGEST_BUTTON_SCALE = 2;
constexpr int LARGEST_WINDOW_SIDE = 16384;
// Beyond any real count, yet safe to add to.
constexpr int LARGEST_COUNT = 1'000'000;

// The field must hold its default beforehand, since a missing key leaves it alone. A stored volume
// of 250 becomes 100, and -5 becomes 0.
template <class Number>
void ReadClamped(const Data& data, std::string_view key, Number& field, Number highest) {
    data.Read(key, field);
    field = std::clamp(field, Number{0}, highest);
}

// A side out of range falls back to the screen's own instead of the nearest limit: 0 and 20000
// both become -1, while 16384 stays.
void ReadWindowSide(const Data& data, std::string_view key, int& side) {
    data.Read(key, side);
    if (side <= 0 || side > LARGEST_WINDOW_SIDE) side = -1;
}

/// Widened as it stands, 33.3f would be written as 33.29999923706055.
double Shortest(float value) {
    // The formatter gives the shortest digits that still name the same float, "33.3", and parsing
    // those as a double keeps them short in the file. The value must be finite, because "inf" and
    // "nan" are not JSON and the parse would throw.
    return nlohmann::ordered_json::parse(fmt::format("{}", value)).get<double>();
}

} // namespace

void SettingsData::Read(const Data& data) {
    ReadWindowSide(data, "ResolutionWidth", ResolutionWidth);
    ReadWindowSide(data, "ResolutionHeight", ResolutionHeight);
    data.Read("Fullscreen", Fullscreen);
    data.Read("MusicOn", MusicOn);
    data.Read("EffectsOn", EffectsOn);
    ReadClamped(data, "MusicVolume", MusicVolume, LOUDEST_VOLUME);
    ReadClamped(data, "EffectsVolume", EffectsVolume, LOUDEST_VOLUME);
    data.Read("Language", Language);
    // Only the lower end is repaired here, so -7 becomes -1. The upper end depends on the
    // available locales and is checked by SaveManager::ApplyStoredLanguage.
    Language = std::max(Language, -1);
    data.Read("SwapOptionValues", SwapOptionValues);
    ReadClamped(data, "ButtonScale", ButtonScale, LARGEST_BUTTON_SCALE);
    data.Read("CutscenesEnabled", CutscenesEnabled);
    data.Read("GibberishEnabled", GibberishEnabled);
    data.Read("AutoSortClues", AutoSortClues);
}

nlohmann::ordered_json SettingsData::ToJson() const {
    return {{"ResolutionWidth", ResolutionWidth},
            {"ResolutionHeight", ResolutionHeight},
            {"Fullscreen", Fullscreen},
            {"MusicOn", MusicOn},
            {"EffectsOn", EffectsOn},
            {"MusicVolume", Shortest(MusicVolume)},
            {"EffectsVolume", Shortest(EffectsVolume)},
            {"Language", Language},
            {"SwapOptionValues", SwapOptionValues},
            {"ButtonScale", ButtonScale},
            {"CutscenesEnabled", CutscenesEnabled},
            {"GibberishEnabled", GibberishEnabled},
            {"AutoSortClues", AutoSortClues}};
}

void SecretFilesProgressData::Read(const Data& data) {
    data.Read("UnlockedKeys", UnlockedKeys);
    data.Read("CompletedKeys", CompletedKeys);
}

nlohmann::ordered_json SecretFilesProgressData::ToJson() const {
    return {{"UnlockedKeys", UnlockedKeys}, {"CompletedKeys", CompletedKeys}};
}

void UserState::Read(const Data& data) {
    // Clamped from below because the value is used as a case index, and from above so that adding
    // one cannot overflow.
    ReadClamped(data, "MaxCase", MaxCase, LARGEST_COUNT);
    ReadClamped(data, "MaxLevel", MaxLevel, LARGEST_COUNT);
    data.Read("CompletedLevels", CompletedLevels);
    data.Read("HintsUnlocked", HintsUnlocked);
    data.Read("FlawlessLevels", FlawlessLevels);
    data.Read("HintlessLevels", HintlessLevels);
    data.Read("SecretFilesProgress", SecretFilesProgress);
}

nlohmann::ordered_json UserState::ToJson() const {
    return {{"MaxCase", MaxCase},
            {"MaxLevel", MaxLevel},
            {"CompletedLevels", CompletedLevels},
            {"HintsUnlocked", HintsUnlocked},
            {"FlawlessLevels", FlawlessLevels},
            {"HintlessLevels", HintlessLevels},
            {"SecretFilesProgress", SecretFilesProgress.ToJson()}};
}

void SaveState::Read(const Data& data) {
    // Not clamped like the counts below, which would turn the usual -1 into 0, a real index.
    data.Read("CaseIndex", CaseIndex);
    data.Read("LevelIndex", LevelIndex);
    ReadClamped(data, "HintsLeft", HintsLeft, LARGEST_COUNT);
    ReadClamped(data, "HintsGained", HintsGained, LARGEST_COUNT);
    ReadClamped(data, "ValidationAttempts", ValidationAttempts, LARGEST_COUNT);
    data.Read("UnlockedClues", UnlockedClues);
    // Bad entries are removed, not clamped, since clamping -1 would unlock clue 0. The others keep
    // their order, which decides their slots: 3, -1, 0 becomes 3, 0.
    std::erase_if(UnlockedClues, [](int clue) { return clue < 0; });
    data.Read("UnlockedRows", UnlockedRows);
    data.Read("SolutionTableState", SolutionTableState);
    data.Read("LevelInteractionState", LevelInteractionState);
    data.Read("MissionState", MissionState);
    // Older and idle records lack this key, and the field then keeps its empty default, which
    // means nothing is pending.
    data.Read("PendingInteraction", PendingInteraction);
}

nlohmann::ordered_json SaveState::ToJson() const {
    // The ordered type keeps the keys as listed here; a plain json object would sort them by name
    // and change the file's layout.
    nlohmann::ordered_json record = {{"CaseIndex", CaseIndex},
                                     {"LevelIndex", LevelIndex},
                                     {"HintsLeft", HintsLeft},
                                     {"HintsGained", HintsGained},
                                     {"ValidationAttempts", ValidationAttempts},
                                     {"UnlockedClues", UnlockedClues},
                                     {"UnlockedRows", UnlockedRows},
                                     {"SolutionTableState", SolutionTableState.ToJson()},
                                     {"LevelInteractionState", LevelInteractionState.ToJson()},
                                     {"MissionState", MissionState.ToJson()}};
    // A record with nothing pending keeps the bytes that it had before there was such a field.
    if (!PendingInteraction.empty()) record["PendingInteraction"] = PendingInteraction;
    return record;
}
