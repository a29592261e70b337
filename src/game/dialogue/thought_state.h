#pragma once

#include "engine/core/data.h"

/// What the detective makes of an interaction.
enum class ThoughtState { None = 0, Clue = 1, Alert = 2, Negative = 3 };
DATA_ENUM(ThoughtState, None, Clue, Alert, Negative)
