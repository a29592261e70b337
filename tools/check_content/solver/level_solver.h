#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/puzzle/level_model.h"

enum class SolutionCount { None, One, Several };

struct SolverResult {
    SolutionCount Count = SolutionCount::None;
    /// There is exactly one solution, and it is the one that the level states.
    bool IsStated = false;
};

/// Before the new evidence a level lacks its locked rows and its locked clues, which are the last ones.
enum class Evidence { Before, All };

/// Looks for the tables that use each choice once in its row and satisfy the clues. A clause that the game
/// can never judge rules nothing out.
SolverResult Solve(const LevelModel& level, Evidence evidence = Evidence::All);

/// "no solution", "one solution" or "several solutions"
std::string_view Describe(SolutionCount count);

/// Writes a line for each level file, and logs what else is wrong. True when each has one solution, the stated one.
bool CheckLevelFiles(const std::vector<std::string>& files, std::ostream& report);
