/*
 * Spoils saved records, or the means of writing them, and checks that the game plays on and loses
 * no more than it must. The SavedGame fixture plays a short game and keeps the resulting four
 * files as `sound`. The tests that damage records change a copy of it, write that to the emptied
 * save folder, run a new Sitting there and look at the files after quitting. The last two tests
 * leave the records alone and make writing fail instead, once through a size limit and once
 * through a file that stands where the folder belongs.
 */
#include <sys/resource.h>
#include <nlohmann/json.hpp>

#include <csignal>

#include "endurance/careful_player.h"
#include "engine/core/files.h"
#include "support/engine_test.h"

namespace {

using Json = nlohmann::json;
using Records = std::map<std::string, std::string>;

/// A player who has changed a setting, solved a level and begun the next.
class SavedGame : public testing::Test {
protected:
    SavedGame() {
        const auto game = Sit();
        Files::Write(saves / "settings.json", R"({"CutscenesEnabled": false, "MusicVolume": 12})");
        Files::Write(saves / "user.json", R"({"MaxLevel": 1, "CompletedLevels": ["0_0"]})");
        game->Do("enter 1 1; explore 3; table; choose column_1 row_1 row_1_option_2");
        game->Quit();
        sound = ReadRecords();
    }

    // Sittings share the one folder, so a later one finds what an earlier one saved. At 0.1
    // seconds a frame, ten frames make a game second.
    std::unique_ptr<Sitting> Sit() const {
        auto game = std::make_unique<Sitting>(folder.Path());
        game->Machine.FrameSeconds = 0.1;
        return game;
    }

    Records ReadRecords() const {
        Records records;
        for (const char* name : {"settings.json", "user.json", "flags.json", "level_0_0.json"})
            records[name] = Files::Read(saves / name);
        return records;
    }

    // Empties the folder first, or a .corrupt copy from the round before could pass for one made
    // in this round.
    void WriteRecords(const Records& records) const {
        std::filesystem::remove_all(saves);
        for (const auto& [name, text] : records) Files::Write(saves / name, text);
    }

    // `saves` is built from `folder`, so `folder` has to be declared before it.
    TemporaryFolder folder;
    std::filesystem::path saves = folder.Path() / "save/Standalone";
    Records sound;
};

/// Puts `value` in place of every value of one kind.
std::string Replaced(const std::string& text, bool (Json::*isOfKind)() const, const Json& value) {
    // Flattening turns nested values into one level of paths, {"a":{"b":1}} into {"/a/b":1}, so a
    // single loop reaches them all. Keys stay as they are. An empty list or object becomes null on
    // the way, so it counts as primitive too.
    Json values = Json::parse(text).flatten();
    for (Json& each : values) {
        if ((each.*isOfKind)()) each = value;
    }
    return values.unflatten().dump();
}

// Name ends up in the name of the test, so it may hold only letters, digits and underscores.
struct Damage {
    const char* Name;
    std::string (*Apply)(const std::string& text);
};

// CutShort keeps 7 characters of 15. ZeroByteAfter makes the text three characters longer, so a
// reader that stops at the zero byte would take the record for a sound one.
const Damage DAMAGES[] = {
    {"Empty", [](const std::string&) { return std::string(); }},
    {"CutShort", [](const std::string& text) { return text.substr(0, text.size() / 2); }},
    {"WrongTypes", [](const std::string& text) { return Replaced(text, &Json::is_primitive, -0.5); }},
    {"HugeNumbers", [](const std::string& text) { return Replaced(text, &Json::is_primitive, 1e300); }},
    {"ZeroByteAfter", [](const std::string& text) { return text + '\0' + "{}"; }},
};

class UnreadableRecord : public SavedGame, public testing::WithParamInterface<Damage> {};

// Damages one record at a time. The log must name it, the .corrupt copy must match the damaged
// text byte for byte, and the other three records must come through unchanged.
TEST_P(UnreadableRecord, IsLoggedAndSetAsideAndCostsNoOther) {
    for (const auto& [name, text] : sound) {
        SCOPED_TRACE(name);
        Records damaged = sound;
        damaged[name] = GetParam().Apply(text);
        WriteRecords(damaged);

        const auto game = Sit();
        game->Do("enter 1 1");
        EXPECT_TRUE(game->GameLog.Take(name));
        game->Quit();

        EXPECT_EQ(Files::Read(saves / (name + ".corrupt")), damaged[name]);
        Records after = ReadRecords();
        // What becomes of the damaged record itself is not judged here, so its sound text is put
        // back before the comparison.
        after[name] = text;
        EXPECT_EQ(after, sound);
    }
}

INSTANTIATE_TEST_SUITE_P(Damage, UnreadableRecord, testing::ValuesIn(DAMAGES),
                         [](const auto& each) { return each.param.Name; });

TEST_F(SavedGame, AFieldThatCannotBeReadCostsThatFieldAlone) {
    const std::map<std::string, std::string> fields = {{"settings.json", "/MusicVolume"},
                                                       {"user.json", "/MaxLevel"},
                                                       {"flags.json", "/flags/0/Value"},
                                                       {"level_0_0.json", "/HintsLeft"}};
    // As they stand in the text: of the wrong kind, too large for any number, not UTF-8, half a surrogate pair.
    const std::string damages[] = {R"("2")", "1e999", "\"\xFF\"", R"("\ud800")"};
    // Gives the flattened values rather than text, so that layout does not count in the
    // comparison.
    const auto without = [](const std::string& text, const std::string& field) {
        Json values = Json::parse(text).flatten();
        values.erase(field);
        return values;
    };
    for (const auto& [name, field] : fields) {
        for (const std::string& damage : damages) {
            SCOPED_TRACE(name + " with " + damage);
            Records damaged = sound;
            Json values = Json::parse(sound[name]).flatten();
            // Assigning to a missing path would add a field instead of damaging one.
            ASSERT_TRUE(values.contains(field));
            // The library cannot write out these damages itself, so a marker goes in and its three
            // characters, quotes included, are replaced in the finished text: {"MaxLevel":"@"}
            // becomes {"MaxLevel":1e999}. The first marker found is taken, so no record may hold
            // that string already.
            values[field] = "@";
            damaged[name] = values.unflatten().dump();
            damaged[name].replace(damaged[name].find(R"("@")"), 3, damage);
            WriteRecords(damaged);

            const auto game = Sit();
            game->Do("enter 1 1");
            EXPECT_TRUE(game->GameLog.Take(name + " cannot be read"));
            game->Quit();

            EXPECT_EQ(Files::Read(saves / (name + ".corrupt")), damaged[name]);
            const Records after = ReadRecords();
            for (const auto& [each, text] : after) {
                // The damaged record may differ in the one field, while the others must match to
                // the letter.
                if (each == name) {
                    EXPECT_EQ(without(text, field), without(sound[each], field));
                } else {
                    EXPECT_EQ(text, sound[each]) << each;
                }
            }
        }
    }
}

TEST_F(SavedGame, ReadableNonsenseLeavesTheLevelPlayable) {
    for (const int number : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(number);
        Records damaged = sound;
        for (auto& [name, text] : damaged) {
            text = Replaced(text, &Json::is_number, number);
            // The second round, with the smallest int, spoils the strings as well. Booleans keep
            // their values in both.
            if (number < 0) text = Replaced(text, &Json::is_string, "<b>{0");
        }
        WriteRecords(damaged);

        const auto game = Sit();
        game->Do("click OptionsBtn/BtnMenu; click OptionsView/BackBtn; enter 1 1");
        CarefulPlayer(*game).FinishLevel();
        game->Quit();
    }
}

/// No file can take a byte. Unlike a folder's permissions, this holds for root too.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual);
        // The hard limit stays as it was, because a process without privileges could not raise it
        // again afterwards.
        const rlimit nothing{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    // In the reverse order of the setup: the limit goes first, while the signal is still ignored.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit usual{};
    // A member initialiser, so it runs before the constructor's body sets the limit. Unless
    // SIGXFSZ is ignored, the first write beyond the limit ends the process instead of returning
    // an error.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// Does everything that saves.
void PlayWithoutSaving(Sitting& game) {
    // Log lines about the save folder are expected here. The check for one at the end makes sure
    // that saving was in fact tried and failed.
    game.GameLog.Allow("save/Standalone");
    game.Do("click OptionsBtn/BtnMenu; click SwapSelector/Next; click OptionsView/BackBtn; enter 1 1");
    game.Do("window background; window foreground; click ResumeButton");
    CarefulPlayer careful(game);
    careful.FinishLevel();
    careful.GoToMainMenu();
    game.Do("expect log save/Standalone");
    game.Quit();
}

TEST_F(SavedGame, AFullDiskCostsNoRecordAndStopsNothing) {
    {
        // The Sitting is a temporary that goes at the end of the next statement, so even its
        // destruction happens under the limit. The limit is lifted before the records are read.
        const FullDisk disk;
        PlayWithoutSaving(*Sit());
    }
    EXPECT_EQ(ReadRecords(), sound);
}

TEST(SaveFolder, OneThatCannotBeMadeStopsNothing) {
    const TemporaryFolder folder;
    Files::Write(folder.Path() / "save", "a file in its place");
    Sitting game(folder.Path());
    game.Machine.FrameSeconds = 0.1;
    PlayWithoutSaving(game);
}

} // namespace
