#pragma once

#include <chrono>

/// Not to be judged yet, satisfied by the table, or contradicted by it.
enum class ClueValidationState { NotValidated, Validated, Invalidated };

struct ClueValidationStatus {
    ClueValidationState state = ClueValidationState::NotValidated;
    std::chrono::system_clock::time_point lastValidated{};
};
