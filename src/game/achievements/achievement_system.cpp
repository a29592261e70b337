/*
 * Turns events of the game into achievement unlocks. Start subscribes to the level, hint, case and
 * secret file events; the handlers then compare an index or a count from the saved progress with
 * the limits in the header. Nothing is remembered here: the same unlock may be requested many
 * times, and GameAchievements drops the repeats.
 */
#include "game/achievements/achievement_system.h"

#include "engine/scene/component_registry.h"
#include "game/achievements/game_achievements.h"
#include "game/flow/game_manager.h"
#include "game/level/case_system.h"
#include "game/level/hint_system.h"
#include "game/saving/save_manager.h"
#include "game/secret_files/secret_files_system.h"

REGISTER_COMPONENT(AchievementSystem);

namespace {

void Unlock(AchievementName achievement) {
    GameAchievements::Instance()->UnlockAchievement(achievement);
}

const UserState& Progress() {
    return SaveManager::Instance()->UserState();
}

} // namespace

void AchievementSystem::Start() {
    CaseSystem::Instance()->OnLevelComplete.Add(this, &AchievementSystem::OnLevelComplete);
    HintSystem::Instance()->OnHintUnlocked.Add(this, &AchievementSystem::OnHintUnlocked);
    GameManager::Instance()->OnCaseCompleted.Add(this, &AchievementSystem::OnCaseCompleted);
    GameManager::Instance()->OnSecretFileCompleted.Add(this, &AchievementSystem::OnSecretFileCompleted);
    // This event is static, so unlike the others it needs no instance to subscribe to.
    SecretFilesSystem::OnBlimeyCodeActivated.Add(this, &AchievementSystem::OnBlimeyCodeActivated);
}

void AchievementSystem::OnLevelComplete(int caseIndex, int levelIndex) {
    // A secret file is reported with these numbers too.
    if (caseIndex == 0 && levelIndex == 0 && !CaseSystem::Instance()->IsSecretFile()) {
        Unlock(AchievementName::Elementary);
    }
    // The counts include the level just finished only if the progress is updated before the event
    // is raised. Reaching or passing the limit is enough, so an unlock that was missed is
    // requested again after a later level.
    if (Progress().FlawlessLevels.size() >= FLAWLESS_LOGIC_LEVEL_COUNT) Unlock(AchievementName::FlawlessLogic);
    if (Progress().HintlessLevels.size() >= PURE_DEDUCTION_LEVEL_COUNT) Unlock(AchievementName::PureDeduction);
}

void AchievementSystem::OnCaseCompleted(int caseIndex) {
    Log::Info("[AchievementSystem] Case completed: {}", caseIndex);
    // Only the cases 0 to 2 have an achievement of their own; other indices unlock nothing.
    if (caseIndex == 0) Unlock(AchievementName::FatalChord);
    if (caseIndex == 1) Unlock(AchievementName::LastAct);
    if (caseIndex == 2) Unlock(AchievementName::StolenTime);
}

void AchievementSystem::OnHintUnlocked() {
    const std::size_t count = Progress().HintsUnlocked.size();
    // The limits build on each other: with 5 hints, those for 1 and 5 are met and the one for 15
    // is not.
    if (count >= HERE_KITTY_HINT_COUNT) Unlock(AchievementName::HereKitty);
    if (count >= FELINE_FIXATION_HINT_COUNT) Unlock(AchievementName::FelineFixation);
    if (count >= CRAZY_CAT_DETECTIVE_HINT_COUNT) Unlock(AchievementName::CrazyCatDetective);
}

void AchievementSystem::OnSecretFileCompleted() {
    const std::size_t count = Progress().SecretFilesProgress.CompletedKeys.size();
    // Cumulative as well: 25 completed files meet the limits 1, 10 and 25, but not 40.
    if (count >= SECRET_FILES_MARLOWIND_COUNT) Unlock(AchievementName::Marlowind);
    if (count >= SECRET_FILES_INTERNATIONAL_COUNT) Unlock(AchievementName::InternationalReputation);
    if (count >= SECRET_FILES_FIELD_WORK_COUNT) Unlock(AchievementName::FieldWork);
    if (count >= MAX_SECRET_FILES_COUNT) Unlock(AchievementName::SecretFiles);
}

void AchievementSystem::OnBlimeyCodeActivated() {
    Unlock(AchievementName::Blimey);
}
