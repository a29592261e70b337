/*
 * Carries unlocks from the game's static events to the game service. The name from an event is
 * translated to a service id by the table, then requested unless the id is in unlockedIds. That
 * set is filled by the list loaded at the start and by successful answers, and each of these also
 * checks whether the master achievement is due.
 */
#include "game/achievements/google_play_achievements.h"

#include <algorithm>
#include <utility>

#include "game/achievements/game_achievements.h"

GooglePlayAchievements::GooglePlayAchievements(Asset<AchievementsTable> table, IGameService& service)
    : table(std::move(table)), service(service) {
    this->table->BuildLookup();
    GameAchievements::OnAchievementUnlocked.Add(this, &GooglePlayAchievements::OnUnlocked);
    GameAchievements::OnAchievementCleared.Add(this, &GooglePlayAchievements::OnCleared);

    // Without a sign-in the events are still heard, but nothing is known of what the service
    // holds.
    if (!service.IsAuthenticated()) return;
    // The answer may arrive after this object is gone; self is then empty and the answer is
    // dropped.
    service.LoadAchievements([self = Ref<GooglePlayAchievements>(this)](IGameService::Achievements achievements) {
        if (self && achievements) self->OnLoaded(*achievements);
    });
}

void GooglePlayAchievements::ShowAchievementsUI() {
    if (service.IsAuthenticated()) service.ShowAchievementsUI();
}

void GooglePlayAchievements::Dispose() {
    // Makes a second call do nothing.
    if (std::exchange(disposed, true)) return;
    GameAchievements::OnAchievementUnlocked.RemoveAll(this);
    GameAchievements::OnAchievementCleared.RemoveAll(this);
}

void GooglePlayAchievements::OnLoaded(const std::vector<ServiceAchievement>& achievements) {
    for (const ServiceAchievement& achievement : achievements) {
        if (achievement.Completed) unlockedIds.insert(achievement.Id);
    }
    // If its request failed in an earlier run, no unlock is left that would repeat it.
    CheckMasterAchievement();
}

void GooglePlayAchievements::OnUnlocked(const std::string& name, int value) {
    Log::Info("[GPG Achievements] Unlocking '{}' ({}).", name, value);
    const auto id = table->TryGetId(name);
    if (!id) return Log::Warning("[GPG Achievements] No mapping for '{}'.", name);
    if (unlockedIds.contains(*id)) return;

    // The id is recorded only once the service confirms it, so after a failure a new announcement
    // sends the request again.
    service.UnlockAchievement(*id, [self = Ref<GooglePlayAchievements>(this), name, id](bool success) {
        if (self) self->OnUnlockAnswered(name, *id, success);
    });
}

void GooglePlayAchievements::OnUnlockAnswered(const std::string& name, const std::string& id, bool success) {
    if (!success) return Log::Warning("[GPG Achievements] Failed to unlock '{}'.", name);
    unlockedIds.insert(id);
    Log::Info("[GPG Achievements] Unlocked '{}' ({}).", name, id);
    CheckMasterAchievement();
}

void GooglePlayAchievements::OnCleared(const std::string& name, int) {
    // Forgets the id here only, without a call to the service. The next unlock of this name is
    // then sent again.
    if (const auto id = table->TryGetId(name)) unlockedIds.erase(*id);
}

void GooglePlayAchievements::CheckMasterAchievement() {
    const std::string master = NameOf(AchievementName::MasterOfDeduction);
    const auto id = table->TryGetId(master);
    if (!id || unlockedIds.contains(*id)) return;

    // An entry holds the master back if it is another achievement, has an id and that id is not
    // yet confirmed. Entries without an id are skipped, since they could never be confirmed.
    const auto isMissing = [&](const AchievementEntry& entry) {
        return entry.achievementName != master && !entry.id.empty() && !unlockedIds.contains(entry.id);
    };
    if (std::ranges::any_of(table->entries, isMissing)) return;

    // The answer goes straight into the set and not through OnUnlockAnswered, as nothing further
    // depends on the master.
    service.UnlockAchievement(*id, [self = Ref<GooglePlayAchievements>(this), id](bool success) {
        if (self && success) self->unlockedIds.insert(*id);
    });
}
