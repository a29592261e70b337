/*
 * Raises one cutscene advance event for the General Click and UI Submit actions, with SetListening
 * adding and removing the same handler on both.
 */
#include "game/controls/comic_cutscene_game_input_bridge.h"

#include "engine/scene/component_registry.h"
#include "game/controls/input_manager.h"

REGISTER_COMPONENT(ComicCutsceneGameInputBridge);

void ComicCutsceneGameInputBridge::SetListening(bool enabled) {
    // Repeating the same value must do nothing, or OnAdvance would be added twice and one press
    // would raise the event twice.
    if (enabled == _listening) return;
    _listening = enabled;

    const auto input = InputManager::Instance();
    if (!input) return;
    for (InputAction* action : {&input->General().Click(), &input->UI().Submit()}) {
        if (enabled) {
            action->Performed.Add(this, &ComicCutsceneGameInputBridge::OnAdvance);
        } else {
            action->Performed.RemoveAll(this);
        }
    }
}

bool ComicCutsceneGameInputBridge::IsGameInputAvailable() const {
    return InputManager::Instance() != nullptr;
}

void ComicCutsceneGameInputBridge::OnAdvance(const CallbackContext& context) {
    // The click action is performed on release as well, and a slow click must not count twice.
    if (_listening && context.Phase == InputActionPhase::Performed && context.IsPressed()) _advancePerformed();
}
