#pragma once

#include <memory>
#include <string>

#include "playtest/aim.h"

namespace Playtest {

class Driver;

/// Someone holding one kind of device. It acts only by reporting what that device does.
class Player {
public:
    explicit Player(Driver& driver) : driver(driver) {}
    virtual ~Player() = default;

    virtual bool IsGamepad() const { return false; }

    /// Waits until the target can be reached, goes there and presses.
    virtual void Click(const Target& target) = 0;
    /// The same, without the press.
    virtual void Hover(const Target& target) = 0;
    /// A press at a screen position, whatever is there. A gamepad presses its south button.
    virtual void Tap(Vec2 point) = 0;
    virtual void Drag(Vec2 from, Vec2 to) = 0;

    /// Presses and releases a key, or a gamepad's button, by its name in binding paths.
    void PressKey(const std::string& key, float seconds = 0);
    void PressButton(const std::string& button, float seconds = 0);
    /// Holds the left stick that way, and lets it go.
    void PushStick(Vec2 direction, float seconds = 0);

    /// Waits until the target can be reached and has come to rest.
    Aim Reach(const Target& target);
    virtual void BeforeFrame() {}

protected:
    /// Moves a scroll view a little towards something that it hides. False when this player has no need to.
    virtual bool Scroll(Vec2 /*at*/, bool /*down*/) { return false; }

    Driver& driver;

private:
    void Hold(float seconds);
};

std::unique_ptr<Player> MakeMousePlayer(Driver& driver);
std::unique_ptr<Player> MakeTouchPlayer(Driver& driver);
std::unique_ptr<Player> MakeGamepadPlayer(Driver& driver);

} // namespace Playtest
