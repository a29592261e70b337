#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.h"

struct FlagKeys {
    static constexpr const char* FIRST_CLUE_UNLOCKED = "first_clue_unlocked";
    static constexpr const char* SOLUTION_TABLE_FILLED = "solution_table_filled";
    static constexpr const char* CLUE_PAGING_TUTORIAL_COMPLETED = "clue_paging_tutorial_completed";
    static constexpr const char* INTERACTION_TUTORIAL_SHOWN = "interaction_tutorial_shown";
    static constexpr const char* STICKER_TUTORIAL_SHOWN = "sticker_tutorial_shown";
    static constexpr const char* HIDDEN_OBJECT_TUTORIAL_SHOWN = "hidden_object_tutorial_shown";
};

/// The saved record of the flags.
class FlagStateModel {
public:
    struct FlagKey {
        std::string Key;
        bool Value = false;

        void Read(const Data& data);
    };

    std::vector<FlagKey> flags;

    /// Makes the lookup from `flags`. Of a key listed twice the last value counts.
    void Build();
    void SetFlag(std::string_view flag, bool value);
    bool GetFlag(std::string_view flag) const;

    void Read(const Data& data);
    nlohmann::ordered_json ToJson() const;

private:
    std::map<std::string, bool, std::less<>> flagsDictionary;
};

/// Named marks that outlive the run, such as the tutorials already shown.
class FlagSystem {
public:
    static inline FlagStateModel flagState;

    /// Starts with no flags.
    static void Initialize();
    static void Load(FlagStateModel state);
    static bool HasFlag(std::string_view flag);
    /// Does not save.
    static void SetFlag(std::string_view flag, bool value);
};
