/*
 * Gives typed access to the action set and keeps track of who listens to it. General, UI and
 * Gameplay return small views that look up their map and actions by name on each call. Callback
 * registrations live in this class, not in the views, so views can be made and dropped freely.
 * Apart from Asset and Dispose, the members that reach the set need it to be still there, so
 * Dispose comes last.
 */
#pragma once

#include <array>
#include <list>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/input/input_action_set.h"
#include "game/controls/action_callbacks.h"

/// The game's whole vocabulary of controls (base_input_actions.inc), reached by name.
class GameInputActions : public Tracked {
public:
    /// What the typed views of the three maps share. A view is a cheap handle.
    template <class Callbacks>
    class MapView {
    public:
        // Keeps a reference, so the view must not outlive the wrapper it came from.
        explicit MapView(GameInputActions& wrapper) : wrapper(wrapper) {}

        // Searches by name each time instead of holding a pointer to the map; the map must exist,
        // as the constructor has checked.
        InputActionMap& Get() const;
        // Lets a view be passed wherever a plain InputActionMap is expected.
        operator InputActionMap&() const { return Get(); }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool IsEnabled() const { return Get().IsEnabled(); }

        /// The instance must be removed before it is destroyed, unless it is Tracked.
        void AddCallbacks(Callbacks* instance) const;
        // Does nothing for an instance that is not registered.
        void RemoveCallbacks(Callbacks* instance) const;
        /// Replaces all that are registered.
        void SetCallbacks(Callbacks* instance) const;

    protected:
        // Searches this view's map only, so UI and Gameplay can each have their own Pause. An
        // unknown name throws.
        InputAction& Action(std::string_view name) const { return *Get().FindAction(name, true); }

    private:
        // Being a reference, it lets the const methods above still change the wrapper's
        // registrations.
        GameInputActions& wrapper;
    };

    // The accessor names repeat the strings in the document; a new action needs an accessor here
    // and a row in the matching MapOf table.
    class GeneralActions : public MapView<IGeneralActions> {
    public:
        using MapView::MapView;

        InputAction& Point() const { return Action("Point"); }
        InputAction& Click() const { return Action("Click"); }
        InputAction& Move() const { return Action("Move"); }
    };

    class UIActions : public MapView<IUIActions> {
    public:
        using MapView::MapView;

        InputAction& Navigate() const { return Action("Navigate"); }
        InputAction& Submit() const { return Action("Submit"); }
        InputAction& Cancel() const { return Action("Cancel"); }
        InputAction& ScrollWheel() const { return Action("ScrollWheel"); }
        InputAction& Tab() const { return Action("Tab"); }
        InputAction& CloseTable() const { return Action("CloseTable"); }
        InputAction& Pause() const { return Action("Pause"); }
        InputAction& Validate() const { return Action("Validate"); }
        InputAction& Hint() const { return Action("Hint"); }
        InputAction& Previous() const { return Action("Previous"); }
        InputAction& Next() const { return Action("Next"); }
        InputAction& Restart() const { return Action("Restart"); }
        InputAction& Yes() const { return Action("Yes"); }
        InputAction& No() const { return Action("No"); }
        InputAction& Skip() const { return Action("Skip"); }
        InputAction& SecretFilesGallery() const { return Action("SecretFilesGallery"); }
        InputAction& SecretFilesInput() const { return Action("SecretFilesInput"); }
        InputAction& CreditsScroll() const { return Action("CreditsScroll"); }
        InputAction& ToggleAutoSort() const { return Action("ToggleAutoSort"); }
    };

    class GameplayActions : public MapView<IGameplayActions> {
    public:
        using MapView::MapView;

        InputAction& OpenTable() const { return Action("OpenTable"); }
        InputAction& Interact() const { return Action("Interact"); }
        InputAction& Previous() const { return Action("Previous"); }
        InputAction& Next() const { return Action("Next"); }
        InputAction& Pause() const { return Action("Pause"); }
    };

    /// Throws when the document lacks one of the maps or actions above.
    GameInputActions();

    // Returned by value: each call makes a new view onto the same wrapper.
    GeneralActions General() { return GeneralActions(*this); }
    UIActions UI() { return UIActions(*this); }
    GameplayActions Gameplay() { return GameplayActions(*this); }

    // Each scheme has its own index field, filled at the first call. That write is why these
    // getters are not const.
    const ControlScheme& KeyboardMouseScheme() { return Scheme("Keyboard&Mouse", keyboardMouseSchemeIndex); }
    const ControlScheme& GamepadScheme() { return Scheme("Gamepad", gamepadSchemeIndex); }
    const ControlScheme& TouchScheme() { return Scheme("Touch", touchSchemeIndex); }
    const ControlScheme& JoystickScheme() { return Scheme("Joystick", joystickSchemeIndex); }
    const ControlScheme& XRScheme() { return Scheme("XR", xrSchemeIndex); }

    /// Empty after Dispose.
    Ref<InputActionSet> Asset() const { return asset.get(); }
    // Destroys the set, so references to its maps, actions and schemes end here. The registration
    // lists are left alone.
    void Dispose() { asset.reset(); }

    const std::optional<InputBinding>& BindingMask() const { return Asset()->Filter().BindingMask; }
    // SetFilter takes mask and devices together, so the current devices are passed along; leaving
    // them out would drop the device filter.
    void SetBindingMask(std::optional<InputBinding> mask) { Asset()->SetFilter({std::move(mask), Devices()}); }
    const std::optional<std::vector<InputDevice>>& Devices() const { return Asset()->Filter().Devices; }
    void SetDevices(std::optional<std::vector<InputDevice>> list) {
        // The other half of the same rule: the current binding mask is handed back with the new
        // devices.
        Asset()->SetFilter({BindingMask(), std::move(list)});
    }
    const std::vector<ControlScheme>& ControlSchemes() const { return Asset()->ControlSchemes(); }
    // Returns a new vector, so changing it does not change the set.
    std::vector<InputBinding> Bindings() const { return Asset()->Bindings(); }

    auto begin() const { return Asset()->Actions().begin(); }
    auto end() const { return Asset()->Actions().end(); }
    bool Contains(const InputAction* action) const;
    InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const {
        return Asset()->FindAction(actionNameOrId, throwIfNotFound);
    }
    int FindBinding(const InputBinding& mask, InputAction*& action) const { return Asset()->FindBinding(mask, action); }

    // Acts on the whole set, unlike Enable and Disable of a view, which act on one map.
    void Enable() { Asset()->Enable(); }
    void Disable() { Asset()->Disable(); }

private:
    /// Owns the subscriptions of one instance.
    template <class Callbacks>
    struct Registration : Tracked {
        // Not owned; also the key by which duplicates are found and entries removed.
        Callbacks* Instance = nullptr;
        Ref<const Tracked> Life;
    };
    // A list, because the subscribed lambdas hold the address of their entry, and that address
    // must survive the adding and removing of others.
    template <class Callbacks>
    using Registrations = std::list<Registration<Callbacks>>;

    const ControlScheme& Scheme(std::string_view name, int& cachedIndex) const;

    // Declared before the registrations, so it is destroyed after them and the subscriptions end
    // while their actions still exist.
    std::unique_ptr<InputActionSet> asset;
    // Lists are picked with std::get by type, so each interface may appear only once.
    std::tuple<Registrations<IGeneralActions>, Registrations<IUIActions>, Registrations<IGameplayActions>>
        registrations;
    // -1 in these five fields means that the scheme has not been looked up yet.
    int keyboardMouseSchemeIndex = -1;
    int gamepadSchemeIndex = -1;
    int touchSchemeIndex = -1;
    int joystickSchemeIndex = -1;
    int xrSchemeIndex = -1;
};
