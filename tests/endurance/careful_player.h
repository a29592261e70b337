#pragma once

#include "endurance/sitting.h"

/// Takes over wherever the game stands, with the sitting's device, and throws Playtest::Failure if it is stuck.
class CarefulPlayer {
public:
    explicit CarefulPlayer(Sitting& game) : game(game) {}

    /// Backs out of every dialog and screen, and presses on through every story, to the main menu or a level.
    void Settle();
    /// Uses everything in the level that is being played, and solves it.
    void FinishLevel();
    void GoToMainMenu();

private:
    bool DismissOne();
    void CloseTable();

    Sitting& game;
};
