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

/// Logs an error for each fault of the grid and its clues, for each clue that the solution does not tick, and
/// unless the level has one solution, the stated one, both after the new evidence and before it. `name` begins
/// each message. True when there was nothing to say.
bool ExpectSoundPuzzle(const std::string& name, const LevelModel& level);

/// Writes a line for each level file telling how many solutions it has, and logs what is wrong with it, as
/// ExpectSoundPuzzle does. True when nothing is.
bool CheckLevelFiles(const std::vector<std::string>& files, std::ostream& report);
