/*
 * Turns clicks, drags and key presses into device reports, each followed by enough frames for the
 * game to notice it. Mouse and touch share the pointer code and differ in how they hover and
 * scroll. Reach is common to all players: it looks at the target again and again through the
 * driver's wait, scrolls where needed, and hands back an Aim that the caller then acts on.
 */
#include "playtest/player.h"

#include "engine/input/devices.h"
#include "playtest/driver.h"

namespace Playtest {
namespace {

// A quick finger: a press lasts a few frames, and so does the pause after it.
constexpr int PRESS_FRAMES = 3;
constexpr int DRAG_FRAMES = 10;
constexpr int RESTING_FRAMES = 3;
constexpr float RESTING_PIXELS = 1.5f;
constexpr int MOST_SCROLLS = 100;

class PointerPlayer : public Player {
public:
    PointerPlayer(Driver& driver, int pointerId) : Player(driver), pointerId(pointerId) {}

    void Click(const Target& target) override {
        Hover(target);
        // The point is there to use: a pointer player's Scroll returns true, so its Reach can end
        // only at rest, which takes a point.
        Tap(*Reach(target).Point); // hovering may have moved it
    }

    void Tap(Vec2 point) override {
        Report(PointerSample::Kind::Down, point, PRESS_FRAMES);
        Report(PointerSample::Kind::Up, point, PRESS_FRAMES);
    }

    void Drag(Vec2 from, Vec2 to) override {
        Report(PointerSample::Kind::Down, from, PRESS_FRAMES);
        // Counts from 1 to 10, so a drag from x = 0 to 100 reports 10, 20 and so on up to 100, and
        // the release comes where the pointer already is.
        for (int i = 1; i <= DRAG_FRAMES; ++i)
            Report(PointerSample::Kind::Move, Lerp(from, to, float(i) / DRAG_FRAMES), 1);
        Report(PointerSample::Kind::Up, to, PRESS_FRAMES);
    }

protected:
    void Report(PointerSample::Kind what, Vec2 point, int frames, Vec2 wheel = {0, 0}) {
        Devices::ReportPointer({what, pointerId, 0, point, wheel});
        driver.Step(frames);
    }

private:
    int pointerId;
};

class MousePlayer final : public PointerPlayer {
public:
    explicit MousePlayer(Driver& driver) : PointerPlayer(driver, PointerSample::MOUSE_ID) {}

    void Hover(const Target& target) override { Report(PointerSample::Kind::Move, *Reach(target).Point, 1); }

private:
    bool Scroll(Vec2 at, bool down) override {
        Report(PointerSample::Kind::Move, at, 1);
        Report(PointerSample::Kind::Wheel, at, 1, {0, down ? 1 : -1});
        return true;
    }
};

class TouchPlayer final : public PointerPlayer {
public:
    explicit TouchPlayer(Driver& driver) : PointerPlayer(driver, 1) {}

    // A finger in the air is not seen.
    void Hover(const Target& target) override { Reach(target); }

private:
    bool Scroll(Vec2 at, bool down) override {
        constexpr float SWIPE_PIXELS = 80;
        Drag(at, at + Vec2(0, down ? SWIPE_PIXELS : -SWIPE_PIXELS));
        return true;
    }
};

} // namespace

Aim Player::Reach(const Target& target) {
    Aim aim;
    int restingFrames = 0;
    int scrolls = 0;
    driver.WaitWhile([&]() -> Obstacle {
        const Aim before = std::exchange(aim, AimAt(target));
        // Scrolling steps frames that the wait's time-out does not count, so the number of scrolls
        // is capped. After that the wait goes on until it times out.
        if (aim.ScrolledOutOf && ++scrolls <= MOST_SCROLLS) {
            const Vec2 middle = ScreenBounds(*aim.ScrolledOutOf).Center();
            // A player that does not scroll ends the wait here, with a subject that is still out
            // of view; the gamepad then moves the focus to it.
            if (!Scroll(middle, ScreenBounds(*aim.Subject).Center().y < middle.y)) return std::nullopt;
        }
        const bool rests = aim.Point && before.Point && Distance(*aim.Point, *before.Point) < RESTING_PIXELS;
        // The rests must follow one another. Looks at y = 100, 101, 101 and 101 give three, so the
        // fourth look ends the wait; a jump of 2 pixels starts the count again.
        restingFrames = rests ? restingFrames + 1 : 0;
        if (restingFrames >= RESTING_FRAMES) return std::nullopt;
        return aim.Point ? target.Name() + " keeps moving" : aim.Problem;
    });
    return aim;
}

void Player::PressKey(const std::string& key, float seconds) {
    Devices::ReportKey(key, true);
    Hold(seconds);
    Devices::ReportKey(key, false);
    // The pause lets the game see the release before the next press.
    Hold(0);
}

void Player::PressButton(const std::string& button, float seconds) {
    Devices::ReportButton(FIRST_GAMEPAD, button, 1);
    Hold(seconds);
    Devices::ReportButton(FIRST_GAMEPAD, button, 0);
    Hold(0);
}

void Player::PushStick(Vec2 direction, float seconds) {
    Devices::ReportStick(FIRST_GAMEPAD, "leftStick", direction);
    Hold(seconds);
    Devices::ReportStick(FIRST_GAMEPAD, "leftStick", {0, 0});
    Hold(0);
}

void Player::Hold(float seconds) {
    seconds > 0 ? driver.StepSeconds(seconds) : driver.Step(PRESS_FRAMES);
}

std::unique_ptr<Player> MakeMousePlayer(Driver& driver) {
    return std::make_unique<MousePlayer>(driver);
}

std::unique_ptr<Player> MakeTouchPlayer(Driver& driver) {
    return std::make_unique<TouchPlayer>(driver);
}

} // namespace Playtest
