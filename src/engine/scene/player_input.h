#pragma once

#include <string>
#include <vector>

#include "engine/input/input_action_set.h"
#include "engine/scene/component.h"

/// Keeps an action set on the control scheme, and the devices, that the player last used.
class PlayerInput : public Component {
public:
    /// The scheme or the paired devices have changed.
    Event<PlayerInput&> OnControlsChanged;

    Ref<InputActionSet> Actions() const { return actions; }
    /// Enables the default map, and picks the first scheme whose devices are there.
    void SetActions(InputActionSet* set);

    /// Empty while no scheme fits.
    const std::string& CurrentControlScheme() const { return scheme; }
    const std::vector<InputDevice>& PairedDevices() const { return paired; }

    void Read(const Data& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDeviceUsed(InputDevice device);
    void OnDeviceLost(InputDevice device);
    void ChooseFirstScheme();
    void Switch(const ControlScheme& next, std::vector<InputDevice> devices);

    std::string defaultActionMap;
    bool autoSwitch = true;

    Ref<InputActionSet> actions;
    std::string scheme;
    std::vector<InputDevice> paired;
};
