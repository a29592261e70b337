#pragma once

struct CaseLibrary;
struct UserState;

/// Where the game flow stands once the player moves on from a solved level.
struct NextStage {
    int Case = 0;
    /// The case's level count when the case is finished and no new one has opened.
    int Level = 0;
    bool IsCaseFinished = false;
};

/// Opens whatever solving that level earns. A replay earns nothing.
NextStage AdvanceProgress(UserState& user, const CaseLibrary& library, int caseIndex, int levelIndex);
