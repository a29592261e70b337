#pragma once

#include <string>
#include <vector>

class LevelModel;

/// What leaves a level unplayable although it reads: a grid without columns or rows, clues that their logic does
/// not match one for one, a logical form that names a column, row or choice that the grid lacks, and solution
/// entries, prefilled cells or locked rows outside the grid. One sentence for each, saying where; none for a sound
/// level.
std::vector<std::string> FindLevelFaults(const LevelModel& level);
