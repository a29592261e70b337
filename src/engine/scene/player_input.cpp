/*
 * Follows the player's devices and narrows the action set to the matching control scheme. Device
 * events arrive only while the component is enabled, and are ignored until SetActions has supplied
 * a set. Both ways of choosing a scheme end in Switch, which stores the choice, filters the
 * actions and then tells the listeners.
 */
#include "engine/scene/player_input.h"

#include <algorithm>

#include "engine/input/input_system.h"
#include "engine/scene/component_registry.h"

REGISTER_COMPONENT(PlayerInput);

void PlayerInput::Read(const Data& data) {
    data.Read("defaultActionMap", defaultActionMap);
    data.Read("autoSwitch", autoSwitch);
}

void PlayerInput::OnEnable() {
    if (autoSwitch) InputSystem::OnDeviceUsed.Add(this, &PlayerInput::OnDeviceUsed);
    InputSystem::OnDeviceLost.Add(this, &PlayerInput::OnDeviceLost);
}

void PlayerInput::OnDisable() {
    InputSystem::OnDeviceUsed.RemoveAll(this);
    InputSystem::OnDeviceLost.RemoveAll(this);
}

void PlayerInput::SetActions(InputActionSet* set) {
    actions = set;
    if (!actions) return;
    ChooseFirstScheme();
    if (!defaultActionMap.empty()) actions->FindMap(defaultActionMap, true)->Enable();
}

void PlayerInput::OnDeviceUsed(InputDevice device) {
    // Input from a paired device needs no search, and this is the usual case.
    if (!actions || std::ranges::count(paired, device) > 0) return;

    std::vector<InputDevice> candidates = Devices::Connected();
    candidates.insert(candidates.begin(), device);
    for (const ControlScheme& candidate : actions->ControlSchemes()) {
        const auto devices = candidate.PickDevices(candidates);
        // A scheme that fits without the device just used is passed over, since switching to it
        // would not follow the player.
        if (devices && std::ranges::count(*devices, device) > 0) return Switch(candidate, *devices);
    }
}

void PlayerInput::OnDeviceLost(InputDevice device) {
    if (actions && std::ranges::count(paired, device) > 0) ChooseFirstScheme();
}

void PlayerInput::ChooseFirstScheme() {
    for (const ControlScheme& candidate : actions->ControlSchemes()) {
        if (const auto devices = candidate.PickDevices(Devices::Connected())) return Switch(candidate, *devices);
    }
    // Nothing fits, so the pairing is emptied too, and the next device used is searched for again.
    Switch({}, {});
}

void PlayerInput::Switch(const ControlScheme& next, std::vector<InputDevice> devices) {
    scheme = next.Name;
    paired = std::move(devices);
    actions->SetFilter({InputBinding{.Groups = next.BindingGroup}, paired});
    // Comes last, so that listeners see the new scheme and devices. It is raised even if the same
    // scheme was chosen again.
    OnControlsChanged(*this);
}
