#pragma once

#include "engine/localization/localized_string.h"
#include "game/puzzle/clue_validation_state.h"

/// One place in the player's list of clues.
struct CaseSlot {
    bool isVacant = true;
    int clueIndex = -1;
    LocalizedString localizedClueText{};
    ClueValidationState state = ClueValidationState::NotValidated;
};
