#pragma once

#include <random>

#include "engine/sound/sound_file.h"

/// Strings random syllables of a sheet of `cells` equal cells together into words, `gap` seconds
/// apart within a word.
Clip Babble(const Clip& sheet, int cells, int syllables, float gap, std::mt19937& random);
