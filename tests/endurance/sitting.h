#pragma once

#include <string_view>

#include "playtest/driver.h"

/// One run of the real game, from its start to its end. Destroyed without Quit, it ends as in a power cut.
class Sitting : public Playtest::Driver {
public:
    explicit Sitting(const std::filesystem::path& dataFolder);

    /// Plays commands of the playtest language, separated by semicolons. Throws Playtest::Failure.
    void Do(std::string_view commands);
    /// Throws if the game has logged a warning or an error that was neither allowed nor taken.
    void CheckLog();
    void Quit();
    /// The mouse, or on a handheld machine a finger.
    void TakePointer() { Do(Machine.Handheld ? "device touch" : "device mouse"); }
};

/// Whether a level is loaded and still unsolved.
bool IsInLevel();
/// The open views, the action map and the focus, for whoever has to find a fault.
std::string Situation();
