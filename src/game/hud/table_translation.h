#pragma once

#include "game/puzzle/solution_table_state.h"

class LevelModel;

/// A saved table holds the texts of the language it was filled in. This is the same table in the current one;
/// a text that is no choice of its row stays as it is.
SolutionTableState InCurrentLanguage(const SolutionTableState& saved, const LevelModel& level);

/// A text that is none of its cell's choices is no answer: each such cell of the level is emptied, with a warning
/// that names `file` and the cell.
void DropAnswersThatAreNoChoice(SolutionTableState& table, const LevelModel& level, const std::string& file);
