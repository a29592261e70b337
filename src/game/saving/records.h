#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/data.h"
#include "game/puzzle/level_interaction_state.h"
#include "game/puzzle/mission_state.h"
#include "game/puzzle/solution_table_state.h"

// The saved records; the fourth is FlagStateModel. Their field names and order are the file format.
// Reading keeps the default of a missing member and brings every number into range. Read from a save file, a
// member of the wrong kind keeps its default too, and a list leaves out an entry of the wrong kind.

/// settings.json
struct SettingsData {
    /// In pixels; -1 means the screen's own.
    int ResolutionWidth = -1;
    int ResolutionHeight = -1;
    bool Fullscreen = true;
    bool MusicOn = true;
    bool EffectsOn = true;
    /// 0 to 100.
    float MusicVolume = 70;
    float EffectsVolume = 70;
    /// A position among the available locales; -1 while none is chosen.
    int Language = -1;
    /// Choosing a value that another cell holds swaps the two cells, instead of emptying the other.
    bool SwapOptionValues = true;
    /// 0 small, 1 medium, 2 large.
    int ButtonScale = 1;
    bool CutscenesEnabled = true;
    bool GibberishEnabled = true;
    bool AutoSortClues = false;

    void Read(const Data& data);
    nlohmann::ordered_json ToJson() const;
};

struct SecretFilesProgressData {
    std::vector<std::string> UnlockedKeys;
    std::vector<std::string> CompletedKeys;

    void Read(const Data& data);
    nlohmann::ordered_json ToJson() const;
};

/// user.json: the progress across cases. The lists hold progress keys, each once, in the order of adding.
struct UserState {
    /// The furthest case reached. Never negative, but a file may name a case that the library lacks.
    int MaxCase = 0;
    /// The furthest level reached in that case; its level count once the last is done.
    int MaxLevel = 0;
    std::vector<std::string> CompletedLevels;
    std::vector<std::string> HintsUnlocked;
    std::vector<std::string> FlawlessLevels;
    std::vector<std::string> HintlessLevels;
    SecretFilesProgressData SecretFilesProgress;

    void Read(const Data& data);
    nlohmann::ordered_json ToJson() const;
};

/// How UserState's lists name a level: "1_2".
inline std::string ProgressKey(int caseIndex, int levelIndex) {
    return std::to_string(caseIndex) + "_" + std::to_string(levelIndex);
}

/// Answers whether the list lacked it.
inline bool AddProgressKey(std::vector<std::string>& keys, const std::string& key) {
    if (std::ranges::find(keys, key) != keys.end()) return false;
    keys.push_back(key);
    return true;
}

/// The progress inside one level, one file for each.
struct SaveState {
    /// Both stay -1: the file's name tells the level.
    int CaseIndex = -1;
    int LevelIndex = -1;
    int HintsLeft = 0;
    int HintsGained = 0;
    int ValidationAttempts = 0;
    /// Clue indices in the order of the slots. Never negative, but a file may name a clue that the level lacks.
    std::vector<int> UnlockedClues;
    bool UnlockedRows = false;
    ::SolutionTableState SolutionTableState;
    ::LevelInteractionState LevelInteractionState;
    ::MissionState MissionState;
    /// The interaction that the player has been through and that is still to complete, behind the view's way back
    /// or the detective's thought; empty when none. A level that loads with one here completes it then. Written
    /// only when there is one.
    std::string PendingInteraction;

    void Read(const Data& data);
    nlohmann::ordered_json ToJson() const;
};
