/*
 * Tests the strategy that keeps a local save file and a snapshot on a game service in step, with a
 * folder in the place of the service. UnreliableService makes one chosen kind of call fail, stay
 * silent or come late, and records the calls. Most tests lay down both copies with chosen ages,
 * load or save, and compare the texts on both sides. Judge and Complete are toy rules under which
 * one leading character tells how readable a text is. A new strategy object over the same folders
 * plays the next start of the game, which finds the .unsent mark the last one left.
 */
#include "engine/core/background.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "game/platform/folder_game_service.h"
#include "game/platform/google_play_save_strategy.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;

// None matches no call, so while Troubled is None all calls are served.
enum class Call { None, Open, ReadData, Commit };
// Fails answers at once with an error, Silent does not answer at all, and Late does the real work
// after Lateness seconds.
enum class Fault { Fails, Silent, Late };

/// The folder service with one kind of call going wrong.
class UnreliableService : public FolderGameService {
public:
    Call Troubled = Call::None;
    Fault Trouble = Fault::Fails;
    /// How long a late call takes, which is longer than the strategy waits for it.
    float Lateness = 6;
    // Holds the calls in the order they came in, troubled ones included, so tests can check order
    // and overlap.
    std::vector<Call> Calls;

    void OpenWithAutomaticConflictResolution(std::string name, DataSource source, ConflictResolution resolution,
                                             OpenCallback callback) override {
        // The lambda copies the arguments, because a late call runs it after this function has
        // returned.
        Handle(Call::Open, std::bind_front(callback, ServiceStatus::StorageError, SnapshotMetadata()), [=, this] {
            FolderGameService::OpenWithAutomaticConflictResolution(name, source, resolution, callback);
        });
    }
    void ReadBinaryData(SnapshotMetadata snapshot, ReadCallback callback) override {
        // The error comes with "junk" as its data, so a strategy that ignored the status would
        // load a text that no row expects.
        Handle(Call::ReadData, std::bind_front(callback, ServiceStatus::StorageError, "junk"),
               [=, this] { FolderGameService::ReadBinaryData(snapshot, callback); });
    }
    void CommitUpdate(SnapshotMetadata snapshot, SnapshotMetadataUpdate update, std::string bytes,
                      CommitCallback callback) override {
        Handle(Call::Commit, std::bind_front(callback, ServiceStatus::StorageError),
               [=, this] { FolderGameService::CommitUpdate(snapshot, update, bytes, callback); });
    }

private:
    // Recording comes first, so calls that fail or stay silent are counted too. Fails runs fail
    // alone, Silent runs neither function, and Late runs serve alone after the wait. The callers
    // drop the Task, so nobody waits for a late call.
    Task<> Handle(Call call, std::function<void()> fail, std::function<void()> serve) {
        Calls.push_back(call);
        if (call != Troubled) co_return serve();
        if (Trouble == Fault::Fails) fail();
        if (Trouble != Fault::Late) co_return;
        co_await RealSeconds(Lateness);
        serve();
    }
};

class CloudSave : public EngineTest {
protected:
    CloudSave() {
        // The folder and the player's id make up the path in snapshotFile, through which the tests
        // read and write snapshots behind the service's back.
        service->folder = folder.Path() / "service";
        service->playerId = "ada";
        service->Activate();
        service->Authenticate([](ServiceStatus) {});
        Step();
    }

    static void Put(const fs::path& file, const SavedText& text, std::chrono::hours age) {
        // Taken once and kept, so two files put with the same age get exactly equal times, which
        // the "equal times" row needs. A negative age gives a time in the future.
        static const auto now = fs::file_time_type::clock::now();
        fs::remove(file);
        // No text means no file, which is a different case from an empty text: that one is written
        // as an empty file.
        if (!text) return;
        Files::Write(file, *text);
        fs::last_write_time(file, now - age);
    }

    static SavedText TextOf(const fs::path& file) {
        return fs::exists(file) ? SavedText(Files::Read(file)) : std::nullopt;
    }

    /// Answers the seconds that the task took.
    template <class T>
    double Finish(const Task<T>& task) {
        const double start = Time::RealNow();
        while (task.IsRunning()) Step();
        // A task that ended in an error fails the test here, which is why the test of a failed
        // local write steps its task by itself.
        EXPECT_EQ(task.Error(), "");
        return Time::RealNow() - start;
    }

    // Keeps the text in loaded, since Finish hands back only the time taken.
    Task<> LoadInto(GooglePlaySaveStrategy* strategy) { loaded = co_await strategy->LoadAsync("user.json"); }

    /// A text that begins with ! cannot be read at all, one that begins with ? only in part.
    static Judgement Judge(const std::string& fileName, const std::string& text) {
        if (text.starts_with('!')) return {Legibility::Unreadable, fileName + ": damaged"};
        if (text.starts_with('?')) return {Legibility::Partly, fileName + ": one member left out"};
        // The default verdict is Whole, on which Complete relies. An empty text gets it too, so
        // emptiness is not judged here.
        return {};
    }

    /// A partly readable text takes the rest of a whole one: "?L" and "S" give "L+S".
    static Completion Complete(const std::string&, const std::string& preferred, const std::string& other) {
        // A text that is not whole itself cannot fill the gaps, so "?L" with "!S" stays "?L".
        if (Judge("", other).Verdict != Legibility::Whole) return {preferred, {}};
        return {preferred.substr(1) + "+" + other, {"/rest"}};
    }

    // The first member lists the files that get an .unsent mark. It is empty here, and user.json
    // is marked all the same.
    static inline const SavedRecords records{{}, &Judge, &Complete};
    // Declared before cloud, because members are built in this order and cloud takes the service.
    Ref<UnreliableService> service = Scene::Create("Service")->Add<UnreliableService>();
    GooglePlaySaveStrategy cloud{service, records};
    fs::path localFile = host.DataFolder / "save/Android/user.json";
    fs::path setAsideFile = host.DataFolder / "save/Android/user.json.corrupt";
    fs::path snapshotFile = folder.Path() / "service/ada/snapshots/marlowind_user";
    SavedText loaded;
};

TEST_F(CloudSave, EveryWayThatALoadCanEnd) {
    struct Row {
        const char* What;
        SavedText Local, Snapshot;
        // How much newer the file is than the snapshot, which is put at 2 h old: 1h makes the file
        // 1 h old, and -1h makes it 3 h old.
        std::chrono::hours LocalLead;
        // Loaded is also what the local file must hold afterwards.
        SavedText Loaded, SnapshotAfter;
        Call Troubled = Call::None;
        Fault Trouble = Fault::Fails;
        // What the .corrupt copy must hold; without a value, no such copy may exist.
        SavedText SetAside;
    };
    const SavedText none;
    // Between two whole texts the newer wins, and a tie goes to the snapshot. A damaged or empty
    // text loses to a whole one whatever its age. A partly readable newer text is filled up from a
    // whole older one, and the result goes to both sides. If the snapshot cannot be opened or
    // read, the file is loaded as it is and nothing goes up.
    const Row rows[] = {
        {"newer file", "L", "S", 1h, "L", "L"},
        {"newer snapshot", "L", "S", -1h, "S", "S"},
        {"equal times", "L", "S", 0h, "S", "S"},
        {"new device", none, "S", 0h, "S", "S"},
        {"new account", "L", none, 0h, "L", "L"},
        {"nothing anywhere", none, none, 0h, none, none},
        {"newer but empty file", "", "S", 1h, "S", "S"},
        {"newer but empty snapshot", "L", "", -1h, "L", ""},
        {"open fails", "L", "S", -1h, "L", "S", Call::Open},
        {"open is silent", "L", "S", -1h, "L", "S", Call::Open, Fault::Silent},
        {"read fails", "L", "S", -1h, "L", "S", Call::ReadData},
        {"read is late", "L", "S", -1h, "L", "S", Call::ReadData, Fault::Late},
        {"commit fails", "L", "S", 1h, "L", "S", Call::Commit},
        {"commit is silent", "L", "S", 1h, "L", "S", Call::Commit, Fault::Silent},
        {"newer but damaged file", "!L", "S", 1h, "S", "S", Call::None, Fault::Fails, "!L"},
        {"newer but damaged file, snapshot unread", "!L", "S", 1h, "!L", "S", Call::ReadData},
        {"newer but damaged snapshot", "L", "!S", -1h, "L", "L"},
        {"new device, damaged snapshot", none, "!S", 0h, "!S", "!S"},
        {"both damaged", "!L", "!S", -1h, "!L", "!S"},
        {"newer, partly readable file", "?L", "S", 1h, "L+S", "L+S", Call::None, Fault::Fails, "?L"},
        {"newer, partly readable snapshot", "L", "?S", -1h, "S+L", "S+L", Call::None, Fault::Fails, "?S"},
        {"partly readable file, newer damaged snapshot", "?L", "!S", -1h, "?L", "?L"},
        {"partly readable file, newer whole snapshot", "?L", "S", -1h, "S", "S", Call::None, Fault::Fails, "?L"},
        {"damaged file, older partly readable snapshot", "!L", "?S", 1h, "?S", "?S", Call::None, Fault::Fails, "!L"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        fs::remove(setAsideFile);
        Put(localFile, row.Local, 2h - row.LocalLead);
        Put(snapshotFile, row.Snapshot, 2h);
        service->Troubled = row.Troubled;
        service->Trouble = row.Trouble;

        // A call that is silent or late costs the load one wait of 5 s. Rows without trouble carry
        // the default Fault::Fails and so belong to those that end at once.
        EXPECT_NEAR(Finish(LoadInto(&cloud)), row.Trouble == Fault::Fails ? 0 : 5, 0.2);
        // The late read answers 6 s after it was asked, 1 s after the load gave up on it. These 2
        // s let that answer arrive, and the checks below show that it changes nothing.
        StepSeconds(2);
        EXPECT_EQ(loaded, row.Loaded);
        EXPECT_EQ(TextOf(localFile), row.Loaded);
        EXPECT_EQ(TextOf(snapshotFile), row.SnapshotAfter);
        EXPECT_EQ(TextOf(setAsideFile), row.SetAside);
        TestLog::Take("cannot be read");
    }
}

// Each row sends up "older", tries to send "mine", and then puts a text in the snapshot before the
// next start. This device's own earlier text loses to the file even with a newer time, because a
// late upload says nothing about progress. Another device's text is judged by the clock, whether
// or not "mine" went up.
TEST_F(CloudSave, AFileNotKnownToHaveGoneUpWinsOverWhatThisDeviceSentAndTheClockJudgesWhatAnotherDeviceSent) {
    struct Row {
        const char* What;
        Call Troubled;
        Fault Trouble;
        /// What the snapshot holds at the next start: "older" is this device's own earlier text, which went up late;
        /// "theirs" another device's.
        const char* Snapshot;
        bool SnapshotIsNewer;
        const char* Loaded;
    };
    const Row rows[] = {
        {"the upload went through, then another device's newer", Call::None, Fault::Fails, "theirs", true, "theirs"},
        {"the upload went through, then another device's older", Call::None, Fault::Fails, "theirs", false, "mine"},
        {"the open failed, then an own older one landed", Call::Open, Fault::Fails, "older", true, "mine"},
        {"the commit failed, then an own older one landed", Call::Commit, Fault::Fails, "older", true, "mine"},
        {"the commit was silent, then an own older one landed", Call::Commit, Fault::Silent, "older", true, "mine"},
        {"the commit failed, then another device's newer", Call::Commit, Fault::Fails, "theirs", true, "theirs"},
        {"the commit was silent, then another device's newer", Call::Commit, Fault::Silent, "theirs", true, "theirs"},
        {"the commit failed, then another device's older", Call::Commit, Fault::Fails, "theirs", false, "mine"},
    };
    const fs::path mark = localFile.string() + ".unsent";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        fs::remove(localFile);
        fs::remove(mark);
        GooglePlaySaveStrategy device(service, records);
        Finish(device.SaveAsync("user.json", "older"));
        service->Troubled = row.Troubled;
        service->Trouble = row.Trouble;
        Finish(device.SaveAsync("user.json", "mine"));
        TestLog::Take("Cloud upload failed");
        // Work on the mark may still be running in the background, so it has to finish before the
        // mark is looked for.
        Background::Drain();
        // The mark stays exactly when the upload of "mine" is not known to have gone through.
        EXPECT_EQ(fs::exists(mark), row.Troubled != Call::None);
        // The file was written just now, so an age of -1h makes the snapshot newer and 3h makes it
        // older.
        Put(snapshotFile, row.Snapshot, row.SnapshotIsNewer ? -1h : 3h);

        service->Troubled = Call::None;
        GooglePlaySaveStrategy nextStart(service, records);
        Finish(LoadInto(&nextStart));
        EXPECT_EQ(loaded, row.Loaded);
        EXPECT_EQ(TextOf(localFile), loaded);
        EXPECT_EQ(TextOf(snapshotFile), loaded);
        Background::Drain();
        // Both sides hold the same text by now, so nothing is left unsent.
        EXPECT_FALSE(fs::exists(mark));

        // Once they agree, a newer snapshot wins again.
        Put(snapshotFile, "later", -2h);
        Finish(LoadInto(&nextStart));
        EXPECT_EQ(loaded, "later");
    }
}

TEST_F(CloudSave, AMarkLeftByAKillAfterTheUploadWentThroughLetsNoOlderFileOverAnotherDevicesProgress) {
    const fs::path mark = localFile.string() + ".unsent";
    Finish(cloud.SaveAsync("user.json", "mine"));
    Background::Drain();
    ASSERT_FALSE(fs::exists(mark));
    // As a kill at the removal of the mark leaves it.
    UnsentNote note;
    // The note claims that "mine" has yet to go up, although it has.
    note.Add("mine");
    Files::Write(mark, note.Text());
    // The file is 1 h older than the other device's snapshot, so the clock has to prevail over the
    // stale mark.
    Put(localFile, "mine", 2h);
    Put(snapshotFile, "theirs", 1h);

    GooglePlaySaveStrategy nextStart(service, records);
    Finish(LoadInto(&nextStart));
    EXPECT_EQ(loaded, "theirs");
    EXPECT_EQ(TextOf(localFile), "theirs");
    EXPECT_EQ(TextOf(snapshotFile), "theirs");
}

TEST_F(CloudSave, ASnapshotThatHoldsWhatTheFileHoldsTakesNoUploadAndClearsTheMark) {
    service->Troubled = Call::Commit;
    Finish(cloud.SaveAsync("user.json", "mine"));
    TestLog::Take("Cloud upload failed");
    // As if the commit had landed although it was answered with an error.
    Put(snapshotFile, "mine", -1h);
    service->Troubled = Call::None;
    // Leaves the calls of the save out, so the check below sees those of the next start alone.
    service->Calls.clear();

    GooglePlaySaveStrategy nextStart(service, records);
    Finish(LoadInto(&nextStart));
    EXPECT_EQ(loaded, "mine");
    // No Commit follows, as both sides hold the same text already.
    EXPECT_THAT(service->Calls, ElementsAre(Call::Open, Call::ReadData));
    Background::Drain();
    EXPECT_FALSE(fs::exists(localFile.string() + ".unsent"));
}

TEST_F(CloudSave, AFreshRecordInPlaceOfOneThatCouldNotBeReadGoesNotUpOverASnapshotThatNoStartHasSeen) {
    // An upload opens and commits but does not read. With Open failing it could not get through
    // anyway; with only ReadData failing it could, so there the strategy itself has to hold it
    // back.
    for (const Call troubled : {Call::Open, Call::ReadData}) {
        for (const bool snapshotIsNewer : {true, false}) {
            SCOPED_TRACE(testing::Message() << (troubled == Call::Open ? "open" : "read") << " fails, snapshot "
                                            << (snapshotIsNewer ? "newer" : "older"));
            fs::remove(localFile.string() + ".unsent");
            Put(localFile, "!L", snapshotIsNewer ? 3h : 1h);
            Put(snapshotFile, "S", 2h);
            service->Troubled = troubled;
            GooglePlaySaveStrategy device(service, records);
            Finish(LoadInto(&device));
            ASSERT_EQ(loaded, "!L");
            // Plays a game that began afresh because its record was damaged. Going up, this text
            // would replace "S", the one good copy.
            Finish(device.SaveAsync("user.json", "fresh"));
            device.Save("user.json", "fresh, and played on");
            StepSeconds(1);
            EXPECT_EQ(TextOf(snapshotFile), "S");

            service->Troubled = Call::None;
            GooglePlaySaveStrategy nextStart(service, records);
            Finish(LoadInto(&nextStart));
            // The file was written just now and the snapshot is 2 h old, yet "S" wins in all four
            // passes, because "fresh" was saved without the snapshot having been seen.
            EXPECT_EQ(loaded, "S");
            EXPECT_EQ(TextOf(localFile), "S");
            Background::Drain();
            EXPECT_FALSE(fs::exists(localFile.string() + ".unsent"));
        }
    }
}

TEST_F(CloudSave, ASnapshotKeptAsideByAStartThatWasCutOffIsNotKeptAgain) {
    for (int start = 0; start < 2; ++start) {
        // As a kill before the file was replaced leaves the copies.
        Put(localFile, "L", 3h);
        // Newer than the file by 1 h, so it is the preferred text and gives "S+L". The second pass
        // finds "?S" set aside already, and must not add the same text again under .2.
        Put(snapshotFile, "?S", 2h);
        Finish(LoadInto(&cloud));
        EXPECT_EQ(loaded, "S+L");
        TestLog::Take("cannot be read");
    }
    EXPECT_EQ(TextOf(setAsideFile), "?S");
    EXPECT_FALSE(fs::exists(setAsideFile.string() + ".2"));
}

TEST_F(CloudSave, OnlyTheFilesThatAStartReadsBackAreMarked) {
    service->Troubled = Call::Commit;
    // The list names user.json alone, so the level files get no mark although their commits fail
    // as well.
    GooglePlaySaveStrategy device(service, {{"user.json"}, &Judge, &Complete});
    Finish(device.SaveAsync("user.json", "mine"));
    Finish(device.SaveAsync("level_0_0.json", "level"));
    device.Save("level_0_1.json", "level");
    StepSeconds(1);
    TestLog::Take("Cloud upload failed");
    EXPECT_TRUE(fs::exists(localFile.string() + ".unsent"));
    EXPECT_FALSE(fs::exists(host.DataFolder / "save/Android/level_0_0.json.unsent"));
    EXPECT_FALSE(fs::exists(host.DataFolder / "save/Android/level_0_1.json.unsent"));
    EXPECT_EQ(TextOf(host.DataFolder / "save/Android/level_0_1.json"), "level");
}

TEST_F(CloudSave, TheCommitOfAnOlderTextWhileANewerWaitsLeavesTheFileToGoUp) {
    service->Troubled = Call::Commit;
    service->Trouble = Fault::Late;
    // Well within the time the strategy waits, so the commits come late but still count as done.
    service->Lateness = 1;
    auto killed = std::make_unique<GooglePlaySaveStrategy>(service, records);
    killed->Save("user.json", "older");
    Step();
    killed->Save("user.json", "newer");
    // The commit of "older" lands after about 1 s, and that of "newer" could not land before about
    // 2 s, so the strategy is destroyed between the two.
    StepSeconds(1.5);
    ASSERT_EQ(TextOf(snapshotFile), "older");
    killed.reset();

    service->Troubled = Call::None;
    GooglePlaySaveStrategy nextStart(service, records);
    Finish(LoadInto(&nextStart));
    // The commit of "older" must not pass for proof that the file, which holds "newer", has gone
    // up.
    EXPECT_EQ(loaded, "newer");
    EXPECT_EQ(TextOf(snapshotFile), "newer");
}

TEST_F(CloudSave, HoweverAnUploadEndsTheSaveSucceedsAndOnlyAFailedCommitIsLogged) {
    // Call::None has to come last: the snapshot is not removed between passes, so once "new" has
    // gone up, the check that a troubled upload left it out would fail.
    for (const Call call : {Call::Open, Call::Commit, Call::None}) {
        for (const Fault fault : {Fault::Fails, Fault::Silent}) {
            fs::remove(localFile);
            service->Troubled = call;
            service->Trouble = fault;
            // The save waits for its upload, so a silent call costs the 5 s wait. With Call::None
            // the fault has no effect.
            EXPECT_NEAR(Finish(cloud.SaveAsync("user.json", "new")),
                        call != Call::None && fault == Fault::Silent ? 5 : 0, 0.2);
            EXPECT_EQ(TextOf(localFile), "new");
            EXPECT_EQ(TextOf(snapshotFile) == "new", call == Call::None);
            // A bool stands for the expected count: one line for a commit that failed, none for a
            // failed open or a silent call.
            EXPECT_EQ(
                TestLog::Take("[cloud save] Cloud upload failed for user.json: CommitUpdate failed: StorageError"),
                call == Call::Commit && fault == Fault::Fails);
        }
    }
}

TEST_F(CloudSave, UploadsOfOneFileKeepTheirOrderAndNeverOverlap) {
    cloud.SaveAsync("user.json", "first");
    cloud.Save("user.json", "second");
    StepSeconds(1);
    // The second Open comes after the first Commit, although both saves were made in the same
    // frame.
    EXPECT_THAT(service->Calls, ElementsAre(Call::Open, Call::Commit, Call::Open, Call::Commit));
    EXPECT_EQ(TextOf(snapshotFile), "second");

    EXPECT_TRUE(cloud.Delete("user.json"));
    StepSeconds(1);
    EXPECT_FALSE(TextOf(snapshotFile));
}

TEST_F(CloudSave, BehindASlowUploadOnlyTheLastOfTheSavesThatWaitGoesUp) {
    service->Troubled = Call::Commit;
    service->Trouble = Fault::Late;
    cloud.Save("user.json", "first");
    // Gets the upload of "first" under way, so the three saves that follow have to wait behind it.
    Step();
    cloud.Save("user.json", "second");
    cloud.Save("user.json", "third");
    const double seconds = Finish(cloud.SaveAsync("user.json", "fourth"));
    // Each commit takes 6 s, so each upload is given up after 5 s. Two uploads stay below 11 s,
    // while four would take about 20 s.
    EXPECT_LT(seconds, 2 * GooglePlaySaveStrategy::CloudTimeoutMs / 1000.0 + 1);
    // The commit of "fourth" lands about 1 s after the save stopped waiting for it.
    StepSeconds(7);
    EXPECT_THAT(service->Calls, ElementsAre(Call::Open, Call::Commit, Call::Open, Call::Commit));
    EXPECT_EQ(TextOf(snapshotFile), "fourth");
}

TEST_F(CloudSave, AFailedLocalWriteReachesTheCallerAndIsNotUploaded) {
    // A folder with something in it stands where the file should go, so the local write has to
    // fail.
    fs::create_directories(localFile / "in the way");
    const Task<> save = cloud.SaveAsync("user.json", "new");
    while (save.IsRunning()) Step();
    EXPECT_NE(save.Error(), "");
    StepSeconds(1);
    // The local write comes before the upload, so its failure leaves the service without a single
    // call.
    EXPECT_TRUE(service->Calls.empty());
}

TEST_F(CloudSave, WithoutAClientItIsLocalOnly) {
    // A null service is allowed: saving and loading then work on the local file alone.
    GooglePlaySaveStrategy offline(nullptr);
    Finish(offline.SaveAsync("user.json", "local"));
    Finish(LoadInto(&offline));
    EXPECT_EQ(loaded, "local");
}

TEST_F(CloudSave, TwoDevicesConvergeThroughOneServiceFolder) {
    // Changed after cloud was built and before tablet is, to give the tablet a folder of its own.
    host.DataFolder = folder.Path() / "tablet";
    GooglePlaySaveStrategy tablet(service);
    GooglePlaySaveStrategy& phone = cloud;
    const auto anHourPasses = [this] {
        // Ages the files of the service and the tablet instead of waiting, so whatever is written
        // next is newer by an hour.
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
            fs::last_write_time(entry, entry.last_write_time() - 1h);
        }
    };

    Finish(phone.SaveAsync("user.json", "case 1"));
    Finish(LoadInto(&tablet));
    EXPECT_EQ(loaded, "case 1");

    anHourPasses();
    service->Troubled = Call::Open;
    Finish(tablet.SaveAsync("user.json", "case 2, solved offline"));
    service->Troubled = Call::None;
    anHourPasses();
    // The tablet has to load first: its file is newer than the snapshot, so this load sends it up,
    // and the phone finds it there afterwards.
    Finish(LoadInto(&tablet));
    Finish(LoadInto(&phone));
    EXPECT_EQ(phone.Load("user.json"), "case 2, solved offline");
}

TEST_F(CloudSave, TheServiceKeepsAchievementsOnTheAccount) {
    std::vector<bool> answers;
    IGameService::Achievements listed;
    // The second id would lead out of the folder as a path, and is refused with false.
    for (const char* id : {"cat_lover", "../escape"}) {
        service->UnlockAchievement(id, [&](bool success) { answers.push_back(success); });
    }
    service->LoadAchievements([&](IGameService::Achievements list) { listed = list; });
    // The answers come with the next step and not within the call, so callers cannot count on them
    // at once.
    EXPECT_TRUE(answers.empty());
    Step();
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_THAT(listed, testing::Optional(ElementsAre(testing::FieldsAre("cat_lover", true))));
}

} // namespace
