/*
 * Drives the bridge from the game's achievements to the account with a service that records each
 * request. Connect stands for a new run: the game's own achievements are cleared and a new bridge
 * is built, while the service keeps what it was given. Unlock and Requests then step the engine
 * and return the ids asked for since the last look, so each expectation covers just the action
 * before it.
 */
#include "game/achievements/game_achievements.h"
#include "game/achievements/google_play_achievements.h"
#include "game/platform/folder_game_service.h"
#include "support/engine_test.h"

namespace {

using Ids = std::vector<std::string>;
using enum AchievementName;

/// Our own service, which notes the unlocks that it is asked for and can refuse one.
struct WatchedService : FolderGameService {
    Ids requests;
    std::string refused;

    // A refused id is still recorded, so a test sees the attempt. The refusal is answered within
    // the call and never reaches the folder, so the account does not hold it afterwards.
    void UnlockAchievement(std::string id, std::function<void(bool)> callback) override {
        requests.push_back(id);
        if (id == refused) return callback(false);
        FolderGameService::UnlockAchievement(id, callback);
    }
};

class Bridge : public EngineTest {
protected:
    Bridge() {
        service->folder = "service";
        service->playerId = "player";
        service->Activate();
        service->Authenticate([](ServiceStatus) {});
        Step(5);
        table->entries = {{"Elementary", "first"}, {"MasterOfDeduction", "master"}, {"LastAct", ""}, {"Blimey", "egg"}};
    }

    /// As a new run does. Answers what is then requested unasked.
    Ids Connect() {
        // The old bridge goes first, so that it does not hear the clearing; the new one is built
        // after it for the same reason.
        bridge.reset();
        game->ClearAllAchievements();
        bridge.emplace(table, *service);
        return Requests();
    }

    Ids Unlock(AchievementName achievement) {
        game->UnlockAchievement(achievement);
        return Requests();
    }

    Ids Requests() {
        Step(10);
        // Leaves the list empty for the next look.
        return std::exchange(service->requests, {});
    }

    Ref<WatchedService> service = Scene::Create("Service")->Add<WatchedService>();
    Ref<GameAchievements> game = Scene::Create("Achievements")->Add<GameAchievements>();
    Asset<AchievementsTable> table = std::make_shared<AchievementsTable>();
    std::optional<GooglePlayAchievements> bridge;
};

TEST_F(Bridge, TheShippedTableGivesTheMasterOnlyAfterAllFourteenOthers) {
    table = Assets::Load<AchievementsTable>("achievements.json");
    Connect();
    // The loop unlocks 1 to 13, one request each. The fourteenth, CrazyCatDetective, completes the
    // set and so brings two.
    for (int value = 1; value < ACHIEVEMENT_COUNT - 1; ++value) EXPECT_EQ(Unlock(AchievementName(value)).size(), 1u);
    EXPECT_EQ(Unlock(CrazyCatDetective), (Ids{"crazy_cat_detective", "master_of_deduction"}));

    bridge->ShowAchievementsUI();
    Step(5);
    EXPECT_EQ(TestLog::Take("Achievement: "), ACHIEVEMENT_COUNT);
}

TEST_F(Bridge, WhatTheAccountHoldsIsNotSentAgainButCountsTowardsTheMaster) {
    Connect();
    EXPECT_EQ(Unlock(Elementary), Ids{"first"});
    EXPECT_EQ(Connect(), Ids{});
    EXPECT_EQ(Unlock(Elementary), Ids{});
    // Only "egg" is new in this run; "first" counts from the account, and the two together earn
    // the master.
    EXPECT_EQ(Unlock(Blimey), (Ids{"egg", "master"}));

    game->ClearAchievement(Blimey);
    // A cleared achievement is sent again when it is earned again, but the master is not.
    EXPECT_EQ(Unlock(Blimey), Ids{"egg"});
}

TEST_F(Bridge, AFailedUnlockIsTriedAgainInTheNextRunAndSoIsTheMaster) {
    Connect();
    service->refused = "egg";
    EXPECT_EQ(Unlock(Blimey), Ids{"egg"});
    EXPECT_EQ(TestLog::Take("[GPG Achievements] Failed to unlock 'Blimey'."), 1);
    // The refused "egg" does not count, so the master is not asked for yet.
    EXPECT_EQ(Unlock(Elementary), Ids{"first"});

    service->refused = "master";
    Connect();
    EXPECT_EQ(Unlock(Blimey), (Ids{"egg", "master"}));

    service->refused = "";
    // The account now holds both others, so the master is requested on connecting, with no unlock
    // to prompt it.
    EXPECT_EQ(Connect(), Ids{"master"});
    EXPECT_EQ(Connect(), Ids{});
}

TEST_F(Bridge, OnlyMappedAchievementsAreSent) {
    // Blimey is listed twice, and the entry with "egg" is the one that takes effect.
    table->entries = {{"Blimey", ""}, {"LastAct", ""}, {"Blimey", "egg"}};
    Connect();
    EXPECT_EQ(Unlock(LastAct), Ids{});
    EXPECT_EQ(Unlock(FieldWork), Ids{});
    EXPECT_EQ(TestLog::Take("[GPG Achievements] No mapping for '"), 2);
    EXPECT_EQ(Unlock(Blimey), Ids{"egg"});
}

TEST_F(Bridge, OnceDisposedItHearsNeitherTheGameNorLateAnswers) {
    Connect();
    // The request goes out, but its answer is still pending when the bridge is disposed of; the
    // log check shows that the answer is then ignored.
    game->UnlockAchievement(Elementary);
    bridge->Dispose();
    bridge->Dispose();
    game->UnlockAchievement(Blimey);
    bridge.reset();
    EXPECT_EQ(Requests(), Ids{"first"});
    EXPECT_EQ(TestLog::Take("Unlocked 'Elementary'"), 0);
}

} // namespace
