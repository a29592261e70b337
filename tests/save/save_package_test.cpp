/*
 * Tries file saving on a real folder, from the service that turns records into JSON text, through
 * the strategy that keeps named files, down to the raw writes. The fixture holds the strategy and
 * the same folder as a path, so a test can act through one and check through the other. Some tests
 * fork: the child writes, the parent judges what is left on disk, and the child has to end by
 * _exit or a kill so that it does not carry on as a second test runner.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <csignal>
#include <functional>
#include <random>
#include <thread>

#include "engine/core/files.h"
#include "packages/save/file_save_strategy.h"
#include "packages/save/save_service.h"
#include "packages/save/save_slots.h"
#include "support/engine_test.h"

namespace {

using namespace Brassweir::SaveSystem::Runtime;
using Serializer::AesBinarySerializer;
using Strategies::FileSaveStrategy;
using testing::ElementsAre;

struct Note {
    std::string Text;

    void Read(const Data& data) { data.Read("Text", Text); }
    nlohmann::ordered_json ToJson() const { return {{"Text", Text}}; }
};

class SavePackage : public EngineTest {
protected:
    std::shared_ptr<FileSaveStrategy> files = std::make_shared<FileSaveStrategy>(nullptr, "saves");
    std::filesystem::path saves = host.DataFolder / "saves";
};

TEST_F(SavePackage, AFileIsPlainUtf8AndAMissingOneIsNoError) {
    std::filesystem::remove_all(saves);
    EXPECT_FALSE(files->Load("a.json"));
    EXPECT_FALSE(files->Delete("a.json"));
    EXPECT_FALSE(std::filesystem::exists(saves));

    SaveService(files).SaveGame("a.json", Note{"é"});
    EXPECT_EQ(Files::Read(saves / "a.json"), "{\"Text\":\"\xC3\xA9\"}");
    EXPECT_TRUE(files->Delete("a.json"));
    EXPECT_FALSE(files->Load("a.json"));
}

TEST_F(SavePackage, OperationsOnAFileTakeEffectInTheOrderAsked) {
    const std::string large(4'000'000, 'x');
    files->SaveAsync("a", large);
    files->Save("a", "second");
    Step();
    EXPECT_EQ(files->Load("a"), "second");

    files->SaveAsync("a", large);
    // No Step comes between, so the load itself has to take account of the save that was just
    // asked for.
    EXPECT_EQ(files->Load("a")->size(), large.size());
    files->SaveAsync("a", large);
    files->Delete("a");
    Step();
    EXPECT_FALSE(files->Load("a"));
}

TEST_F(SavePackage, ANameThatWouldLeaveTheFolderIsRefused) {
    // A relative way out, an absolute path and the parent itself. Joining an absolute path to a
    // folder with std::filesystem drops the folder, so a plain join would not hold it in.
    for (const std::string& name : {std::string("../a"), (folder.Path() / "a").string(), std::string("..")}) {
        EXPECT_THROW(files->Save(name, "x"), std::invalid_argument);
        EXPECT_THROW(files->Load(name), std::invalid_argument);
        EXPECT_THROW(files->Delete(name), std::invalid_argument);
        const Task<> save = files->SaveAsync(name, "x");
        Step();
        EXPECT_THAT(save.Error(), testing::HasSubstr("not a plain file name"));
    }
}

TEST_F(SavePackage, SettingAsideKeepsTheFileAndNeverReplacesAnEarlierCasualty) {
    for (const char* text : {"first", "second"}) {
        files->Save("a", text);
        files->SetAside("a");
        // Until what replaces it has been written, it is all there is of the record.
        EXPECT_EQ(files->Load("a"), text);
    }
    EXPECT_EQ(files->Load("a.corrupt"), "first");
    EXPECT_EQ(files->Load("a.corrupt.2"), "second");

    // As after a start that was cut off before it replaced the file: the file, or its very text, is kept already.
    files->SetAside("a");
    files->Save("a", "first");
    files->SetAside("a");
    // Both calls meet a text that is kept already, "second" in a.corrupt.2 and "first" in
    // a.corrupt, so no third name is taken. Without that comparison repeated starts would pile up
    // copies.
    EXPECT_FALSE(std::filesystem::exists(saves / "a.corrupt.3"));
}

TEST_F(SavePackage, APathThatIsNoRegularFileIsRefusedAtOnceAndCanBeSetAside) {
    std::filesystem::create_directories(saves / "folder.json");
    ASSERT_EQ(mkfifo((saves / "pipe.json").c_str(), 0600), 0);
    // A reader that waited for a writer would find one here, and then an empty text instead of a failure.
    const std::jthread writer([pipe = saves / "pipe.json"](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            // With O_NONBLOCK the open fails at once while nobody reads the pipe, so the loop can
            // still notice the stop that the jthread's destructor requests. Without O_CREAT or
            // O_TRUNC it neither brings back the name nor empties the regular file that later
            // takes it.
            if (const int end = open(pipe.c_str(), O_WRONLY | O_NONBLOCK); end >= 0) close(end);
            usleep(10'000);
        }
    });
    for (const char* name : {"folder.json", "pipe.json"}) {
        SCOPED_TRACE(name);
        const std::string refusal = "Cannot read " + (saves / name).string() + ", which is not a regular file";
        EXPECT_THAT([&] { files->Load(name); }, testing::ThrowsMessage<std::system_error>(testing::HasSubstr(refusal)));
        const Task<SavedText> load = files->LoadAsync(name);
        while (load.IsRunning()) Step();
        EXPECT_THAT(load.Error(), testing::HasSubstr(refusal));

        files->SetAside(name);
        files->Save(name, "text");
        EXPECT_EQ(files->Load(name), "text");
    }
}

TEST_F(SavePackage, ALinkThatLeadsNowhereIsMovedAside) {
    std::filesystem::create_directories(saves);
    std::filesystem::create_symlink("gone.json", saves / "dangling.json");
    // A link to itself cannot be resolved at all, which is an error other than the missing target
    // of the link above.
    std::filesystem::create_symlink("loop.json", saves / "loop.json");
    for (const char* name : {"dangling.json", "loop.json"}) {
        SCOPED_TRACE(name);
        files->SetAside(name);
        EXPECT_TRUE(std::filesystem::is_symlink(saves / (name + std::string(".corrupt"))));
        // A check of the path itself would follow the link and miss a dangling one still in place,
        // so the link's own status is asked for.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(saves / name)));
    }
}

/// The names in the folder, and those in its folders.
std::vector<std::string> Entries(const std::filesystem::path& folder) {
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        entries.push_back(std::filesystem::relative(entry.path(), folder).string());
    }
    std::ranges::sort(entries);
    return entries;
}

/// Whether `action`, run in a process of its own, ends well within `seconds`.
bool EndsWithin(double seconds, const std::function<void()>& action) {
    // An action stuck in a blocking call can be killed from outside when it has its own process.
    // What it changes in memory stays there; the caller sees its work on disk.
    const pid_t child = fork();
    if (child == 0) {
        try {
            action();
            _exit(0);
        } catch (...) {
            _exit(1);
        }
    }
    int status = 0;
    // Checks every 10 ms, 100 times a second, so 2 seconds allow 200 checks before the kill.
    for (int waited = 0; waited < seconds * 100; ++waited) {
        if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        usleep(10'000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return false;
}

TEST_F(SavePackage, WhatLiesAtTheTemporaryNameIsNeitherWaitedOnNorWrittenThrough) {
    struct Row {
        const char* Name;
        std::function<void(const std::filesystem::path& temporary)> Make;
        // What the folder should hold afterwards. By default the obstacle is gone; a folder with
        // something in it stays, contents and all.
        std::vector<std::string> Left = {"a"};
    };
    const std::filesystem::path elsewhere = folder.Path() / "elsewhere";
    const Row rows[] = {
        {"a pipe", [](const auto& temporary) { ASSERT_EQ(mkfifo(temporary.c_str(), 0600), 0); }},
        {"a link to a file", [&](const auto& temporary) { std::filesystem::create_symlink(elsewhere, temporary); }},
        {"a link to nothing",
         [&](const auto& temporary) { std::filesystem::create_symlink(folder.Path() / "gone", temporary); }},
        {"a folder",
         [](const auto& temporary) { Files::Write(temporary / "inside", "kept"); },
         {"a", "a.tmp", "a.tmp/inside"}},
        {"a file left by a kill", [](const auto& temporary) { Files::Write(temporary, "half"); }},
    };
    for (const auto& [name, make, expectedLeft] : rows) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(saves);
        std::filesystem::create_directories(saves);
        Files::Write(elsewhere, "kept");
        make(saves / "a.tmp");

        // Opening a pipe for writing waits for a reader, and there is none, hence the time limit.
        EXPECT_TRUE(EndsWithin(2, [&] { Files::Write(saves / "a", "new"); }));
        EXPECT_EQ(files->Load("a"), "new");
        EXPECT_EQ(Files::Read(elsewhere), "kept");
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "gone"));
        EXPECT_EQ(Entries(saves), expectedLeft);
    }
}

TEST_F(SavePackage, AProcessKilledWhileSavingLeavesTheOldOrTheNewFileWhole) {
    const std::string versions[] = {std::string(300'000, 'a'), std::string(500'000, 'b')};
    files->Save("a", versions[0]);
    // A folder at the usual temporary name, which stays.
    std::filesystem::create_directories(saves / "a.tmp");
    std::mt19937 random(1);
    for (int round = 0; round < 40; ++round) {
        const pid_t saver = fork();
        ASSERT_NE(saver, -1);
        if (saver == 0) {
            for (std::size_t turn = 1;; ++turn) files->Save("a", versions[turn % 2]);
        }
        // A delay of 0 to 9,999 microseconds, so that the kills land at different points of a
        // save.
        usleep(random() % 10'000);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        const SavedText left = files->Load("a");
        ASSERT_TRUE(left == versions[0] || left == versions[1]) << "in round " << round;
    }
    // What the kills left goes with the next write, or at the next start.
    files->Save("a", "new");
    EXPECT_THAT(Entries(saves), ElementsAre("a", "a.tmp"));
}

TEST_F(SavePackage, TwoProgramsWritingOneFileAtOnceEachPublishWholeTexts) {
    const std::string texts[] = {std::string(200'000, 'a'), std::string(300'000, 'b')};
    Files::Write(saves / "a", texts[0]);
    std::vector<pid_t> writers;
    for (const std::string& text : texts) {
        writers.push_back(fork());
        ASSERT_NE(writers.back(), -1);
        // Without _exit a child would go on round this loop and fork writers of its own.
        if (writers.back() == 0) {
            try {
                for (int turn = 0; turn < 300; ++turn) Files::Write(saves / "a", text);
                _exit(0);
            } catch (const std::exception& failure) {
                std::fprintf(stderr, "%s\n", failure.what());
                _exit(1);
            }
        }
    }
    int torn = 0;
    int running = std::ssize(writers);
    while (running > 0) {
        const std::string published = Files::Read(saves / "a");
        if (published != texts[0] && published != texts[1]) ++torn;
        for (pid_t& writer : writers) {
            int status = 0;
            // A collected writer is set to 0 and skipped: waitpid would take 0 to mean any child
            // of the process group, and the count would go wrong.
            if (writer <= 0 || waitpid(writer, &status, WNOHANG) != writer) continue;
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "A writer failed.";
            writer = 0;
            --running;
        }
    }
    EXPECT_EQ(torn, 0);
    EXPECT_THAT(Entries(saves), ElementsAre("a"));
    // Of the mode that a plain create gives, as every other file of the game.
    const mode_t mask = umask(0);
    // The mask can be read only by setting it, so it is put back at once. A mask of 022 makes the
    // expected mode 0644.
    umask(mask);
    EXPECT_EQ(std::filesystem::status(saves / "a").permissions(), static_cast<std::filesystem::perms>(0666 & ~mask));
}

TEST_F(SavePackage, NotificationsSurroundTheStrategysWork) {
    SaveService service(files);
    std::vector<std::string> heard;
    SaveService::OnSaving.Add(&service, [&] { heard.push_back("saving"); });
    SaveService::OnSave.Add(&service, [&] { heard.push_back("save"); });
    SaveService::OnLoading.Add(&service, [&] { heard.push_back("loading"); });
    SaveService::OnLoad.Add(&service, [&] { heard.push_back("load"); });

    EXPECT_FALSE(service.LoadGame<Note>("a"));
    service.SaveGameAsync("a", Note{"hello"});
    // The plain load reports its end even though there was no file. The asynchronous save reports
    // its start within the call, before any Step.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("load", "saving"));
    Step();
    EXPECT_EQ(service.LoadGame<Note>("a")->Text, "hello");
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("save", "load"));

    files->Save("a", "{broken");
    EXPECT_THROW(service.SaveGame("../a", Note{}), std::invalid_argument);
    const auto load = service.LoadGameAsync<Note>("a");
    Step();
    EXPECT_NE(load.Error(), "");
    // The refused save left no notice, and the load that failed on broken JSON still reported its
    // end.
    EXPECT_THAT(heard, ElementsAre("loading", "load"));
}

TEST(SaveSlots, AreNumberedFiles) {
    EXPECT_EQ(SaveSlotService(std::make_shared<Strategies::StandaloneSaveSlotStrategy>()).GetSaveSlot(3),
              "save_data_3.dat");
}

TEST(AesSerializer, KeepsItsFormatAndRefusesBadInput) {
    EXPECT_THROW(AesBinarySerializer(std::string(16, 'k')), std::invalid_argument);
    const AesBinarySerializer aes(std::string(32, 'k'));

    // Made by `openssl enc -aes-256-cbc` from a byte-order mark and "clue".
    const std::string stored =
        std::string(16, 'v') + std::string("\xB8\xE1\xB0\xC8\x37\xDD\x4A\x6D\x1C\x55\x0B\x0A\xD0\xDF\x84\xDC", 16);
    // The first 16 bytes are the initialisation vector. Mark and word make 3 + 4 = 7 bytes, one
    // padded block, and the mark is dropped on reading.
    EXPECT_EQ(aes.Deserialize(stored), "clue");

    // Only with its byte-order mark does this text need a second block.
    const std::string text = "thirteen char";
    // 13 + 3 = 16 bytes fill a block, so padding adds a whole second one: 16 for the vector and 32
    // for the text. Without the mark it would be 16 + 16 = 32.
    EXPECT_EQ(aes.Serialize(text).size(), 48);
    EXPECT_NE(aes.Serialize(text), aes.Serialize(text));
    EXPECT_EQ(aes.Deserialize(aes.Serialize(text)), text);

    // Too short for a vector, a vector with no text, 33 bytes that are not whole blocks, and the
    // right length with each byte moved one place along.
    for (const std::string& bad :
         {stored.substr(0, 5), stored.substr(0, 16), stored + "x", "w" + stored.substr(0, 31)}) {
        EXPECT_THROW(aes.Deserialize(bad), std::runtime_error);
    }
}

} // namespace
