/*
 * Builds action maps, actions and control schemes from a document, then finds, enables and filters
 * them. A map owns its actions; the set owns the maps and keeps a flat list of plain pointers to
 * the same actions, for work that crosses maps. The one filter lives in the set and reaches each
 * action by reference, through the map's constructor. Lookups take the first match in document
 * order.
 */
#include "engine/input/input_action_set.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/input_system.h"

namespace {

// Its null converts to whichever pointer type the caller returns, so maps and actions can share
// it.
std::nullptr_t NotFound(bool shouldThrow, std::string_view what, std::string_view name, std::string_view owner) {
    if (shouldThrow) throw std::out_of_range(fmt::format("There is no {} \"{}\" in \"{}\".", what, name, owner));
    return nullptr;
}

} // namespace

InputActionMap::InputActionMap(const Data& data, const InputFilter& filter) : name(data["name"].As<std::string>()) {
    data.Read("id", id);
    // Read before the actions, as each of them picks its own out of this list while it is being
    // made.
    data.Read("bindings", bindings);
    for (const Data& action : data["actions"].Items()) {
        actions.push_back(std::make_unique<InputAction>(action, bindings, filter));
    }
    // Needs the finished list of actions: a binding is rejected if its action is neither a name
    // nor an id in it.
    for (const Data& binding : data["bindings"].Items()) {
        if (!FindAction(binding["action"].As<std::string>())) binding["action"].Fail("the map has no such action");
    }
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    for (const auto& action : actions) {
        if (action->Name() == nameOrId || action->Id() == nameOrId) return action.get();
    }
    return NotFound(throwIfNotFound, "action", nameOrId, name);
}

bool InputActionMap::IsEnabled() const {
    return std::ranges::any_of(actions, &InputAction::IsEnabled);
}

void InputActionMap::Enable() {
    for (const auto& action : actions) action->Enable();
}

void InputActionMap::Disable() {
    for (const auto& action : actions) action->Disable();
}

void ControlScheme::Requirement::Read(const Data& data) {
    DevicePath = data["devicePath"].As<std::string>();
    data.Read("isOptional", IsOptional);
}

void ControlScheme::Read(const Data& data) {
    Name = data["name"].As<std::string>();
    data.Read("bindingGroup", BindingGroup);
    data.Read("devices", Requirements);
}

// A path is compared with the device's kind in angle brackets. Without requirements the result is
// an empty list, which is not the same as none.
std::optional<std::vector<InputDevice>> ControlScheme::PickDevices(const std::vector<InputDevice>& candidates) const {
    std::vector<InputDevice> picked;
    for (const Requirement& requirement : Requirements) {
        const auto match = std::ranges::find(candidates, requirement.DevicePath, [](InputDevice device) {
            return fmt::format("<{}>", NameOf(device.Kind));
        });
        if (match != candidates.end()) {
            picked.push_back(*match);
        } else if (!requirement.IsOptional) {
            return std::nullopt;
        }
    }
    return picked;
}

InputActionSet::InputActionSet(const Data& document) {
    if (document["version"].As<int>() != 1) document["version"].Fail("only version 1 is understood");
    document.Read("name", name);
    document.Read("controlSchemes", schemes);
    for (const Data& map : document["maps"].Items()) {
        maps.push_back(std::make_unique<InputActionMap>(map, filter));
        // These pointers stay good while `maps` grows, since each action is held by its own
        // unique_ptr.
        for (const auto& action : maps.back()->Actions()) actions.push_back(action.get());
    }
    // Comes last, so that a document that fails to read is never enlisted as a half-made set.
    InputSystem::Enlist(*this);
}

std::optional<std::size_t> InputActionSet::FindControlSchemeIndex(std::string_view schemeName) const {
    const auto scheme = std::ranges::find(schemes, schemeName, &ControlScheme::Name);
    if (scheme == schemes.end()) return std::nullopt;
    return scheme - schemes.begin();
}

InputActionMap* InputActionSet::FindMap(std::string_view mapName, bool throwIfNotFound) const {
    const auto map = std::ranges::find(maps, mapName, &InputActionMap::Name);
    return map != maps.end() ? map->get() : NotFound(throwIfNotFound, "action map", mapName, name);
}

std::vector<InputBinding> InputActionSet::Bindings() const {
    std::vector<InputBinding> all;
    for (const auto& map : maps) all.insert(all.end(), map->Bindings().begin(), map->Bindings().end());
    return all;
}

InputAction* InputActionSet::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    const std::size_t slash = nameOrId.find('/');
    const bool namesMap = slash != nameOrId.npos;
    for (const auto& map : maps) {
        // "UI/Cancel" has its slash at 2, so only a map named "UI" is searched, for "Cancel".
        // Without a slash each map is asked in turn for the whole text.
        if (namesMap && map->Name() != nameOrId.substr(0, slash)) continue;
        if (InputAction* action = map->FindAction(namesMap ? nameOrId.substr(slash + 1) : nameOrId)) return action;
    }
    return NotFound(throwIfNotFound, "action", nameOrId, name);
}

// The index counts within one action: if the first has three bindings and none matches, a match on
// the second action's second binding gives 1, not 4.
int InputActionSet::FindBinding(const InputBinding& mask, InputAction*& action) const {
    for (InputAction* candidate : actions) {
        const auto& bindings = candidate->Bindings();
        const auto match = std::ranges::find_if(bindings, [&](const InputBinding& each) { return each.Matches(mask); });
        if (match == bindings.end()) continue;
        action = candidate;
        return static_cast<int>(match - bindings.begin());
    }
    action = nullptr;
    return -1;
}

void InputActionSet::Enable() {
    for (const auto& map : maps) map->Enable();
}

void InputActionSet::Disable() {
    for (const auto& map : maps) map->Disable();
}

void InputActionSet::SetFilter(InputFilter value) {
    // The actions refer to this very object, so assigning to it changes what they see. They
    // restart only once the new filter is in force.
    filter = std::move(value);
    for (InputAction* action : actions) action->Restart();
}
