#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <map>

#include "engine/ui/ui_input.h"
#include "game/controls/input_manager.h"
#include "playtest/driver.h"

namespace Playtest {
namespace {

constexpr int MOST_MOVES = 300;
constexpr float CURSOR_TOLERANCE = 2;
constexpr float CURSOR_BRAKING_PIXELS = 40;
constexpr float LIGHTEST_PUSH = 0.15f;

const std::array<Vec2, 4> DIRECTIONS{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

/// Focusing a button's caption means focusing the button, and a template's container stands for what it holds.
bool HoldsFocus(Element& element) {
    const Ref<Element> focused = UiInput::FocusedElement();
    if (!focused || element.Contains(focused)) return focused;
    Element* focusable = &element;
    while (focusable && !focusable->IsFocusable()) focusable = focusable->Parent();
    return focusable == focused;
}

/// Reaches elements by moving the focus, and scene objects by moving the cursor.
class GamepadPlayer final : public Player {
public:
    using Player::Player;

    bool IsGamepad() const override { return true; }

    void Click(const Target& target) override {
        Hover(target);
        PressButton("buttonSouth");
    }

    void Hover(const Target& target) override {
        pickedUp = false;
        const Aim aim = Reach(target);
        aim.Subject ? MoveFocus(target, aim.Subject) : MoveCursor(target);
    }

    void Tap(Vec2) override { PressButton("buttonSouth"); }
    void Drag(Vec2, Vec2) override { Fail("a gamepad cannot drag"); }

    /// The game notices the gamepad by a flick of the right stick, which does nothing else.
    void BeforeFrame() override {
        const Ref<InputManager> input = InputManager::Instance();
        if (pickedUp || !input || !input->ActiveStrategy()) return;
        pickedUp = true;
        Devices::ReportStick(FIRST_GAMEPAD, "rightStick", {1, 0});
        Devices::ReportStick(FIRST_GAMEPAD, "rightStick", {0, 0});
    }

private:
    /// Tries the most promising way out of each element first, and the others when it finds itself there again.
    void MoveFocus(const Target& target, Ref<Element> goal) {
        driver.WaitUntil([] { return InputManager::Instance()->UI().IsEnabled(); },
                         target.Name() + " cannot be focused: the UI actions are disabled");
        std::map<const Element*, std::size_t> visits;
        for (int move = 0; move < MOST_MOVES; ++move) {
            if (!goal || !goal->GetPanel()) goal = Reach(target).Subject; // a list may be rebuilt on the way
            if (!goal) break;
            if (HoldsFocus(*goal)) return;

            const Ref<Element> focused = UiInput::FocusedElement();
            const auto ways = focused ? WaysTowards(ScreenBounds(*focused), ScreenBounds(*goal).Center()) : DIRECTIONS;
            PushStick(ways[visits[focused]++ % ways.size()]);
        }
        Fail("the stick does not bring the focus to {}; it is on {}", target.Name(),
             Describe(UiInput::FocusedElement()));
    }

    /// Up and down come before left and right, which sliders and selectors take as a change of value.
    static std::array<Vec2, 4> WaysTowards(const Rect& from, Vec2 goal) {
        const Vec2 vertical{0, goal.y > from.Center().y ? 1 : -1};
        const Vec2 horizontal{goal.x > from.Center().x ? 1 : -1, 0};
        if (goal.y >= from.Y && goal.y <= from.YMax()) return {horizontal, vertical, -vertical, -horizontal};
        return {vertical, horizontal, -vertical, -horizontal};
    }

    void MoveCursor(const Target& target) {
        driver.WaitWhile([&]() -> Obstacle {
            const Aim aim = AimAt(target);
            const Vec2 way = aim.Point ? *aim.Point - InputManager::Instance()->CurrentPosition() : Vec2(0);
            const float distance = glm::length(way);
            const bool rests = distance <= CURSOR_TOLERANCE;
            const float push = std::min(LIGHTEST_PUSH + distance / CURSOR_BRAKING_PIXELS, 1.0f);
            Devices::ReportStick(FIRST_GAMEPAD, "leftStick", rests ? Vec2(0) : way / distance * push);

            if (!aim.Point) return aim.Problem;
            return rests ? Obstacle() : "the cursor does not reach " + target.Name();
        });
        driver.Step();
    }

    bool pickedUp = false;
};

} // namespace

std::unique_ptr<Player> MakeGamepadPlayer(Driver& driver) {
    return std::make_unique<GamepadPlayer>(driver);
}

} // namespace Playtest
