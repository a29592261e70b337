/*
 * Runs the input step of a frame over the sets that have enlisted. Update first lets actions react
 * to controls already held, then has Devices play its reports into a Dispatcher, which passes them
 * on to the interface, the events and the enabled actions. Sets and actions are held by Ref and
 * tested before use, because handlers run in between.
 */
#include "engine/input/input_system.h"

#include "engine/core/clock.h"
#include "engine/input/input_action_set.h"
#include "engine/input/interface_input.h"

namespace {

std::vector<Ref<InputActionSet>> sets;

/// The actions that are enabled now. One that a handler enables later must not hear the same press.
std::vector<Ref<InputAction>> EnabledActions() {
    // Sets that have ended leave the list here; nothing else takes them out.
    std::erase_if(sets, [](const Ref<InputActionSet>& set) { return !set; });
    std::vector<Ref<InputAction>> enabled;
    for (const auto& set : sets) {
        for (InputAction* action : set->Actions()) {
            if (action->IsEnabled()) enabled.push_back(action);
        }
    }
    return enabled;
}

void CheckInitialStates() {
    for (const auto& action : EnabledActions()) {
        // A handler of an action earlier in the list may have ended this one.
        if (action) action->CheckInitialState();
    }
}

class Dispatcher final : public Devices::Listener {
public:
    explicit Dispatcher(const InputSystem::Interface& interface) : interface(interface) {}

private:
    void OnReportBegins() override { interface.BeginReport(); }
    void OnKey(const KeySample& key) override { interface.OnKey(key); }
    void OnReportEnds() override { interface.EndReport(); }

    void OnUsed(InputDevice device) override {
        InputSystem::OnDeviceUsed(device);
        // Comes after the event, since its handlers may have enabled actions or changed a filter.
        CheckInitialStates();
    }

    void OnChanged(const std::vector<ControlState>& changes) override {
        for (const auto& action : EnabledActions()) {
            if (action) action->Process(changes);
        }
    }

    void OnDisconnected(InputDevice device) override { InputSystem::OnDeviceLost(device); }

    const InputSystem::Interface& interface;
};

} // namespace

double InputSystem::Now() {
    return Time::RealNow();
}

void InputSystem::Update(const Interface& interface) {
    CheckInitialStates();
    Dispatcher dispatcher(interface);
    Devices::ApplyReports(dispatcher);
    // Closes the frame's navigation before OnAfterUpdate, whose handlers can then read it.
    InterfaceInput::Update();
    OnAfterUpdate();
}

void InputSystem::Reset(bool handheld) {
    Devices::Reset(handheld);
    InterfaceInput::Reset();
}

void InputSystem::Enlist(InputActionSet& set) {
    sets.push_back(&set);
}
