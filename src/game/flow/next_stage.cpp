/*
 * Works out the stage after a solved level and raises the saved progress, never taking it back to
 * an earlier case.
 */
#include "game/flow/next_stage.h"

#include "game/puzzle/case_model.h"
#include "game/saving/records.h"

NextStage AdvanceProgress(UserState& user, const CaseLibrary& library, int caseIndex, int levelIndex) {
    const int nextLevel = levelIndex + 1;
    const int nextCase = caseIndex + 1;
    const bool isCaseFinished = nextLevel >= std::ssize(library.GetCase(caseIndex)->levels);

    if (isCaseFinished && nextCase < std::ssize(library.cases) && user.MaxCase < nextCase) {
        user.MaxCase = nextCase;
        user.MaxLevel = 0;
        return {nextCase, 0, true};
    }
    // Replaying level index 1 with MaxLevel 3 gives max(3, 2) = 3, so later levels stay open.
    if (caseIndex == user.MaxCase) user.MaxLevel = std::max(user.MaxLevel, nextLevel);
    return {caseIndex, nextLevel, isCaseFinished};
}
