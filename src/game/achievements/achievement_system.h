#pragma once

#include <cstddef>

#include "engine/scene/component.h"

/// The rules: hears what the player has just done, and unlocks all that their saved progress has earned by it.
class AchievementSystem : public Component {
public:
    static constexpr std::size_t HERE_KITTY_HINT_COUNT = 1;
    static constexpr std::size_t FELINE_FIXATION_HINT_COUNT = 5;
    static constexpr std::size_t CRAZY_CAT_DETECTIVE_HINT_COUNT = 15;
    static constexpr std::size_t PURE_DEDUCTION_LEVEL_COUNT = 10;
    static constexpr std::size_t FLAWLESS_LOGIC_LEVEL_COUNT = 10;
    static constexpr std::size_t SECRET_FILES_MARLOWIND_COUNT = 1;
    static constexpr std::size_t SECRET_FILES_INTERNATIONAL_COUNT = 10;
    static constexpr std::size_t SECRET_FILES_FIELD_WORK_COUNT = 25;
    static constexpr std::size_t MAX_SECRET_FILES_COUNT = 40;

private:
    void Start() override;

    void OnLevelComplete(int caseIndex, int levelIndex);
    void OnCaseCompleted(int caseIndex);
    void OnHintUnlocked();
    void OnSecretFileCompleted();
    void OnBlimeyCodeActivated();
};
