/*
 * Gives debug builds keys for reloading the scene, changing the time scale and inspecting the UI.
 * DebugKeys::Update filters out frames without a key press, handles the shared keys, then calls
 * ReadOwnKeys for those of the derived component.
 */
#include "game/devtools/debug_keys.h"

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_input.h"
#include "game/devtools/key.h"
#include "game/devtools/localization_dump.h"
#include "game/saving/save_manager.h"
#include "game/views/ui_system.h"

REGISTER_COMPONENT(BasicDebugOptions);
REGISTER_COMPONENT(DebugController);

namespace {

// Shift has to be down already, or go down in the same frame, when the key is pressed; holding
// both does not repeat.
bool WasPressedWithShift(const char* key) {
    return Key{"leftShift"}.IsHeld() && Key{key}.WasPressed();
}

void LogFocusedElement() {
    if (const Ref<Element> focused = UiInput::FocusedElement()) {
        Log::Error("Currently selected UI element: {}", focused->Name());
    } else {
        Log::Error("NO CURRENTLY selected UI element!");
    }
}

void ReadSharedKeys() {
    if (Key{"f5"}.WasPressed()) Scene::Load(Scene::Name());
    // Works on the present scale: from 1, two presses of T give 4, and one of S then gives 2.
    if (WasPressedWithShift("t")) Time::SetScale(Time::Scale() * 2);
    if (WasPressedWithShift("s")) Time::SetScale(Time::Scale() / 2);
    if (Key{"numpadMultiply"}.WasPressed()) LogFocusedElement();
}

} // namespace

void DebugKeys::Update() {
    // Tested on each frame, so ReadOwnKeys can rely on a debug build and a fresh key press.
    if (!Application::IsDebugBuild() || !Devices::WasAnyPressedThisFrame(DeviceKind::Keyboard)) return;
    // With both components in a scene, a shared key must still act once.
    if (Scene::FindFirst<DebugKeys>() == this) ReadSharedKeys();
    ReadOwnKeys();
}

void BasicDebugOptions::ReadOwnKeys() {
    if (Key{"f9"}.WasPressed()) Log::Warning("{}", DumpProvidedTable());
    if (Key{"f10"}.WasPressed()) Log::Warning("{}", DumpVariables());
}

void DebugController::ReadOwnKeys() {
    if (!WasPressedWithShift("u") || !SaveManager::Instance() || !UISystem::Instance()) return;
    const int sizes = std::ssize(BaseView::FONT_SCALE_CLASSES);
    // Wraps round after the last size: with three sizes, 2 leads to 3 % 3 = 0.
    UISystem::Instance()->OnInterfaceScaleChanged((SaveManager::Instance()->Settings().ButtonScale + 1) % sizes);
}
