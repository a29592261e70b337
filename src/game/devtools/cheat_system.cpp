/*
 * Polls the keyboard each frame and turns key presses into shortcuts for the running level, the
 * saved progress and the secret files. Initialize must run first, because Tick does nothing until
 * it has found the argument. The level's keys come before the check on the save manager, so they
 * work even while the saves are not yet initialized.
 */
#include "game/devtools/cheat_system.h"

#include "engine/core/application.h"
#include "game/devtools/key.h"
#include "game/level/case_system.h"
#include "game/saving/save_manager.h"
#include "game/secret_files/secret_files_system.h"

namespace {

constexpr int CASES_WITH_A_KEY = 3;

void ClearProgress(SaveManager& saves) {
    saves.ResetSaveState();
    saves.ClearUserState();
    saves.ClearFlagState();
    Log::Info("Save state cleared");
}

void UnlockPressedCase(SaveManager& saves) {
    // Counts down and returns at the first match, so with 1 and 3 pressed in one frame just case 3
    // is unlocked.
    for (int number = CASES_WITH_A_KEY; number >= 1; --number) {
        if (Key{std::to_string(number)}.WasPressed()) {
            // Keys count from 1 and cases from 0: key 3 unlocks index 2.
            return saves.UnlockCase(number - 1, CaseSystem::Instance()->CaseLibrary().get());
        }
    }
}

} // namespace

void CheatSystem::Initialize() {
    _enabled = Application::HasArgument("--cheats");
    if (_enabled) Log::Info("Cheats enabled");
}

void CheatSystem::Tick() {
    if (!_enabled) return;

    if (const Ref<CaseSystem> level = CaseSystem::Instance(); level->LevelLoaded()) {
        if (Key{"p"}.WasPressed()) level->UncoverAllClues(true, false);
        if (Key{"o"}.WasPressed()) level->FillTable();
    }

    SaveManager& saves = *SaveManager::Instance();
    if (!saves.Initialized()) return;
    if (Key{"l"}.WasPressed()) ClearProgress(saves);
    if (Key{"c"}.IsHeld()) UnlockPressedCase(saves);
    TryUnlockAllSecretFilesViaTimedSecretInput();
}

void CheatSystem::TryUnlockAllSecretFilesViaTimedSecretInput() {
    if (Key{"s"}.WasPressed()) {
        Log::Info("Unlocking all secret files");
        SecretFilesSystem::Instance()->UnlockSecretFiles();
    } else if (Key{"d"}.WasPressed()) {
        Log::Info("Locking all secret files");
        SecretFilesSystem::Instance()->LockAllSecretFiles();
    }
}
