/*
 * Checks which achievements are earned by which events. The systems that own the events are
 * disabled, and the tests raise the events by hand after setting the lists in the user's saved
 * state that the rules count. Each announcement is recorded as its number and name, and Announced
 * hands over those since the last call, in order.
 */
#include "game/achievements/game_achievements.h"
#include "game/flow/game_manager.h"
#include "game/level/case_system.h"
#include "game/level/hint_system.h"
#include "game/secret_files/secret_files_system.h"
#include "support/engine_test.h"
#include "support/start_save_manager.h"

namespace {

using Names = std::vector<std::string>;

/// The rules, beside systems that only lend their events.
class Rules : public EngineTest, public Tracked {
protected:
    Rules() {
        Instantiate(R"({"components": {
            "CaseSystem": {"enabled": false}, "HintSystem": {"enabled": false}, "GameManager": {"enabled": false},
            "GameAchievements": {}, "AchievementSystem": {}}})");
        Step();
        GameAchievements::OnAchievementUnlocked.Add(this, [this](const std::string& name, int value) {
            announced.push_back(fmt::format("{} {}", value, name));
        });
    }

    Names Announced() { return std::exchange(announced, {}); }

    // Members are initialised before the constructor's body, so the save manager is running before
    // the rules are instantiated.
    UserState& user = StartSaveManager(engine)->UserState();
    Names announced;
};

TEST_F(Rules, EachCountUnlocksAtItsThresholdAndOnlyOnce) {
    // Case 1, not case 0: completing level 0 of case 0 also earns Elementary, which would appear
    // in these ladders.
    const auto level = [] { CaseSystem::Instance()->OnLevelComplete(1, 0); };
    const auto hint = [] { HintSystem::Instance()->OnHintUnlocked("0_0"); };
    const auto file = [] { GameManager::Instance()->OnSecretFileCompleted(); };
    const struct {
        Names& keys;
        // A plain function pointer will do, as the lambdas capture nothing and find their systems
        // through Instance().
        void (*happen)();
        std::map<std::size_t, Names> expected;
    } ladders[] = {
        {user.FlawlessLevels, level, {{10, {"6 FlawlessLogic"}}}},
        {user.HintlessLevels, level, {{10, {"5 PureDeduction"}}}},
        {user.HintsUnlocked, hint, {{1, {"12 HereKitty"}}, {5, {"13 FelineFixation"}}, {15, {"14 CrazyCatDetective"}}}},
        {user.SecretFilesProgress.CompletedKeys,
         file,
         {{1, {"7 Marlowind"}}, {10, {"8 InternationalReputation"}}, {25, {"9 FieldWork"}}, {40, {"11 SecretFiles"}}}},
    };
    // The event is raised at every count from 0 to 45, beyond the highest threshold of 40, so an
    // achievement that came early, late or twice would add an entry to `seen`. The lists stay full
    // for the ladders after them: HintlessLevels runs while FlawlessLevels holds 45, and
    // FlawlessLogic must not come again.
    for (const auto& ladder : ladders) {
        std::map<std::size_t, Names> seen;
        for (std::size_t count = 0; count <= 45; ++count) {
            ladder.keys.resize(count);
            ladder.happen();
            if (!announced.empty()) seen[count] = Announced();
        }
        EXPECT_EQ(seen, ladder.expected);
    }
}

TEST_F(Rules, ProgressFromEarlierRunsIsAnnouncedInOrderByItsOwnEvent) {
    user.HintsUnlocked.resize(15);
    user.FlawlessLevels.resize(10);
    user.HintlessLevels.resize(10);
    // One event catches up on all three thresholds at once, 1, 5 and 15, but leaves the levels
    // alone, although their lists are long enough too.
    HintSystem::Instance()->OnHintUnlocked("2_4");
    EXPECT_EQ(Announced(), (Names{"12 HereKitty", "13 FelineFixation", "14 CrazyCatDetective"}));
    CaseSystem::Instance()->OnLevelComplete(0, 0);
    EXPECT_EQ(Announced(), (Names{"1 Elementary", "6 FlawlessLogic", "5 PureDeduction"}));
}

TEST_F(Rules, CasesAndTheEasterEggHaveTheirOwn) {
    // Level 1 of case 0 announces nothing; Elementary needs level 0.
    CaseSystem::Instance()->OnLevelComplete(0, 1);
    // Out of order on purpose for the check: the announcements follow the events, not the numbers.
    // Four cases bring three announcements.
    for (const int caseIndex : {3, 2, 0, 1}) GameManager::Instance()->OnCaseCompleted(caseIndex);
    SecretFilesSystem::OnBlimeyCodeActivated();
    EXPECT_EQ(Announced(), (Names{"4 StolenTime", "2 FatalChord", "3 LastAct", "10 Blimey"}));
}

TEST_F(Rules, ClearingAnnouncesEveryNameAndLetsItBeEarnedAgain) {
    std::vector<int> cleared;
    GameAchievements::OnAchievementCleared.Add(this, [&](const std::string&, int value) { cleared.push_back(value); });
    SecretFilesSystem::OnBlimeyCodeActivated();
    EXPECT_TRUE(GameAchievements::Instance()->HasAchievement(AchievementName::Blimey));

    GameAchievements::Instance()->ClearAllAchievements();
    // All 15 are announced as cleared, in the order of their values, though only Blimey was held.
    EXPECT_EQ(cleared, (std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    SecretFilesSystem::OnBlimeyCodeActivated();
    EXPECT_EQ(Announced(), (Names{"10 Blimey", "10 Blimey"}));
}

} // namespace
