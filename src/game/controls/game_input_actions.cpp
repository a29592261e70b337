/*
 * Parses the embedded action document and connects its named actions to the methods of callback
 * interfaces. One MapOf table per interface drives both the constructor's check and the
 * subscriptions that AddCallbacks makes. Each registered instance gets a list entry that owns its
 * subscriptions, and erasing the entry ends them. A further interface needs a table, a
 * RequireActions call, a list in the registrations tuple and an explicit instantiation.
 */
#include "game/controls/game_input_actions.h"

#include <algorithm>

namespace {

// The include supplies the initializer itself, so that file must hold string literal text, which
// is compiled into the program.
constexpr std::string_view DOCUMENT =
#include "game/controls/base_input_actions.inc"
    ;

template <class Callbacks>
struct Handler {
    std::string_view Action;
    void (Callbacks::*Method)(const CallbackContext&);
};

// Left undefined, so an interface without a specialization fails to compile.
template <class Callbacks>
struct MapOf;

template <>
struct MapOf<IGeneralActions> {
    static constexpr std::string_view NAME = "General";
    static constexpr Handler<IGeneralActions> HANDLERS[] = {
        {"Point", &IGeneralActions::OnPoint},
        {"Click", &IGeneralActions::OnClick},
        {"Move", &IGeneralActions::OnMove},
    };
};

template <>
struct MapOf<IUIActions> {
    static constexpr std::string_view NAME = "UI";
    static constexpr Handler<IUIActions> HANDLERS[] = {
        {"Navigate", &IUIActions::OnNavigate},
        {"Submit", &IUIActions::OnSubmit},
        {"Cancel", &IUIActions::OnCancel},
        {"ScrollWheel", &IUIActions::OnScrollWheel},
        {"Tab", &IUIActions::OnTab},
        {"CloseTable", &IUIActions::OnCloseTable},
        {"Pause", &IUIActions::OnPause},
        {"Validate", &IUIActions::OnValidate},
        {"Hint", &IUIActions::OnHint},
        {"Previous", &IUIActions::OnPrevious},
        {"Next", &IUIActions::OnNext},
        {"Restart", &IUIActions::OnRestart},
        {"Yes", &IUIActions::OnYes},
        {"No", &IUIActions::OnNo},
        {"Skip", &IUIActions::OnSkip},
        {"SecretFilesGallery", &IUIActions::OnSecretFilesGallery},
        {"SecretFilesInput", &IUIActions::OnSecretFilesInput},
        {"CreditsScroll", &IUIActions::OnCreditsScroll},
        {"ToggleAutoSort", &IUIActions::OnToggleAutoSort},
    };
};

template <>
struct MapOf<IGameplayActions> {
    static constexpr std::string_view NAME = "Gameplay";
    // Previous, Next and Pause also stand in the UI table; lookups stay within one map, so they do
    // not clash.
    static constexpr Handler<IGameplayActions> HANDLERS[] = {
        {"OpenTable", &IGameplayActions::OnOpenTable}, {"Interact", &IGameplayActions::OnInteract},
        {"Previous", &IGameplayActions::OnPrevious},   {"Next", &IGameplayActions::OnNext},
        {"Pause", &IGameplayActions::OnPause},
    };
};

template <class Callbacks>
void RequireActions(const InputActionSet& set) {
    // Passing true makes a missing name throw, which is the whole purpose here: the actions found
    // are dropped.
    const InputActionMap& map = *set.FindMap(MapOf<Callbacks>::NAME, true);
    for (const auto& handler : MapOf<Callbacks>::HANDLERS) map.FindAction(handler.Action, true);
}

} // namespace

GameInputActions::GameInputActions()
    : asset(std::make_unique<InputActionSet>(Data::Parse(DOCUMENT, "base_input_actions.inc"))) {
    RequireActions<IGeneralActions>(*asset);
    RequireActions<IUIActions>(*asset);
    RequireActions<IGameplayActions>(*asset);
}

bool GameInputActions::Contains(const InputAction* action) const {
    return std::find(begin(), end(), action) != end();
}

const ControlScheme& GameInputActions::Scheme(std::string_view name, int& cachedIndex) const {
    // The index is looked up once and then kept, so it relies on the order of the schemes staying
    // the same.
    if (cachedIndex == -1) cachedIndex = static_cast<int>(Asset()->FindControlSchemeIndex(name).value());
    return ControlSchemes()[cachedIndex];
}

template <class Callbacks>
InputActionMap& GameInputActions::MapView<Callbacks>::Get() const {
    return *wrapper.Asset()->FindMap(MapOf<Callbacks>::NAME, true);
}

template <class Callbacks>
void GameInputActions::MapView<Callbacks>::AddCallbacks(Callbacks* instance) const {
    auto& registered = std::get<Registrations<Callbacks>>(wrapper.registrations);
    // Dead entries go first: a new instance may sit at the address of a destroyed one and would
    // otherwise pass for a duplicate.
    registered.remove_if([](const auto& each) { return each.Life.IsExpired(); });
    if (!instance || std::ranges::count(registered, instance, &Registration<Callbacks>::Instance) > 0) return;

    auto* registration = &registered.emplace_back();
    registration->Instance = instance;
    // An instance that is not Tracked leaves Life empty, so its destruction cannot be noticed
    // here.
    registration->Life = dynamic_cast<const Tracked*>(instance);
    for (const auto& handler : MapOf<Callbacks>::HANDLERS) {
        const auto call = [registration, method = handler.Method](const CallbackContext& context) {
            if (!registration->Life.IsExpired()) (registration->Instance->*method)(context);
        };
        InputAction& action = Action(handler.Action);
        // One method hears all three phases and must tell them apart by the context. The three
        // General handlers thus make 3 x 3 = 9 subscriptions.
        for (auto* event : {&action.Started, &action.Performed, &action.Canceled}) event->Add(registration, call);
    }
}

template <class Callbacks>
void GameInputActions::MapView<Callbacks>::RemoveCallbacks(Callbacks* instance) const {
    auto& registered = std::get<Registrations<Callbacks>>(wrapper.registrations);
    registered.remove_if([instance](const auto& each) { return each.Instance == instance; });
}

template <class Callbacks>
void GameInputActions::MapView<Callbacks>::SetCallbacks(Callbacks* instance) const {
    // Clearing comes first, so passing null simply leaves the map without callbacks.
    std::get<Registrations<Callbacks>>(wrapper.registrations).clear();
    AddCallbacks(instance);
}

// The member templates are defined in this file alone, so other files link only against the
// instantiations listed here.
template class GameInputActions::MapView<IGeneralActions>;
template class GameInputActions::MapView<IUIActions>;
template class GameInputActions::MapView<IGameplayActions>;
