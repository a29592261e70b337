#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_action.h"

/// Actions that are enabled and disabled together.
class InputActionMap {
public:
    InputActionMap(const Data& data, const InputFilter& filter);

    const std::string& Name() const { return name; }
    const std::string& Id() const { return id; }
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return actions; }
    const std::vector<InputBinding>& Bindings() const { return bindings; }
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;

    /// True while any of its actions is.
    bool IsEnabled() const;
    void Enable();
    void Disable();

private:
    std::string name;
    std::string id;
    std::vector<InputBinding> bindings;
    std::vector<std::unique_ptr<InputAction>> actions;
};

/// A way of playing: some devices, and the group of bindings that goes with them.
struct ControlScheme {
    struct Requirement {
        std::string DevicePath;
        bool IsOptional = false;

        void Read(const Data& data);
    };

    std::string Name;
    std::string BindingGroup;
    std::vector<Requirement> Requirements;

    void Read(const Data& data);
    /// The first of `candidates` for each requirement; none when a required device is missing.
    std::optional<std::vector<InputDevice>> PickDevices(const std::vector<InputDevice>& candidates) const;
};

/// Action maps and control schemes, read from a document. It hears the devices for as long as it exists.
class InputActionSet : public Tracked {
public:
    /// Throws DataError.
    explicit InputActionSet(const Data& document);

    const std::string& Name() const { return name; }
    const std::vector<ControlScheme>& ControlSchemes() const { return schemes; }
    std::optional<std::size_t> FindControlSchemeIndex(std::string_view schemeName) const;
    InputActionMap* FindMap(std::string_view mapName, bool throwIfNotFound = false) const;

    /// Of all maps, in document order.
    const std::vector<InputAction*>& Actions() const { return actions; }
    std::vector<InputBinding> Bindings() const;
    /// By "Action", "Map/Action" or id.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
    /// The index, among its action's bindings, of the first binding that matches; else -1 and no action.
    int FindBinding(const InputBinding& mask, InputAction*& action) const;

    void Enable();
    void Disable();

    const InputFilter& Filter() const { return filter; }
    void SetFilter(InputFilter value);

private:
    std::string name;
    InputFilter filter;
    std::vector<std::unique_ptr<InputActionMap>> maps;
    std::vector<InputAction*> actions;
    std::vector<ControlScheme> schemes;
};
