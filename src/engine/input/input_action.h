#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/event.h"
#include "engine/input/devices.h"

class InputAction;

enum class InputActionType {
    /// Performed once for each press.
    Button,
    /// Performed whenever the value of its most deflected control changes, and canceled at rest.
    Value,
    /// Performed at every change of any of its controls: for a button, at the release too.
    PassThrough
};
DATA_ENUM(InputActionType, Button, Value, PassThrough)

enum class InputActionPhase { Started, Performed, Canceled };

/// What an action's handlers are told.
struct CallbackContext {
    const InputAction* Action = nullptr;
    InputActionPhase Phase = InputActionPhase::Performed;
    InputDevice Device;
    /// Buttons and axes use only x.
    Vec2 Value{0, 0};

    float Axis() const { return Value.x; }
    bool IsPressed() const { return Value.x >= PRESS_POINT; }
};

/// Ties a control to an action; or is the head of a composite ("2DVector", "1DAxis"), or one of its parts.
struct InputBinding {
    std::string Name;
    std::string Id;
    std::string Path;
    /// Separated by ";". Without any it belongs to every control scheme.
    std::string Groups;
    std::string Action;
    bool IsComposite = false;
    bool IsPartOfComposite = false;

    void Read(const Data& data);
    /// Whether it agrees with each text that `mask` sets.
    bool Matches(const InputBinding& mask) const;
};

/// Which bindings and devices count; all of them where nothing is said.
struct InputFilter {
    std::optional<InputBinding> BindingMask;
    std::optional<std::vector<InputDevice>> Devices;

    bool Allows(const InputBinding& binding) const { return !BindingMask || binding.Matches(*BindingMask); }
    bool Allows(InputDevice device) const;
};

/// Something the player can do, whatever the device: `UI().Cancel().Performed.Add(this, &View::OnCancel)`.
class InputAction : public Tracked {
public:
    /// Takes those of the map's bindings that name it.
    InputAction(const Data& data, const std::vector<InputBinding>& mapBindings, const InputFilter& filter);

    Event<const CallbackContext&> Started;
    Event<const CallbackContext&> Performed;
    Event<const CallbackContext&> Canceled;

    const std::string& Name() const { return name; }
    const std::string& Id() const { return id; }
    InputActionType Type() const { return type; }
    const std::vector<InputBinding>& Bindings() const { return bindings; }

    bool IsEnabled() const { return enabled; }
    void Enable();
    void Disable();

    /// Zero while it is disabled. Buttons and axes use only x.
    Vec2 ReadValue() const { return current.Value; }
    bool WasPerformedThisFrame() const;

    // For the action set

    /// Forgets what is being held, as when the bindings in force have changed.
    void Restart();
    /// Reacts to a control that was already deflected when the action was enabled, if the action asks for that.
    void CheckInitialState();
    void Process(const std::vector<ControlState>& changes);

private:
    struct Reading {
        InputDevice Device;
        Vec2 Value{0, 0};
    };

    bool Binds(const InputBinding& binding, const ControlState& control) const;
    Reading ReadControl(const InputBinding& binding) const;
    Reading ReadComposite(std::size_t head) const;
    Reading Strongest() const;
    std::optional<Reading> ChangedBy(const std::vector<ControlState>& changes) const;
    void React(const Reading& changed);
    void Perform(const Reading& reading);
    void Cancel();

    std::string name;
    std::string id;
    InputActionType type = InputActionType::Button;
    bool checksInitialState = false;
    std::vector<InputBinding> bindings;
    const InputFilter& filter;

    bool enabled = false;
    bool initialCheckDue = false;
    bool inProgress = false;
    Reading current;
    std::optional<std::int64_t> performedFrame;
};
