#pragma once

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "endurance/sitting.h"

/// Mixes blind input on every device with presses on whatever can be pressed, and with errands that
/// take it where chance alone would not. It never waits for the game to be ready. A seed repeats it exactly.
class RandomPlayer {
public:
    explicit RandomPlayer(unsigned seed) : chance(seed) {}

    /// Ends early if it happens to quit the game. Throws if the game complains.
    void Play(Sitting& sitting, double seconds);

    /// From 0 up to but not including `count`.
    int Below(std::size_t count) { return static_cast<int>(chance() % count); }
    template <class List>
    const auto& OneOf(const List& list) {
        return list[Below(std::size(list))];
    }
    /// Its moves, one a line, and how the game stood.
    const std::string& Diary() const { return diary; }

private:
    void MakeMove();
    void PressElement();
    void PressObject();
    void PressAnywhere();
    void PressKey();
    void PressButton();
    void PushStick();
    void TurnWheel();
    void Type();
    void Plug();
    void Resize();
    void SwitchWindow();
    void Stutter();
    void Idle();
    void RunErrand();

    void PressAt(Vec2 point, std::string_view what);
    /// Runs `release` soon, or now and then only after other moves.
    void Hold(std::string control, std::function<void()> release);
    void Release(const std::string& control);
    void ReleaseAll();
    float Fraction() { return static_cast<float>(Below(1001)) / 1000; }
    Vec2 AnyPoint();
    void Note(std::string_view move);

    std::mt19937 chance;
    Sitting* game = nullptr;
    std::map<std::string, std::function<void()>> held;
    std::string diary;
    std::string situation;
};
