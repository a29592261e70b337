/*
 * Turns changed controls into the Started, Performed and Canceled events of an action. Process
 * finds the binding that a change concerns, React decides by the action's type what it means, and
 * Perform and Cancel update the current value and raise the events. Strongest reads
 * Devices::Controls() afresh, so the devices must hold the new values before Process is called. A
 * composite is a head binding with its parts directly after it, an order that the readers rely on.
 */
#include "engine/input/input_action.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <ranges>

#include "engine/core/clock.h"

namespace {

// Lower than the press point, so that a trembling trigger presses once.
constexpr float RELEASE_POINT = 0.75f * PRESS_POINT;

std::optional<Vec2> DirectionOfPart(std::string_view part) {
    if (part == "up") return Vec2(0, 1);
    if (part == "down") return Vec2(0, -1);
    if (part == "left" || part == "negative") return Vec2(-1, 0);
    if (part == "right" || part == "positive") return Vec2(1, 0);
    return std::nullopt;
}

// "Keyboard;Gamepad" and "Gamepad;Touch" share a group. Case matters, and an empty piece matches
// nothing.
bool ShareAGroup(std::string_view groups, std::string_view others) {
    for (const auto group : std::views::split(groups, ';')) {
        for (const auto other : std::views::split(others, ';')) {
            if (!group.empty() && std::ranges::equal(group, other)) return true;
        }
    }
    return false;
}

} // namespace

void InputBinding::Read(const Data& data) {
    data.Read("name", Name);
    data.Read("id", Id);
    Path = data["path"].As<std::string>();
    data.Read("groups", Groups);
    Action = data["action"].As<std::string>();
    data.Read("isComposite", IsComposite);
    data.Read("isPartOfComposite", IsPartOfComposite);

    if (IsComposite && Path != "2DVector" && Path != "1DAxis") data["path"].Fail("unknown kind of composite");
    // ReadComposite takes the direction of a part without checking that there is one.
    if (IsPartOfComposite && !DirectionOfPart(Name)) data["name"].Fail("unknown part of a composite");
}

bool InputBinding::Matches(const InputBinding& mask) const {
    const auto agrees = [&](std::string InputBinding::*text) {
        return (mask.*text).empty() || mask.*text == this->*text;
    };
    // An empty field of the mask agrees with anything. A binding without groups belongs to all of
    // them, so it passes any group mask.
    return agrees(&InputBinding::Name) && agrees(&InputBinding::Id) && agrees(&InputBinding::Path) &&
           agrees(&InputBinding::Action) && (mask.Groups.empty() || Groups.empty() || ShareAGroup(Groups, mask.Groups));
}

bool InputFilter::Allows(InputDevice device) const {
    // No list allows every device, but an empty list allows none.
    return !Devices || std::ranges::count(*Devices, device) > 0;
}

InputAction::InputAction(const Data& data, const std::vector<InputBinding>& mapBindings, const InputFilter& filter)
    : name(data["name"].As<std::string>()), filter(filter) {
    data.Read("id", id);
    data.Read("type", type);
    data.Read("initialStateCheck", checksInitialState);
    for (const InputBinding& binding : mapBindings) {
        // Keeps the map's order, which ties parts to their composite. A part has to name the
        // action itself, or it is left out.
        if (binding.Action == name) bindings.push_back(binding);
    }
}

void InputAction::Enable() {
    if (enabled) return;
    enabled = true;
    initialCheckDue = checksInitialState;
}

void InputAction::Disable() {
    // Cleared before Restart, so that no initial check stays due and the handlers of Canceled find
    // the action disabled.
    enabled = false;
    Restart();
}

bool InputAction::WasPerformedThisFrame() const {
    return performedFrame == Time::Frame();
}

void InputAction::Restart() {
    initialCheckDue = enabled && checksInitialState;
    Cancel();
}

void InputAction::CheckInitialState() {
    // Runs once after each Enable or Restart, for a control that was already held and so would
    // bring no change of its own.
    if (!std::exchange(initialCheckDue, false)) return;
    if (const Reading reading = Strongest(); reading.Value != Vec2(0)) React(reading);
}

void InputAction::Process(const std::vector<ControlState>& changes) {
    if (!enabled) return;
    if (const auto changed = ChangedBy(changes)) React(*changed);
}

bool InputAction::Binds(const InputBinding& binding, const ControlState& control) const {
    return PathMatches(binding.Path, control) && filter.Allows(control.Device) && filter.Allows(binding);
}

InputAction::Reading InputAction::ReadControl(const InputBinding& binding) const {
    Reading strongest;
    for (const ControlState& control : Devices::Controls()) {
        // Length is compared strictly, so a control at rest is never chosen and the first of
        // equals wins.
        if (glm::length(control.Value) > glm::length(strongest.Value) && Binds(binding, control)) {
            strongest = {control.Device, control.Value};
        }
    }
    return strongest;
}

InputAction::Reading InputAction::ReadComposite(std::size_t head) const {
    Reading sum;
    for (std::size_t i = head + 1; i < bindings.size() && bindings[i].IsPartOfComposite; ++i) {
        // Parts are buttons, even those of a stick: a light touch is no direction yet.
        if (const Reading part = ReadControl(bindings[i]); part.Value.x >= PRESS_POINT) {
            sum = {part.Device, sum.Value + *DirectionOfPart(bindings[i].Name)};
        }
    }
    // Up and right give (1, 1), shortened to about (0.71, 0.71). Opposite parts cancel out to
    // zero, which has no direction to normalize.
    if (sum.Value != Vec2(0)) sum.Value = glm::normalize(sum.Value);
    return sum;
}

InputAction::Reading InputAction::Strongest() const {
    Reading strongest;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        if (bindings[i].IsPartOfComposite) continue;
        const Reading reading = bindings[i].IsComposite ? ReadComposite(i) : ReadControl(bindings[i]);
        if (glm::length(reading.Value) > glm::length(strongest.Value)) strongest = reading;
    }
    return strongest;
}

std::optional<InputAction::Reading> InputAction::ChangedBy(const std::vector<ControlState>& changes) const {
    std::size_t head = 0;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        if (bindings[i].IsComposite) head = i;
        for (const ControlState& control : changes) {
            if (!Binds(bindings[i], control)) continue;
            // A plain binding reports the changed control itself, even while another is stronger;
            // React weighs it against the others where the type needs that.
            if (!bindings[i].IsPartOfComposite) return Reading{control.Device, control.Value};
            // Most movements of a stick leave its composite as it was.
            if (Strongest().Value == current.Value) return std::nullopt;
            return Reading{control.Device, ReadComposite(head).Value};
        }
    }
    return std::nullopt;
}

void InputAction::React(const Reading& changed) {
    switch (type) {
        case InputActionType::PassThrough: Perform(changed); break;
        case InputActionType::Button:
            // With a trigger, 0.5 performs, 0.4 keeps the action in progress and 0.37 cancels it,
            // being under 0.375; going from 0.4 back to 0.6 does not perform again. The release
            // looks at the strongest binding, so a second button still held keeps the action
            // going.
            if (!inProgress && glm::length(changed.Value) >= PRESS_POINT) {
                Perform(changed);
            } else if (glm::length(Strongest().Value) < RELEASE_POINT) {
                Cancel();
            }
            break;
        case InputActionType::Value:
            // The change only prompts a fresh look at all bindings: when one of two held keys is
            // let go, the other takes over without a cancel.
            if (const Reading reading = Strongest(); reading.Value == Vec2(0)) {
                Cancel();
            } else if (reading.Value != current.Value) {
                Perform(reading);
            }
            break;
    }
}

void InputAction::Perform(const Reading& reading) {
    current = reading;
    // A pass-through action is never in progress, so it raises Performed alone, with no start or
    // cancel.
    if (type != InputActionType::PassThrough && !std::exchange(inProgress, true)) {
        Started({this, InputActionPhase::Started, reading.Device, reading.Value});
        // A handler of Started may have disabled the action, which has then been canceled already;
        // Performed must not follow.
        if (!enabled) return;
    }
    // Set before the event, so that WasPerformedThisFrame is already true for its handlers.
    performedFrame = Time::Frame();
    Performed({this, InputActionPhase::Performed, reading.Device, reading.Value});
}

void InputAction::Cancel() {
    current.Value = {0, 0};
    // The device is kept from the last reading, so the event can name it. Nothing is raised unless
    // the action was in progress, so canceling twice is harmless.
    if (std::exchange(inProgress, false)) Canceled({this, InputActionPhase::Canceled, current.Device});
}
