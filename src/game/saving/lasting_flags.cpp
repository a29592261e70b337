/*
 * Makes flags lasting; one already set returns early, so it never restarts the save's delay.
 */
#include "game/saving/lasting_flags.h"

#include "game/puzzle/flag_system.h"
#include "game/saving/save_manager.h"

bool SetFlagForGood(std::string_view flag) {
    if (FlagSystem::HasFlag(flag)) return false;
    FlagSystem::SetFlag(flag, true);
    SaveManager::Instance()->RequestSaveFlags();
    return true;
}
