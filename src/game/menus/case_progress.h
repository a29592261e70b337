#pragma once

#include <algorithm>

#include "game/saving/records.h"

/// How far the player has come in one case.
class CaseProgress {
public:
    CaseProgress(const UserState& user, int caseIndex, int levelCount)
        : user(user), caseIndex(caseIndex), levelCount(levelCount) {}

    bool IsReached() const { return caseIndex <= user.MaxCase; }
    bool IsSolved() const { return IsComplete(levelCount - 1); }
    bool IsOpen(int level) const { return IsComplete(level - 1); }
    bool IsComplete(int level) const {
        return caseIndex < user.MaxCase || (caseIndex == user.MaxCase && level < user.MaxLevel);
    }
    /// Whether the level's cat has been found.
    bool HasGainedHints(int level) const {
        return std::ranges::count(user.HintsUnlocked, ProgressKey(caseIndex, level)) > 0;
    }

    /// The furthest level of the furthest case, as far as this case has one of that number.
    int FurthestLevel() const { return std::min(user.MaxLevel, levelCount - 1); }
    /// The level that is selected when the case is shown.
    int StartLevel() const { return caseIndex < user.MaxCase ? levelCount - 1 : FurthestLevel(); }

private:
    const UserState& user;
    int caseIndex;
    int levelCount;
};
