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
        submit.Performed.Add(this, [this] { submitted = true; });
        cancel.Performed.Add(this, [this] { canceled = true; });
    }

    const Ref<InputActionSet> Set;

    NavigationInput TakeReported(std::span<const KeySample> keys) {
        NavigationInput input;
        // A handler of the same report may have disabled them.
        input.Submit = std::exchange(submitted, false) && submit.IsEnabled();
        input.Cancel = std::exchange(canceled, false) && cancel.IsEnabled();
        input.Move = std::exchange(pushed, std::nullopt);
        if (!input.Move) input.Move = KeyMove(keys);
        if (!navigate.IsEnabled()) input.Move.reset();
        return input;
    }

    NavigationInput TakeRest() {
        if (navigate.ReadValue() == Vec2(0)) held.reset();
        NavigationInput input = TakeReported({});
        if (!input.Move && held && navigate.IsEnabled() && InputSystem::Now() >= nextRepeat) {
            input.Move = held;
            nextRepeat = InputSystem::Now() + REPEAT_INTERVAL;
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
    static std::optional<NavigationDirection> KeyMove(std::span<const KeySample> keys) {
        for (const KeySample& sample : keys) {
            if (sample.Key == "tab") return sample.Shift ? Previous : Next;
            if (sample.Key == "leftArrow") return Left;
            if (sample.Key == "rightArrow") return Right;
            if (sample.Key == "upArrow") return Up;
            if (sample.Key == "downArrow") return Down;
        }
        return std::nullopt;
    }

    InputAction& navigate;
    InputAction& submit;
    InputAction& cancel;

    bool submitted = false;
    bool canceled = false;
    std::optional<NavigationDirection> held;
    std::optional<NavigationDirection> pushed;
    double nextRepeat = 0;
};

std::unique_ptr<Navigator> navigator;
/// What the reports being applied have asked for so far; what the whole frame asked, once they are in.
NavigationInput soFar;
NavigationInput thisFrame;
NavigationInput rest;

/// The navigator, while the set whose actions it reads is there: a handler of an earlier report may have ended it.
Navigator* LiveNavigator() {
    return navigator && navigator->Set ? navigator.get() : nullptr;
}

NavigationInput Noted(const NavigationInput& input) {
    if (!soFar.Move) soFar.Move = input.Move;
    soFar.Submit |= input.Submit;
    soFar.Cancel |= input.Cancel;
    return input;
}

} // namespace

NavigationInput InterfaceInput::TakeReported(std::span<const KeySample> keys) {
    Navigator* const live = LiveNavigator();
    return live ? Noted(live->TakeReported(keys)) : NavigationInput();
}

NavigationInput InterfaceInput::TakeRest() {
    return std::exchange(rest, {});
}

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
    Navigator* const live = LiveNavigator();
    rest = live ? Noted(live->TakeRest()) : NavigationInput();
    thisFrame = std::exchange(soFar, {});
}

void InterfaceInput::Reset() {
    navigator.reset();
    soFar = thisFrame = rest = {};
}
