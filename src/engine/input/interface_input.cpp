#include "engine/input/interface_input.h"

#include <cmath>

#include "engine/input/input_system.h"

namespace {

constexpr double REPEAT_DELAY = 0.5;
constexpr double REPEAT_INTERVAL = 0.1;

using enum NavigationDirection;

/// Follows the three actions of one set.
class Navigator : public Tracked {
public:
    explicit Navigator(InputActionSet& set)
        : Set(&set),
          navigate(*set.FindAction("UI/Navigate", true)),
          submit(*set.FindAction("UI/Submit", true)),
          cancel(*set.FindAction("UI/Cancel", true)) {
        navigate.Performed.Add(this, &Navigator::OnNavigate);
    }

    const Ref<InputActionSet> Set;

    NavigationInput Read() {
        NavigationInput input;
        input.Submit = submit.IsEnabled() && submit.WasPerformedThisFrame();
        input.Cancel = cancel.IsEnabled() && cancel.WasPerformedThisFrame();

        if (navigate.ReadValue() == Vec2(0)) held.reset();
        input.Move = std::exchange(pushed, std::nullopt);
        if (!navigate.IsEnabled()) {
            input.Move.reset();
        } else if (!input.Move && held && InputSystem::Now() >= nextRepeat) {
            input.Move = held;
            nextRepeat = InputSystem::Now() + REPEAT_INTERVAL;
        } else if (!input.Move) {
            input.Move = KeyMove();
        }
        return input;
    }

private:
    void OnNavigate(const CallbackContext& context) {
        const Vec2 push = context.Value;
        const std::optional horizontal = push.x == 0 ? std::nullopt : std::optional(push.x < 0 ? Left : Right);
        const std::optional vertical = push.y == 0 ? std::nullopt : std::optional(push.y < 0 ? Down : Up);
        // A thumb that slips onto the diagonal is still going the same way.
        if (held && (held == horizontal || held == vertical)) return;

        held = std::abs(push.x) > std::abs(push.y) ? horizontal : vertical;
        if (held) pushed = held;
        nextRepeat = InputSystem::Now() + REPEAT_DELAY;
    }

    /// The keyboard moves the focus without any binding, and repeats by itself.
    static std::optional<NavigationDirection> KeyMove() {
        for (const KeySample& sample : Devices::KeySamples()) {
            if (sample.Key == "tab") return sample.Shift ? Previous : Next;
            if (sample.Key == "leftArrow") return Left;
            if (sample.Key == "rightArrow") return Right;
            if (sample.Key == "upArrow") return Up;
            if (sample.Key == "downArrow") return Down;
        }
        return std::nullopt;
    }

    InputAction& navigate;
    const InputAction& submit;
    const InputAction& cancel;

    std::optional<NavigationDirection> held;
    std::optional<NavigationDirection> pushed;
    double nextRepeat = 0;
};

std::unique_ptr<Navigator> navigator;
NavigationInput thisFrame;

} // namespace

NavigationInput InterfaceInput::Navigation() {
    return thisFrame;
}

Ref<InputActionSet> InterfaceInput::Actions() {
    return navigator ? navigator->Set : nullptr;
}

void InterfaceInput::SetActions(InputActionSet* actions) {
    navigator = actions ? std::make_unique<Navigator>(*actions) : nullptr;
}

void InterfaceInput::Update() {
    thisFrame = Actions() ? navigator->Read() : NavigationInput();
}

void InterfaceInput::Reset() {
    navigator.reset();
    thisFrame = {};
}
